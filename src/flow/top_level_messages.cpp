// The messages that travel all the way up: screens, subgames, cursors, the
// tool tray, music, help notices, reset, the exit dialog and quitting.

#include "flow/game_logic_layer.h"
#include "flow/global_objects.h"
#include "object/path_placeholders.h"
#include "platform/platform.h"
#include "shell/file_layer.h"
#include "shell/global_variables.h"
#include "shell/maker_contacts.h"
#include "shell/settings.h"
#include "shell/text_files.h"
#include "shell/vb_text.h"

namespace quibbo {
namespace {

std::string Word(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() ? words[index] : std::string();
}

std::string JoinFrom(const std::vector<std::string>& words, std::size_t first) {
    std::string joined;
    for (std::size_t i = first; i < words.size(); ++i) {
        joined += (i > first ? "_" : "") + words[i];
    }
    return joined;
}

bool Is(const std::string& word, const char* verb) {
    return EqualsNoCase(word, verb);
}

}  // namespace

void GameLogicLayer::SendToSelf(const std::string& message) {
    SendMessage(*this, message, nullptr);
}

void GameLogicLayer::SendToCurrentScreen(const std::string& message) {
    if (m_ptrCurrentScreen) {
        SendMessage(*m_ptrCurrentScreen, message, nullptr);
    }
}

void GameLogicLayer::HandleMessage(const std::string& message, IGameObject* child,
                                   bool& verifyMode, bool& isValid) {
    // A message may change screens and release its own sender: keep us whole.
    const auto keepAlive = shared_from_this();
    if (m_observer) {
        m_observer->OnMessage(message);
    }
    const auto words = SplitNonEmpty(message, "_");
    const std::string t0 = Word(words, 0);
    const std::string t1 = Word(words, 1);
    const std::string t2 = Word(words, 2);

    if (Is(t0, "cursor")) {
        ChangeCursor(t1);
    } else if (Is(t0, "paintcursor")) {
        if (m_ptrCursorObject && !ContainsNoCase(m_ptrCursorObject->ObjectName(), "hand")) {
            SendMessage(*m_ptrCursorObject,
                        "changebitmapcolor_" + t1 + "_" + t2 + "_" + Word(words, 3), nullptr);
        }
    } else if (Is(t0, "tool")) {
        if (words.size() > 3 || t1.empty()) {
            return;
        }
        if (Is(t1, "yes")) {
            if (t2.empty()) {
                return;
            }
            SendToCurrentScreen("toobj_" + t2 + "_runscript_toolwon");
            if (!m_bHelp[4] && !Is(t2, "medicalbook")) {
                SendToCurrentScreen("toobj_doctor_runstate_helptoolitem");
                m_bHelp[4] = true;
            }
        } else if (Is(t1, "alreadyhavetool")) {
            SendToCurrentScreen("toobj_doctor_runstate_alreadyhaveone");
        } else if (Is(t1, "toomany")) {
            SendToCurrentScreen("toobj_doctor_runstate_toomany");
        } else if (m_ptrToolsScreen) {
            SendMessage(*m_ptrToolsScreen, "Addchild?_" + t1, nullptr);
        }
    } else if (Is(t0, "toscreen")) {
        GameObjectPtr target;
        bool byName = false;
        if (Is(t1, "tools")) {
            target = m_ptrToolsScreen;
        } else if (Is(t1, "cursors")) {
            target = m_ptrCursorsScreen;
        } else if (Is(t1, "currentscreen")) {
            target = m_ptrCurrentScreen;
        } else if (m_ptrScreenKeeper && m_ptrScreenKeeper->DoesScreenExist(t1)) {
            target = m_ptrScreenKeeper->GetScreen(t1);
            byName = true;
        }
        if (target) {
            SendMessage(*target, JoinFrom(words, 2), nullptr);
            if (byName) {
                m_ptrScreenKeeper->SaveScreen(target);
            }
        }
    } else if (ContainsNoCase(message, "subtoydone")) {
        m_strToolsState = "on";
        SendToSelf("cursor_hand");
    } else if (ContainsNoCase(message, "subtoystart")) {
        m_strToolsState = "off";
        SendToSelf("cursor_hand");
    } else if (ContainsNoCase(message, "subgamedone")) {
        if (m_ptrPreviousScreen) {
            SendToSelf("cs_" + m_ptrPreviousScreen->ObjectName());
            SendToSelf("cursor_" + m_strPreviousCursor);
        }
    } else if (Is(t0, "subgame")) {
        if (Is(t1, "won") || Is(t1, "lost")) {
            if (g_bPersonalized) {
                SendToSelf("toscreen_cursors_showobj_personcursor");
            }
            SendToSelf("subgamedone");
            SendToCurrentScreen(Is(t1, "won") ? "totype_patient_useraction_gamewon"
                                              : "totype_patient_useraction_gamelost");
            m_bCursorChanged = false;
        } else if (!t1.empty()) {
            if (g_bPersonalized) {
                SendToSelf("toscreen_cursors_hideobj_personcursor");
            }
            SendToSelf("cs_" + t1);
            if (m_ptrScreenKeeper) {
                m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrPreviousScreen);
            }
        }
    } else if (ContainsNoCase(message, "resetalltools")) {
        if (m_ptrToolsScreen) {
            SendMessage(*m_ptrToolsScreen, "removeallchildren", nullptr);
        }
        SendToSelf("cursor_hand");
    } else if (ContainsNoCase(message, "resettools")) {
        if (m_ptrToolsScreen) {
            SendMessage(*m_ptrToolsScreen, "removechildren", nullptr);
        }
        SendToSelf("cursor_hand");
    } else if (ContainsNoCase(message, "buynow")) {
        Platform().shell().OpenUrl(kMakerWebPage);
        // As if the player switched away: the music pauses and drawing stops.
        g_bAppActive = false;
        PauseSound();
        SendToSelf("exitgame");
    } else if (ContainsNoCase(message, "screenprevious")) {
        GoToPreviousScreen();
    } else if (Is(t0, "cs")) {
        ChangeScreen(t1);
    } else if (Is(t0, "removeobj")) {
        if (ContainsNoCase(t1, "currenttool")) {
            if (m_ptrToolsScreen) {
                m_ptrToolsScreen->RemoveChild(m_strCurrentCursor + "tool");
            }
            m_strPreviousCursor.clear();
            m_strCurrentCursor = "hand";
            SendToSelf("cursor_hand");
        }
    } else if (Is(t0, "toobj")) {
        if (m_ptrCurrentScreen) {
            m_ptrCurrentScreen->HandleMessage(message, nullptr, verifyMode, isValid);
        }
    } else if (Is(t0, "mouseclick") || Is(t0, "mousemove")) {
        const auto x = ParseInt16Rounded(t1);
        const auto y = ParseInt16Rounded(t2);
        if (x && y) {
            Is(t0, "mouseclick") ? MapMouseClick(*x, *y) : MapMouseCoords(*x, *y);
        }
    } else if (Is(t0, "hideobj")) {
        if (child && m_ptrCurrentScreen &&
            !EqualsNoCase(child->ObjectName(), m_ptrCurrentScreen->ObjectName())) {
            SendToCurrentScreen(message);
        }
    } else if (Is(t0, "playmusic")) {
        PlaySound();
    } else if (Is(t0, "stopmusic")) {
        StopMusic();
    } else if (Is(t0, "playfloordone")) {
        m_bFloorDonePending = true;
    } else if (Is(t0, "playdemodone")) {
        m_bDemoDonePending = true;
    } else if (Is(t0, "resetgame")) {
        DeleteFileIfExists(g_strAppPath + "\\" + kSavedGameFile);
        m_bGameReset = true;
        if (TitleHasCanvasPictures()) {
            ResetCanvasPictures();
        }
    } else if (Is(t0, "exitondemand")) {
        m_bExitOnDemand = true;
        if (m_ptrCursorsScreen) {
            SendMessage(*m_ptrCursorsScreen, "showtype_dialog", nullptr);
        }
    } else if (Is(t0, "endexitondemand")) {
        m_bExitOnDemand = false;
    } else if (Is(t0, "exitgame")) {
        StopMusic();
        if (m_exitHandler) {
            m_exitHandler();
        }
    } else if (ContainsNoCase(message, "valuescreen")) {
        Platform().random().Randomize();
        const double k = RoundHalfEven(Platform().random().Rnd() * 3.0);
        SendToSelf(k == 2 ? "cs_reminderscreen2" : k == 1 ? "cs_reminderscreen1" : "cs_reminderscreen3");
    }
}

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
    const GameObjectPtr leaving = m_ptrCurrentScreen;
    const GameObjectPtr before = m_ptrPreviousScreen;
    if (leaving) {
        leaving->TurnOff();
        m_ptrScreenKeeper->SaveScreen(leaving);
    }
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
    for (bool* pending : {&m_bFloorDonePending, &m_bDemoDonePending}) {
        if (*pending) {
            SendToCurrentScreen("toobj_doctor_runstate_floordone");
            *pending = false;
        }
    }
}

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

void GameLogicLayer::GoToPreviousScreen() {
    if (!m_ptrPreviousScreen || !m_ptrScreenKeeper) {
        return;  // nowhere to go back to
    }
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrCurrentScreen);
    }
    m_ptrScreenKeeper->LoadScreen(m_ptrPreviousScreen);
    GameObjectPtr back = std::move(m_ptrPreviousScreen);
    m_ptrPreviousScreen.reset();
    SetCurrentScreen(back);
    back->TurnOn();
}

}  // namespace quibbo
