/*
 * Implements ScreenKeeper around three name-keyed tables: screen headers read from a master list,
 * a small cache of built screens, and a store of mementos. GetScreen serves a cached screen or
 * builds one from its header, and applies any stored memento either way. SaveScreen and
 * ReleaseScreen write mementos back, and FreeToReleaseScreen marks which cached screens
 * ThrowAwayOneScreen may evict. SaveGame writes the mementos to a file and LoadGame merges them
 * back in. InitializeScreenKeeper fills the header table, and without it GetScreen finds no
 * screens.
 */
#include "flow/screen_keeper.h"

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/object_factory.h"

namespace quibbo {
namespace {

// Screens that are built afresh on every request and never remembered.
bool IsNeverKept(IGameObject& screen) {
    return EqualsNoCase(screen.ObjectType(), "subgame") ||
           ContainsNoCase(screen.ObjectName(), "tutorial");
}

// A screen whose name contains any of these words, case ignored, keeps its memento in memory but
// is not written by SaveGame. For example, "cursors" is left out.
bool IsLeftOutOfSavedGame(const std::string& name) {
    for (const char* word : {"shooter", "square", "cursors", "tutorial"}) {
        if (ContainsNoCase(name, word)) {
            return true;
        }
    }
    return false;
}

// These two screens are never evicted from the cache and are never listed by EnumerateScreens.
bool StaysCached(const std::string& name) {
    return EqualsNoCase(name, "tools") || EqualsNoCase(name, "cursors");
}

}  // namespace

ScreenKeeper::~ScreenKeeper() {
    Release();
}

// Each non-blank line of the master list names a header file, and the second line of that header
// is the screen's name. Headers that fail to open are skipped. If a name appears twice, the first
// entry is kept and the second is reported.
void ScreenKeeper::InitializeScreenKeeper(const std::string& screenMasterFileName,
                                          std::weak_ptr<MessageHandler> logicLayer,
                                          DeviceContext* screenSurface) {
    m_ptrLogicLayer = std::move(logicLayer);
    m_hScreenSurface = screenSurface;
    auto list = ContentReader::Open(g_strAppPath + screenMasterFileName);
    if (!list) {
        return;
    }
    while (!list->AtEnd()) {
        const std::string path = list->ReadLine();
        if (TrimBlanks(path).empty()) {
            continue;
        }
        auto header = ContentReader::Open(g_strAppPath + path);
        if (!header) {
            continue;
        }
        // The first header line is skipped.
        header->ReadLine();
        const std::string name = header->ReadLine();
        if (!m_cScreenInfo.Add(name, {path, name})) {
            list->Problem("a second screen named \"" + name + "\" is ignored");
        }
    }
}

// Every request ages each cached screen by one. The requested screen is reset to 0 before its own
// increment, so it reads 1 afterwards; with A at 3 and B at 1, asking for B leaves A at 4 and B at
// 1. The requested screen also loses its released mark.
GameObjectPtr ScreenKeeper::GetScreen(const std::string& screenName) {
    GameObjectPtr found;
    for (auto& entry : m_cScreenCache) {
        ScreenCacheEntry& cached = entry.item;
        if (EqualsNoCase(cached.m_ptrGameObject->ObjectName(), screenName)) {
            ApplySavedMemento(*cached.m_ptrGameObject);
            cached.m_bIsReleased = false;
            cached.m_nTimeStamp = 0;
            found = cached.m_ptrGameObject;
        }
        cached.m_nTimeStamp = AddInt16(cached.m_nTimeStamp, 1);
    }
    if (found) {
        return found;
    }
    // When the screen is not cached, it is built from its listed header. An unknown name or a
    // failed build gives null.
    const ScreenInfoEntry* info = m_cScreenInfo.Find(screenName);
    if (info == nullptr) {
        return nullptr;
    }
    GameObjectPtr screen =
        CreateGameObject(g_strAppPath + info->m_strScreenFilePath, m_hScreenSurface, m_ptrLogicLayer);
    if (!screen) {
        return nullptr;
    }
    ApplySavedMemento(*screen);
    // Subgames and tutorials are returned without being cached, so every request builds a new one.
    if (IsNeverKept(*screen)) {
        return screen;
    }
    // The cache is trimmed before the add. It can still grow past kCacheSize when no screen is
    // free to evict.
    if (m_cScreenCache.Count() >= kCacheSize) {
        ThrowAwayOneScreen();
    }
    m_cScreenCache.Add(screen->ObjectName(), {screen, 0, false});
    return screen;
}

// Among screens that are released and are not tools or cursors, picks the one with the largest
// timestamp, meaning the one asked for least recently; on a tie the first found wins. The chosen
// screen goes through ReleaseScreen, so its memento is saved before it is removed.
void ScreenKeeper::ThrowAwayOneScreen() {
    const ScreenCacheEntry* oldest = nullptr;
    for (const auto& entry : m_cScreenCache) {
        const ScreenCacheEntry& cached = entry.item;
        if (cached.m_bIsReleased && !StaysCached(cached.m_ptrGameObject->ObjectName()) &&
            (oldest == nullptr || cached.m_nTimeStamp > oldest->m_nTimeStamp)) {
            oldest = &cached;
        }
    }
    if (oldest != nullptr) {
        // The pointer is copied because ReleaseScreen removes the entry that oldest points into.
        const GameObjectPtr screen = oldest->m_ptrGameObject;
        ReleaseScreen(screen);
    }
}

// Only marks the screen as one that may be evicted; a null or uncached screen is ignored. The
// screen stays usable until it is actually evicted, and GetScreen clears the mark.
void ScreenKeeper::FreeToReleaseScreen(const GameObjectPtr& screen) {
    if (!screen) {
        return;
    }
    if (ScreenCacheEntry* entry = m_cScreenCache.Find(screen->ObjectName())) {
        entry->m_bIsReleased = true;
    }
}

std::shared_ptr<GameObjectMemento> ScreenKeeper::MementoOf(IGameObject& screen) {
    auto memento = std::make_shared<GameObjectMemento>();
    screen.CreateMemento(*memento);
    return memento;
}

// A screen that is not in the cache is not saved, and neither are subgames or tutorials.
void ScreenKeeper::SaveScreen(const GameObjectPtr& screen) {
    if (!screen || IsNeverKept(*screen)) {
        return;
    }
    if (const ScreenCacheEntry* entry = m_cScreenCache.Find(screen->ObjectName())) {
        StoreMemento(MementoOf(*entry->m_ptrGameObject));
    }
}

// A subgame is dropped without a memento. Any other screen stores its state first, so a later
// GetScreen rebuilds it as it was left.
void ScreenKeeper::ReleaseScreen(const GameObjectPtr& screen) {
    if (!screen) {
        return;
    }
    const std::string name = screen->ObjectName();
    const ScreenCacheEntry* entry = m_cScreenCache.Find(name);
    if (entry == nullptr) {
        return;
    }
    // The pointer is copied because Remove below destroys the entry.
    const GameObjectPtr cached = entry->m_ptrGameObject;
    if (!EqualsNoCase(cached->ObjectType(), "subgame")) {
        StoreMemento(MementoOf(*cached));
    }
    cached->Release(false);
    m_cScreenCache.Remove(name);
}

bool ScreenKeeper::DoesScreenExist(const std::string& screenName) const {
    return m_cScreenInfo.Contains(screenName);
}

std::vector<std::string> ScreenKeeper::EnumerateScreens() const {
    std::vector<std::string> names;
    for (const auto& entry : m_cScreenInfo) {
        if (!StaysCached(entry.item.m_strScreenName)) {
            names.push_back(entry.item.m_strScreenName);
        }
    }
    return names;
}

void ScreenKeeper::ApplySavedMemento(IGameObject& screen) {
    if (const auto memento = m_cMementos.Get(screen.ObjectName())) {
        screen.LoadMemento(*memento);
    }
}

// Replaces any earlier memento with the same name. The name is copied before the move leaves
// memento empty.
void ScreenKeeper::StoreMemento(std::shared_ptr<GameObjectMemento> memento) {
    m_cMementos.Remove(memento->m_strObjectName);
    const std::string name = memento->m_strObjectName;
    m_cMementos.Add(name, std::move(memento));
}

// Every cached screen is snapshotted first, so the file holds their current state alongside the
// mementos of screens already evicted. The list is framed by "begin" and "end" lines.
void ScreenKeeper::SaveGame(const std::string& fileName) {
    for (const auto& entry : m_cScreenCache.Items()) {
        StoreMemento(MementoOf(*entry.m_ptrGameObject));
    }
    auto file = OpenTextStream(g_strAppPath + "\\" + fileName, IOMode::ForWriting, true);
    if (!file) {
        return;
    }
    file->WriteLine("begin");
    for (const auto& entry : m_cMementos) {
        if (!IsLeftOutOfSavedGame(entry.item->m_strObjectName)) {
            entry.item->SaveToFile(*file);
        }
    }
    file->WriteLine("end");
    file->Close();
}

// Merges into the mementos already held. When a name is already present, the held memento wins and
// the one from the file is reported.
void ScreenKeeper::LoadGame(const std::string& fileName) {
    const std::string path = g_strAppPath + "\\" + fileName;
    auto file = ContentReader::OpenIfExists(path);
    if (!file) {
        return;
    }
    bool whole = false;
    // The "begin" line is skipped without being checked.
    file->ReadLine();
    while (!file->AtEnd()) {
        const std::string line = file->ReadLine();
        if (EqualsNoCase(line, "end")) {
            whole = true;
            break;
        }
        auto memento = std::make_shared<GameObjectMemento>();
        if (!memento->LoadFromFile(*file)) {
            break;  // only whole screens are restored
        }
        const std::string name = memento->m_strObjectName;
        if (!m_cMementos.Add(name, std::move(memento))) {
            file->Problem("a second saved screen named \"" + name + "\" is ignored");
        }
    }
    // A missing "end" line, or a screen that fails to read, marks the file as broken. The file is
    // copied aside as NAME.bad, and the count in the report covers every memento now held.
    if (!whole) {
        const std::string aside = fileName + ".bad";
        Files().CopyFile(path, g_strAppPath + "\\" + aside);
        ReportProblem("the saved game " + Files().DisplayPath(path) +
                      " is broken; the game starts from the " +
                      std::to_string(m_cMementos.Count()) +
                      " whole screens in it, and the file is kept as " + aside);
    }
}

// Releases each cached screen object without storing mementos and empties all the tables. The
// destructor also calls this, so a second call finds nothing to do.
void ScreenKeeper::Release() {
    for (const auto& entry : m_cScreenCache.Items()) {
        entry.m_ptrGameObject->Release(false);
    }
    m_cScreenInfo.Clear();
    m_cScreenCache.Clear();
    m_ptrLogicLayer.reset();
    m_cMementos.Clear();
}

}  // namespace quibbo
