#pragma once
// Knows every screen by name, builds a screen when it is first asked for,
// keeps the last few built, throws away the oldest one the game has let go
// of, and remembers every screen it has seen as a memento: the saved game.

#include <memory>
#include <string>
#include <vector>

#include "object/game_object_memento.h"
#include "object/i_game_object.h"

namespace quibbo {

struct ScreenInfoEntry {
    std::string m_strScreenFilePath;  // the header, relative to the install folder
    std::string m_strScreenName;
};

struct ScreenCacheEntry {
    GameObjectPtr m_ptrGameObject;
    Int16 m_nTimeStamp = 0;  // screen requests since this one was last asked for
    bool m_bIsReleased = false;
};

class ScreenKeeper {
public:
    // Past this many cached screens, building another throws one away.
    static constexpr std::size_t kCacheSize = 5;

    ~ScreenKeeper();

    void InitializeScreenKeeper(const std::string& screenMasterFileName,
                                std::weak_ptr<MessageHandler> logicLayer,
                                DeviceContext* screenSurface);
    GameObjectPtr GetScreen(const std::string& screenName);
    void FreeToReleaseScreen(const GameObjectPtr& screen);
    void SaveScreen(const GameObjectPtr& screen);
    void LoadScreen(const GameObjectPtr& screen) { ApplySavedMemento(*screen); }
    void RefreshScreen(const GameObjectPtr& screen) { ApplySavedMemento(*screen); }
    void ReleaseScreen(const GameObjectPtr& screen);
    bool DoesScreenExist(const std::string& screenName) const;
    // Every listed screen but "cursors" and "tools", in list order.
    std::vector<std::string> EnumerateScreens() const;
    // `fileName` is in the player's copy of the install folder.
    void SaveGame(const std::string& fileName);
    // A broken file is read as far as it is whole and kept aside as FILE.bad.
    void LoadGame(const std::string& fileName);
    void Release();

    // For tests and tools.
    const KeyedList<ScreenCacheEntry>& Cache() const { return m_cScreenCache; }
    const KeyedList<std::shared_ptr<GameObjectMemento>>& Mementos() const { return m_cMementos; }

private:
    void ApplySavedMemento(IGameObject& screen);
    void StoreMemento(std::shared_ptr<GameObjectMemento> memento);
    std::shared_ptr<GameObjectMemento> MementoOf(IGameObject& screen);
    void ThrowAwayOneScreen();

    KeyedList<ScreenInfoEntry> m_cScreenInfo;
    KeyedList<ScreenCacheEntry> m_cScreenCache;
    KeyedList<std::shared_ptr<GameObjectMemento>> m_cMementos;
    std::weak_ptr<MessageHandler> m_ptrLogicLayer;
    DeviceContext* m_hScreenSurface = nullptr;
};

}  // namespace quibbo
