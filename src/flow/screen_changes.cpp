// Changing the screen, going back one, and changing the cursor: the moves of
// the top-level messages, with the tool tray rule and the help notices.

#include "base/vb_text.h"
#include "flow/game_logic_layer.h"
#include "object/global_objects.h"

namespace quibbo {

// The old cursor name becomes the previous one, and the old cursor object is turned off and taken
// off the cursors screen. Then the global object named name + "cursor" is attached, so "hand"
// looks up "handcursor". If that object does not exist, m_ptrCursorObject ends up null, but the
// names, the changed flag and the observer are still updated.
void GameLogicLayer::ChangeCursor(const std::string& name) {
    m_strPreviousCursor = m_strCurrentCursor;
    m_strCurrentCursor = name;
    if (m_ptrCursorObject) {
        m_ptrCursorObject->TurnOff();
        if (m_ptrCursorsScreen) {
            m_ptrCursorsScreen->RemoveChild(m_ptrCursorObject->ObjectName());
        }
    }
    m_ptrCursorObject = FindGlobalObject(name + "cursor");
    if (m_ptrCursorObject && m_ptrCursorsScreen) {
        m_ptrCursorsScreen->AddChildObject(m_ptrCursorObject);
        m_ptrCursorObject->TurnOn();
    }
    m_bCursorChanged = true;
    if (m_observer) {
        m_observer->OnCursorChanged(m_strCurrentCursor);
    }
}

void GameLogicLayer::ChangeScreen(const std::string& name) {
    // A name the screen list does not hold leaves everything as it is.
    if (!m_ptrScreenKeeper || !m_ptrScreenKeeper->DoesScreenExist(name)) {
        return;
    }
    // Both pointers are copied before anything changes. The screen being left becomes the new
    // previous screen, and the older one is handed to the keeper.
    const GameObjectPtr leaving = m_ptrCurrentScreen;
    const GameObjectPtr before = m_ptrPreviousScreen;
    if (leaving) {
        leaving->TurnOff();
        m_ptrScreenKeeper->SaveScreen(leaving);
    }
    // The screen from two steps back is marked free to release, so a full cache may evict it. This
    // happens even when GetScreen below fails.
    m_ptrScreenKeeper->FreeToReleaseScreen(before);
    GameObjectPtr next = m_ptrScreenKeeper->GetScreen(name);
    if (!next) {
        // Its header could not be loaded: stay where we were.
        if (leaving) {
            leaving->TurnOn();
        }
        return;
    }
    m_ptrPreviousScreen = leaving;
    SetCurrentScreen(next);
    next->TurnOn();
    // Any name containing "room" or "hall", such as "floor1hall1", shows the tool tray. Every
    // other screen turns the tools off and sends the cursor back to the hand.
    if (ContainsNoCase(name, "room") || ContainsNoCase(name, "hall")) {
        m_strToolsState = "on";
        if (m_ptrToolsScreen) {
            m_ptrToolsScreen->TurnOn();
        }
    } else {
        m_strToolsState = "off";
        SendToSelf("cursor_hand");
    }
    GiveHelpNotices(name);
    // Each pending flag delivers the floor-done state to the new screen once and is then cleared.
    // If both flags are set, the same message is sent twice.
    for (bool* pending : {&m_bFloorDonePending, &m_bDemoDonePending}) {
        if (*pending) {
            SendToCurrentScreen("toobj_doctor_runstate_floordone");
            *pending = false;
        }
    }
}

// Each of the four notices is sent at most once per game, with m_bHelp[0..3] recording which have
// gone out (index 4 belongs to the tool handler). For example, "door3" matches only the
// patient-room notice, while "door3empty" matches only the tool-room notice.
void GameLogicLayer::GiveHelpNotices(const std::string& name) {
    const bool patientRoom = ContainsNoCase(name, "door") && !ContainsNoCase(name, "empty") &&
                             !ContainsNoCase(name, "elevator") && !ContainsNoCase(name, "screen");
    const struct {
        bool applies;
        const char* notice;
    } notices[] = {
        {EqualsNoCase(name, "floor1hall1"), "toobj_doctor_runstate_helpmedicalbook"},
        {patientRoom, "toobj_doctor_runstate_helppatientroom"},
        {ContainsNoCase(name, "empty") && !ContainsNoCase(name, "general"),
         "toobj_doctor_runstate_helptoolroom"},
        {EqualsNoCase(name, "elevator"), "toobj_doctor_runstate_helpelevator"},
    };
    for (int i = 0; i < 4; ++i) {
        if (!m_bHelp[i] && notices[i].applies) {
            SendToCurrentScreen(notices[i].notice);
            m_bHelp[i] = true;
        }
    }
}

// Goes back only one step. The previous pointer is cleared, so a second call does nothing until
// ChangeScreen sets it again. The screen being left is not kept as a new previous screen.
void GameLogicLayer::GoToPreviousScreen() {
    if (!m_ptrPreviousScreen || !m_ptrScreenKeeper) {
        return;  // nowhere to go back to
    }
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrCurrentScreen);
    }
    // The previous screen's stored memento is applied again, so it shows as it was left.
    m_ptrScreenKeeper->LoadScreen(m_ptrPreviousScreen);
    GameObjectPtr back = std::move(m_ptrPreviousScreen);
    m_ptrPreviousScreen.reset();
    SetCurrentScreen(back);
    back->TurnOn();
}

}  // namespace quibbo
