#pragma once
// The root of a screen or of an overlay laid over screens. It may pick a
// random hot spot when it loads, and the screen named "tools" is the tool
// tray: the row of collected tools along the bottom, scrolled by messages.

#include "types/game_object_wrapper.h"

namespace quibbo {

class ScreenObject : public GameObjectWrapper, public std::enable_shared_from_this<ScreenObject> {
public:
    // The tray's layout, in pixels relative to the tray.
    static constexpr Int16 kTrayRow = 500;
    static constexpr Int16 kFirstToolX = 60;
    static constexpr Int16 kToolStep = 85;
    static constexpr int kToolsShownWhenScrolling = 6;
    static constexpr Int16 kFirstButtonX = 15;
    static constexpr Int16 kButtonsX = 570;
    static constexpr Int16 kButtonStep = 50;
    static constexpr std::size_t kChildrenBeforeScrolling = 8;
    static constexpr std::size_t kMostChildren = 11;

    void LoadObject(const std::string& objType, const std::string& objName,
                    const std::string& dataFileName, Int16 depth,
                    std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                    const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                    const std::string& preferences, DeviceContext* DrawingSurfaceNew) override;
    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override;
    // Whether a screen acts on the message itself (the tray's counters and children).
    static bool TakesMessage(const std::string& message);
    void AddChildObject(GameObjectPtr newObject) override;
    void RemoveChild(const std::string& Name) override;
    void TurnOn() override;

    bool IsToolTray() const { return m_bIsToolTray; }
    Int16 SkippedTools() const { return m_nSkippedTools; }

private:
    void AddRandomHotSpot(const std::string& dataFileName);
    void ArrangeToolTray();
    void RemoveToolsExcept(std::initializer_list<const char*> kept);
    std::string AnswerToolRequest(const std::string& message);

    bool m_bIsToolTray = false;
    Int16 m_nSkippedTools = 0;
};

}  // namespace quibbo
