/*
 * Drives the game from the top of the object tree. Initialize builds the screen keeper, the memory
 * DC and the frame bitmap, then reads the help flags and loads the saved game. TurnOn sets up the
 * intro screen, the tool tray, the cursor layer and the cursors, then starts the music and the
 * frame timer. Mouse events move the cursors and pass "cursor+word" updates down to the screens.
 * Timer ticks call draw, which also restarts the music every 3500 frames. TurnOff saves the game
 * and the help flags, and Release tears everything down; the destructor calls it too, and it
 * resets each pointer, so a second call finds nothing left to do.
 */
#include "flow/game_logic_layer.h"

#include "base/global_variables.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "gfx/bitmap.h"
#include "gfx/device_context.h"
#include "gfx/frame_size.h"
#include "object/global_objects.h"
#include "object/sound_state.h"
#include "platform/platform.h"
#include "render/animated_objects.h"
#include "render/draw_frame.h"
#include "render/frame_timer.h"

namespace quibbo {

std::shared_ptr<GameLogicLayer> g_LogicLayer;

namespace {

// Where the cursor pictures' hot spots are: the mouse is this far into them.
constexpr Int16 kCursorOffsetX = 16;
constexpr Int16 kCursorOffsetY = 8;
constexpr Int16 kPersonCursorOffsetX = 82;
constexpr Int16 kPersonCursorOffsetY = 50;

// A null object is skipped. Otherwise the object goes to the mouse point minus the hot spot: the
// mouse at (100,50) puts the hand cursor at (84,42).
void Place(const GameObjectPtr& object, Int16 x, Int16 y, Int16 dx, Int16 dy) {
    if (object) {
        object->Setxpos(SubtractInt16(x, dx));
        object->Setypos(SubtractInt16(y, dy));
    }
}

}  // namespace

GameLogicLayer::GameLogicLayer() = default;

GameLogicLayer::~GameLogicLayer() {
    Release();
}

void GameLogicLayer::Initialize(DeviceContext* surface) {
    m_hWindowDC = surface;
    m_ptrScreenKeeper = std::make_unique<ScreenKeeper>();
    // weak_from_this is empty unless a shared_ptr already owns the layer when this runs.
    m_ptrScreenKeeper->InitializeScreenKeeper("\\Info\\screens.txt", weak_from_this(), surface);
    m_hMemDC = CreateCompatibleDC(m_hWindowDC);
    // Without a window DC, a plain color bitmap of the frame size backs the memory DC.
    m_hMemDC->SelectObject(m_hWindowDC ? CreateCompatibleBitmap(*m_hWindowDC, kFrameWidth, kFrameHeight)
                                       : Bitmap::MakeColor(kFrameWidth, kFrameHeight));
    ReadHelpFlags();
    m_ptrScreenKeeper->LoadGame(kSavedGameFile);
    m_bFloorDonePending = false;
}

void GameLogicLayer::TurnOn() {
    // SetCurrentScreen also tells the observer the screen's name.
    SetCurrentScreen(m_ptrScreenKeeper->GetScreen("introscreen"));
    StartMusic();
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOn();
    }
    m_ptrToolsScreen = m_ptrScreenKeeper->GetScreen("tools");
    if (m_ptrToolsScreen) {
        m_ptrToolsScreen->TurnOn();
    }
    m_strToolsState = "off";
    m_strCurrentCursor = "hand";
    m_ptrCursorsScreen = m_ptrScreenKeeper->GetScreen("cursors");
    if (m_ptrCursorsScreen) {
        m_ptrCursorsScreen->TurnOn();
    }
    // The person cursor exists only in a personalized game, and stays null otherwise.
    m_ptrPersonCursor = g_bPersonalized ? FindGlobalObject("personcursor") : nullptr;
    m_ptrCursorObject = FindGlobalObject("handcursor");
    // Each cursor found becomes a child of the cursor layer, so the layer draws it. A missing
    // cursor or a missing layer is skipped.
    for (const auto& cursor : {m_ptrPersonCursor, m_ptrCursorObject}) {
        if (cursor && m_ptrCursorsScreen) {
            m_ptrCursorsScreen->AddChildObject(cursor);
        }
    }
    if (m_observer) {
        m_observer->OnCursorChanged(m_strCurrentCursor);
    }
    // The timer starts last, after the screens and cursors it draws are in place.
    m_nDrawTimerID = StartFrameTimer(weak_from_this());
}

void GameLogicLayer::TurnOff() {
    StopFrameTimer();
    // After a game reset the saved game is left as it is.
    if (m_ptrScreenKeeper && !m_bGameReset) {
        m_ptrScreenKeeper->SaveGame(kSavedGameFile);
    }
    WriteHelpFlags();
}

void GameLogicLayer::Release() {
    // The current screen is turned off and handed back to the keeper to save before the keeper
    // itself is released further down.
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        if (m_ptrScreenKeeper) {
            m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
        }
        m_ptrCurrentScreen.reset();
    }
    if (m_ptrPreviousScreen) {
        m_ptrPreviousScreen->TurnOff();
        m_ptrPreviousScreen.reset();
    }
    for (auto* screen : {&m_ptrToolsScreen, &m_ptrCursorsScreen}) {
        if (*screen) {
            (*screen)->TurnOff();
            screen->reset();
        }
    }
    if (m_ptrCursorObject) {
        m_ptrCursorObject->Release(false);
        m_ptrCursorObject.reset();
    }
    m_ptrPersonCursor.reset();
    StopMusic();
    m_ptrMusic.reset();
    g_cAnimatedObjects.Clear();
    if (m_ptrScreenKeeper) {
        m_ptrScreenKeeper->Release();
        m_ptrScreenKeeper.reset();
    }
    StopFrameTimer();
    m_hMemDC.reset();
}

void GameLogicLayer::StopFrameTimer() {
    if (m_nDrawTimerID != 0) {
        Platform().timers().KillTimer(m_nDrawTimerID);
        m_nDrawTimerID = 0;
    }
}

void GameLogicLayer::MoveCursors(Int16 x, Int16 y, bool withPersonCursor) {
    // The person cursor follows only when asked: clicks move the hand cursor alone.
    if (withPersonCursor && g_bPersonalized) {
        Place(m_ptrPersonCursor, x, y, kPersonCursorOffsetX, kPersonCursorOffsetY);
    }
    Place(m_ptrCursorObject, x, y, kCursorOffsetX, kCursorOffsetY);
}

void GameLogicLayer::PassMouseAction(Int16 x, Int16 y, const char* dialogWord, const char* word,
                                     CursorChange onCursorChange) {
    // The cursor name is copied before any update, because the tray's handling of this click can
    // change m_strCurrentCursor.
    const std::string cursor = m_strCurrentCursor;
    if (m_bExitOnDemand && m_ptrCursorsScreen) {
        // While the exit dialog is up, the cursor layer gets e.g. "handmouseclick".
        m_ptrCursorsScreen->UpdateGameObject(x, y, cursor + dialogWord);
    }
    if (ToolTrayOn() && m_ptrToolsScreen) {
        m_ptrToolsScreen->UpdateGameObject(x, y, cursor + word);
    }
    if (!m_ptrCurrentScreen) {
        return;
    }
    // Moves and drags always reach the current screen. A click reaches it only if no cursor change
    // is pending.
    if (onCursorChange == CursorChange::Ignored) {
        m_ptrCurrentScreen->UpdateGameObject(x, y, cursor + word);
    } else if (!m_bCursorChanged) {
        // Read after the tray had the click: a tool it picked changed the cursor.
        m_ptrCurrentScreen->UpdateGameObject(x, y, m_strCurrentCursor + word);
    }
}

void GameLogicLayer::MapMouseClick(Int16 x, Int16 y, int) {
    MoveCursors(x, y, false);
    // A cursor change since the last click (a tool picked by this very click,
    // or a change made by a timer or a script) keeps this click from the screen.
    PassMouseAction(x, y, "mouseclick", "mouseclick", CursorChange::KeepsFromScreen);
    // The flag is cleared after every click, so the next click reaches the screen unless something
    // changes the cursor again.
    m_bCursorChanged = false;
}

void GameLogicLayer::MapMouseCoords(Int16 x, Int16 y, int) {
    MoveCursors(x, y, true);
    PassMouseAction(x, y, "mouseover", "mouseover", CursorChange::Ignored);
}

void GameLogicLayer::MapMouseDrag(Int16 x, Int16 y, int) {
    MoveCursors(x, y, true);
    PassMouseAction(x, y, "mouseover", "mousedrag", CursorChange::Ignored);
}

void GameLogicLayer::draw() {
    m_nFrameCount = AddInt16(m_nFrameCount, 1);
    // Every frame counts toward 3500; at that count PlaySound runs and the count starts over.
    if (m_nFrameCount >= kMusicRestartFrames) {
        PlaySound();
        m_nFrameCount = 0;
    }
    DrawFrame(*this);
}

void GameLogicLayer::DrawLayer(FrameLayer layer, const FrameTarget& target) {
    // The current screen is the default layer. The tray layer draws nothing while the tray is off.
    const GameObjectPtr* object = &m_ptrCurrentScreen;
    if (layer == FrameLayer::ToolTray) {
        object = ToolTrayOn() ? &m_ptrToolsScreen : nullptr;
    } else if (layer == FrameLayer::CursorLayer) {
        object = &m_ptrCursorsScreen;
    }
    if (object == nullptr || !*object) {
        return;
    }
    // A DirectX back buffer is preferred when both targets are present.
    if (target.backBuffer) {
        (*object)->RefreshDirectXDD(*target.backBuffer, 0, 0);
    } else if (target.memoryDC) {
        (*object)->Refresh(*target.memoryDC, 0, 0);
    }
}

void GameLogicLayer::ReadHelpFlags() {
    // All flags are cleared first, so a missing or short file leaves the unread ones false.
    for (bool& flag : m_bHelp) {
        flag = false;
    }
    auto file = ContentReader::OpenIfExists(g_strAppPath + kHelpFile);
    for (bool& flag : m_bHelp) {
        if (!file || file->AtEnd()) {
            break;
        }
        const std::string line(TrimBlanks(file->ReadLine()));
        const auto number = ParseDecimal(line);
        // "True" in any case, or any nonzero number, sets a flag. "1" is true, while "0" and "yes"
        // are false.
        flag = EqualsNoCase(line, "True") || (number && *number != 0);
    }
}

void GameLogicLayer::WriteHelpFlags() {
    // The file is created or rewritten with one "True" or "False" line per flag, five lines in
    // all.
    auto file = OpenTextStream(g_strAppPath + kHelpFile, IOMode::ForWriting, true);
    if (!file) {
        return;
    }
    for (bool flag : m_bHelp) {
        file->WriteLine(flag ? "True" : "False");
    }
    file->Close();
}

void GameLogicLayer::SetCurrentScreen(GameObjectPtr screen) {
    m_ptrCurrentScreen = std::move(screen);
    // The observer hears only of a screen that exists; a null screen is set silently.
    if (m_observer && m_ptrCurrentScreen) {
        m_observer->OnScreenChanged(m_ptrCurrentScreen->ObjectName());
    }
}

}  // namespace quibbo
