#pragma once
// The top of the object tree and the game's controller: it owns the screen
// keeper, keeps the current screen, the tool tray and the cursor layer, turns
// mouse events into object updates, draws the frame, plays the music, keeps
// the help flags between runs, and answers the messages that reach the top.

#include <functional>
#include <memory>
#include <string>

#include "base/vb_text.h"
#include "flow/screen_keeper.h"
#include "object/i_game_object.h"
#include "platform/timer_service.h"
#include "render/frame_source.h"

namespace quibbo {

// Told what the game does, for the replay trace.
class LogicLayerObserver {
public:
    virtual ~LogicLayerObserver() = default;
    virtual void OnMessage(const std::string&) {}
    virtual void OnScreenChanged(const std::string&) {}
    virtual void OnCursorChanged(const std::string&) {}
};

class GameLogicLayer final : public MessageHandler,
                             public FrameSource,
                             public std::enable_shared_from_this<GameLogicLayer> {
public:
    static constexpr Int16 kMusicRestartFrames = 3500;
    static constexpr const char* kSavedGameFile = "userdata.txt";
    static constexpr const char* kHelpFile = "\\HelpSys.txt";
    static constexpr const char* kMusicFile = "\\info\\doodle.wma";
    static constexpr int kMusicVolume = -500;  // hundredths of a decibel

    GameLogicLayer();
    ~GameLogicLayer() override;

    std::string ObjectType = "GameLogic";

    void Initialize(DeviceContext* surface);
    void TurnOn();
    void TurnOff();
    void Release();

    // Window pixels already mapped to the 800 by 600 game.
    void MapMouseClick(Int16 x, Int16 y, int gscreen = 0);
    void MapMouseCoords(Int16 x, Int16 y, int gscreen = 0);
    void MapMouseDrag(Int16 x, Int16 y, int gscreen = 0);
    void draw() override;
    bool HasCurrentScreen() const override { return m_ptrCurrentScreen != nullptr; }
    void DrawLayer(FrameLayer layer, const FrameTarget& target) override;
    DeviceContext* MemoryDC() override { return m_hMemDC.get(); }

    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override;
    // Whether some verb here answers the message (the rest do nothing at the top).
    static bool TakesMessage(const std::string& message);

    void PlaySound();
    void PauseSound();

    // What runs the shutdown sequence when content sends "exitgame".
    void SetExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }
    void SetObserver(LogicLayerObserver* observer) { m_observer = observer; }

    const GameObjectPtr& CurrentScreen() const { return m_ptrCurrentScreen; }
    const GameObjectPtr& PreviousScreen() const { return m_ptrPreviousScreen; }
    const GameObjectPtr& ToolsScreen() const { return m_ptrToolsScreen; }
    const GameObjectPtr& CursorsScreen() const { return m_ptrCursorsScreen; }
    const GameObjectPtr& CursorObject() const { return m_ptrCursorObject; }
    const std::string& CurrentCursor() const { return m_strCurrentCursor; }
    const std::string& ToolsState() const { return m_strToolsState; }
    const std::shared_ptr<SoundState>& Music() const { return m_ptrMusic; }
    ScreenKeeper* Keeper() { return m_ptrScreenKeeper.get(); }
    bool HelpFlag(int number) const { return m_bHelp[number - 1]; }

private:
    friend struct TopLevelVerbs;  // the message table works on the layer's state

    void SendToSelf(const std::string& message);
    void ChangeScreen(const std::string& name);
    void GoToPreviousScreen();
    void ChangeCursor(const std::string& name);
    void GiveHelpNotices(const std::string& name);
    void ReadHelpFlags();
    void WriteHelpFlags();
    void SetCurrentScreen(GameObjectPtr screen);
    void SendToCurrentScreen(const std::string& message);
    void MoveCursors(Int16 x, Int16 y, bool withPersonCursor);
    enum class CursorChange { Ignored, KeepsFromScreen };
    // To the cursor layer while the exit dialog is up (cursor name and
    // `dialogWord`), the tool tray while it is on, and the current screen.
    void PassMouseAction(Int16 x, Int16 y, const char* dialogWord, const char* word,
                         CursorChange onCursorChange);
    bool ToolTrayOn() const { return EqualsNoCase(m_strToolsState, "on"); }
    void StopFrameTimer();
    void StartMusic();
    void StopMusic();

    std::unique_ptr<ScreenKeeper> m_ptrScreenKeeper;
    GameObjectPtr m_ptrCurrentScreen;
    GameObjectPtr m_ptrPreviousScreen;
    GameObjectPtr m_ptrToolsScreen;
    GameObjectPtr m_ptrCursorsScreen;
    std::string m_strToolsState = "off";
    std::string m_strCurrentCursor;
    std::string m_strPreviousCursor;
    std::shared_ptr<SoundState> m_ptrMusic;
    GameObjectPtr m_ptrCursorObject;
    GameObjectPtr m_ptrPersonCursor;
    DeviceContext* m_hWindowDC = nullptr;
    std::unique_ptr<DeviceContext> m_hMemDC;  // the window mode composes its frame here
    TimerId m_nDrawTimerID = 0;
    Int16 m_nFrameCount = 0;
    bool m_bGameReset = false;
    bool m_bExitOnDemand = false;
    bool m_bCursorChanged = false;
    bool m_bFloorDonePending = false;
    bool m_bDemoDonePending = false;
    // Medical book, patient room, tool room, elevator, tool item: each help given once.
    bool m_bHelp[5] = {false, false, false, false, false};
    std::function<void()> m_exitHandler;
    LogicLayerObserver* m_observer = nullptr;
};

extern std::shared_ptr<GameLogicLayer> g_LogicLayer;

}  // namespace quibbo
