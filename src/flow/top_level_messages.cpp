// The messages that travel all the way up: screens, subgames, cursors, the
// tool tray, music, help notices, reset, the exit dialog and quitting.

#include "base/global_variables.h"
#include "base/maker_contacts.h"
#include "base/vb_text.h"
#include "canvas/canvas_pictures.h"
#include "content/text_files.h"
#include "flow/game_logic_layer.h"
#include "platform/platform.h"

namespace quibbo {
namespace {

// One message reaching the top of the tree.
struct TopMessage {
    // Refers to the caller's string, so a TopMessage is valid only during the HandleMessage call
    // that built it.
    const std::string& text;
    // The message is split on "_" with empty parts dropped, so "cs__floor1hall1" gives ["cs",
    // "floor1hall1"].
    std::vector<std::string> words;
    IGameObject* child;
    // Refers to the caller's flags; only ToObject passes them on.
    bool& verifyMode;
    bool& isValid;

    // A word past the end reads as empty, so handlers can ask for Word(3) on a two-word message.
    std::string Word(std::size_t index) const {
        return index < words.size() ? words[index] : std::string();
    }
};

// Both kinds ignore case. Anywhere means the verb may appear as a substring anywhere in the whole
// message.
enum class Match {
    FirstWord,  // the first word is the verb
    Anywhere,   // the verb stands anywhere in the message
};

}  // namespace

// The verbs in the order they are tested; the first that matches decides.
struct TopLevelVerbs {
    using Handler = void (*)(GameLogicLayer& layer, const TopMessage& m);
    struct Row {
        const char* verb;
        Match match;
        Handler handle;
    };

    // "cursor_hand" calls ChangeCursor("hand"). A bare "cursor" passes an empty name.
    static void Cursor(GameLogicLayer& layer, const TopMessage& m) { layer.ChangeCursor(m.Word(1)); }

    // Forwards words 1 to 3 as "changebitmapcolor_a_b_c"; missing words become empty. Any cursor
    // whose name contains "hand" is left alone.
    static void PaintCursor(GameLogicLayer& layer, const TopMessage& m) {
        const auto& cursor = layer.m_ptrCursorObject;
        if (cursor && !ContainsNoCase(cursor->ObjectName(), "hand")) {
            SendMessage(*cursor,
                        "changebitmapcolor_" + m.Word(1) + "_" + m.Word(2) + "_" + m.Word(3),
                        nullptr);
        }
    }

    // "tool_yes_scalpel" tells the current screen that scalpel was won. The first win of any tool
    // other than medicalbook also sends the tool-item help, once only, through m_bHelp[4]. Any
    // other single answer, such as "tool_scalpel", asks the tray to add that child. A message with
    // more than three words, or with no answer, is ignored.
    static void Tool(GameLogicLayer& layer, const TopMessage& m) {
        const std::string answer = m.Word(1);
        if (m.words.size() > 3 || answer.empty()) {
            return;
        }
        if (EqualsNoCase(answer, "yes")) {
            const std::string tool = m.Word(2);
            if (tool.empty()) {
                return;
            }
            layer.SendToCurrentScreen("toobj_" + tool + "_runscript_toolwon");
            if (!layer.m_bHelp[4] && !EqualsNoCase(tool, "medicalbook")) {
                layer.SendToCurrentScreen("toobj_doctor_runstate_helptoolitem");
                layer.m_bHelp[4] = true;
            }
        } else if (EqualsNoCase(answer, "alreadyhavetool")) {
            layer.SendToCurrentScreen("toobj_doctor_runstate_alreadyhaveone");
        } else if (EqualsNoCase(answer, "toomany")) {
            layer.SendToCurrentScreen("toobj_doctor_runstate_toomany");
        } else if (layer.m_ptrToolsScreen) {
            SendMessage(*layer.m_ptrToolsScreen, "Addchild?_" + answer, nullptr);
        }
    }

    // "toscreen_cursors_showobj_personcursor" sends "showobj_personcursor" to the cursors screen.
    // A screen given by its real name is fetched through GetScreen, which may build and cache it,
    // and its memento is saved afterwards so the change lasts.
    static void ToScreen(GameLogicLayer& layer, const TopMessage& m) {
        const std::string name = m.Word(1);
        GameObjectPtr target;
        bool byName = false;
        if (EqualsNoCase(name, "tools")) {
            target = layer.m_ptrToolsScreen;
        } else if (EqualsNoCase(name, "cursors")) {
            target = layer.m_ptrCursorsScreen;
        } else if (EqualsNoCase(name, "currentscreen")) {
            target = layer.m_ptrCurrentScreen;
        } else if (layer.m_ptrScreenKeeper && layer.m_ptrScreenKeeper->DoesScreenExist(name)) {
            target = layer.m_ptrScreenKeeper->GetScreen(name);
            byName = true;
        }
        if (target) {
            // The words from index 2 on are joined again with "_", so a doubled underscore in the
            // tail comes out as a single one.
            SendMessage(*target, JoinFrom(m.words, 2, "_"), nullptr);
            if (byName) {
                layer.m_ptrScreenKeeper->SaveScreen(target);
            }
        }
    }

    // Brings the tools back. The cursor reset goes through this layer's own message handling.
    static void SubtoyDone(GameLogicLayer& layer, const TopMessage&) {
        layer.m_strToolsState = "on";
        layer.SendToSelf("cursor_hand");
    }

    static void SubtoyStart(GameLogicLayer& layer, const TopMessage&) {
        layer.m_strToolsState = "off";
        layer.SendToSelf("cursor_hand");
    }

    // Acts only when there is a screen to return to. Its name is read before the cs_ message
    // replaces m_ptrPreviousScreen.
    static void SubgameDone(GameLogicLayer& layer, const TopMessage&) {
        if (layer.m_ptrPreviousScreen) {
            layer.SendToSelf("cs_" + layer.m_ptrPreviousScreen->ObjectName());
            // The previous cursor as it stands after that screen change.
            layer.SendToSelf("cursor_" + layer.m_strPreviousCursor);
        }
    }

    // "subgame_won" and "subgame_lost" end the game: they show the person cursor when
    // personalized, go back through subgamedone, tell the patients the result and clear the
    // cursor-changed flag. Any other word names a screen to enter, so "subgame_maze" goes to
    // "maze" and marks the then-previous screen as free to release. A bare "subgame" does nothing.
    static void Subgame(GameLogicLayer& layer, const TopMessage& m) {
        const std::string what = m.Word(1);
        const bool won = EqualsNoCase(what, "won");
        if (won || EqualsNoCase(what, "lost")) {
            if (g_bPersonalized) {
                layer.SendToSelf("toscreen_cursors_showobj_personcursor");
            }
            layer.SendToSelf("subgamedone");
            layer.SendToCurrentScreen(won ? "totype_patient_useraction_gamewon"
                                          : "totype_patient_useraction_gamelost");
            layer.m_bCursorChanged = false;
        } else if (!what.empty()) {
            if (g_bPersonalized) {
                layer.SendToSelf("toscreen_cursors_hideobj_personcursor");
            }
            layer.SendToSelf("cs_" + what);
            if (layer.m_ptrScreenKeeper) {
                layer.m_ptrScreenKeeper->FreeToReleaseScreen(layer.m_ptrPreviousScreen);
            }
        }
    }

    // The tray message is a template argument, so one function serves both reset rows.
    template <const char* kTrayMessage>
    static void ResetTools(GameLogicLayer& layer, const TopMessage&) {
        if (layer.m_ptrToolsScreen) {
            SendMessage(*layer.m_ptrToolsScreen, kTrayMessage, nullptr);
        }
        layer.SendToSelf("cursor_hand");
    }

    // Opens the web page through the platform shell and then leaves the game through exitgame.
    static void BuyNow(GameLogicLayer& layer, const TopMessage&) {
        Platform().shell().OpenUrl(kMakerWebPage);
        // As if the player switched away: the music pauses and drawing stops.
        g_bAppActive = false;
        layer.PauseSound();
        layer.SendToSelf("exitgame");
    }

    static void ScreenPrevious(GameLogicLayer& layer, const TopMessage&) {
        layer.GoToPreviousScreen();
    }

    static void ChangeScreen(GameLogicLayer& layer, const TopMessage& m) {
        layer.ChangeScreen(m.Word(1));
    }

    // Acts only when word 1 contains "currenttool". It removes the tray child named after the
    // current cursor, so cursor "scalpel" removes "scalpeltool", and then resets the cursor to the
    // hand.
    static void RemoveObject(GameLogicLayer& layer, const TopMessage& m) {
        if (!ContainsNoCase(m.Word(1), "currenttool")) {
            return;
        }
        if (layer.m_ptrToolsScreen) {
            layer.m_ptrToolsScreen->RemoveChild(layer.m_strCurrentCursor + "tool");
        }
        layer.m_strPreviousCursor.clear();
        layer.m_strCurrentCursor = "hand";
        layer.SendToSelf("cursor_hand");
    }

    // The only handler that passes the whole message on unchanged, together with the caller's
    // verifyMode and isValid.
    static void ToObject(GameLogicLayer& layer, const TopMessage& m) {
        if (layer.m_ptrCurrentScreen) {
            layer.m_ptrCurrentScreen->HandleMessage(m.text, nullptr, m.verifyMode, m.isValid);
        }
    }

    // Both coordinates must parse, or the event is dropped.
    template <bool kClick>
    static void Mouse(GameLogicLayer& layer, const TopMessage& m) {
        const auto x = ParseInt16Rounded(m.Word(1));
        const auto y = ParseInt16Rounded(m.Word(2));
        if (x && y) {
            kClick ? layer.MapMouseClick(*x, *y) : layer.MapMouseCoords(*x, *y);
        }
    }

    // Needs a sender. A hideobj coming from the current screen itself is not sent back to it.
    static void HideObject(GameLogicLayer& layer, const TopMessage& m) {
        const auto& screen = layer.m_ptrCurrentScreen;
        if (m.child && screen && !EqualsNoCase(m.child->ObjectName(), screen->ObjectName())) {
            layer.SendToCurrentScreen(m.text);
        }
    }

    static void PlayMusic(GameLogicLayer& layer, const TopMessage&) { layer.PlaySound(); }
    static void StopMusic(GameLogicLayer& layer, const TopMessage&) { layer.StopMusic(); }
    // Only sets the flag; the next ChangeScreen delivers the floor-done state and clears it.
    static void FloorDone(GameLogicLayer& layer, const TopMessage&) {
        layer.m_bFloorDonePending = true;
    }
    static void DemoDone(GameLogicLayer& layer, const TopMessage&) {
        layer.m_bDemoDonePending = true;
    }

    // Deletes the saved game file and raises m_bGameReset. Canvas pictures are reset only in
    // titles that have them.
    static void ResetGame(GameLogicLayer& layer, const TopMessage&) {
        DeleteFileIfExists(g_strAppPath + "\\" + GameLogicLayer::kSavedGameFile);
        layer.m_bGameReset = true;
        if (TitleHasCanvasPictures()) {
            ResetCanvasPictures();
        }
    }

    static void ExitOnDemand(GameLogicLayer& layer, const TopMessage&) {
        layer.m_bExitOnDemand = true;
        if (layer.m_ptrCursorsScreen) {
            SendMessage(*layer.m_ptrCursorsScreen, "showtype_dialog", nullptr);
        }
    }

    static void EndExitOnDemand(GameLogicLayer& layer, const TopMessage&) {
        layer.m_bExitOnDemand = false;
    }

    // The music stops before the exit handler runs. With no handler set, stopping the music is all
    // that happens.
    static void ExitGame(GameLogicLayer& layer, const TopMessage&) {
        layer.StopMusic();
        if (layer.m_exitHandler) {
            layer.m_exitHandler();
        }
    }

    static void ValueScreen(GameLogicLayer& layer, const TopMessage&) {
        // Each of the three reminder screens has one chance in three.
        Platform().random().Randomize();
        // Rounding sends both 0 and 3 to reminderscreen3; for example, a product of 0.3 rounds to
        // 0 and 2.7 rounds to 3. Results 1 and 2 pick the other two screens.
        const double k = RoundHalfEven(Platform().random().Rnd() * 3.0);
        layer.SendToSelf(k == 2   ? "cs_reminderscreen2"
                         : k == 1 ? "cs_reminderscreen1"
                                  : "cs_reminderscreen3");
    }

    // Named arrays with static storage, because a string literal cannot be a template argument.
    static constexpr char kRemoveAllChildren[] = "removeallchildren";
    static constexpr char kRemoveChildren[] = "removechildren";

    // Order matters because an Anywhere row catches any message containing its verb, ahead of
    // every later row. For example, "toobj_x_buynow" runs BuyNow, not ToObject.
    static constexpr Row kRows[] = {
        {"cursor", Match::FirstWord, Cursor},
        {"paintcursor", Match::FirstWord, PaintCursor},
        {"tool", Match::FirstWord, Tool},
        {"toscreen", Match::FirstWord, ToScreen},
        {"subtoydone", Match::Anywhere, SubtoyDone},
        {"subtoystart", Match::Anywhere, SubtoyStart},
        {"subgamedone", Match::Anywhere, SubgameDone},
        {"subgame", Match::FirstWord, Subgame},
        {"resetalltools", Match::Anywhere, ResetTools<kRemoveAllChildren>},
        {"resettools", Match::Anywhere, ResetTools<kRemoveChildren>},
        {"buynow", Match::Anywhere, BuyNow},
        {"screenprevious", Match::Anywhere, ScreenPrevious},
        {"cs", Match::FirstWord, ChangeScreen},
        {"removeobj", Match::FirstWord, RemoveObject},
        {"toobj", Match::FirstWord, ToObject},
        {"mouseclick", Match::FirstWord, Mouse<true>},
        {"mousemove", Match::FirstWord, Mouse<false>},
        {"hideobj", Match::FirstWord, HideObject},
        {"playmusic", Match::FirstWord, PlayMusic},
        {"stopmusic", Match::FirstWord, StopMusic},
        {"playfloordone", Match::FirstWord, FloorDone},
        {"playdemodone", Match::FirstWord, DemoDone},
        {"resetgame", Match::FirstWord, ResetGame},
        {"exitondemand", Match::FirstWord, ExitOnDemand},
        {"endexitondemand", Match::FirstWord, EndExitOnDemand},
        {"exitgame", Match::FirstWord, ExitGame},
        {"valuescreen", Match::Anywhere, ValueScreen},
    };

    // The first row that matches decides; none for a message nothing here answers.
    static const Row* RowFor(const std::string& message, const std::string& first) {
        for (const Row& row : kRows) {
            const bool matches = row.match == Match::FirstWord ? EqualsNoCase(first, row.verb)
                                                               : ContainsNoCase(message, row.verb);
            if (matches) {
                return &row;
            }
        }
        return nullptr;
    }
};

// Handlers use this to chain verbs; SubtoyDone, for example, sends cursor_hand.
void GameLogicLayer::SendToSelf(const std::string& message) {
    SendMessage(*this, message, nullptr);
}

// With no current screen, the message is dropped.
void GameLogicLayer::SendToCurrentScreen(const std::string& message) {
    if (m_ptrCurrentScreen) {
        SendMessage(*m_ptrCurrentScreen, message, nullptr);
    }
}

// The observer sees every message before dispatch, matched or not. A message that no row matches
// is ignored.
void GameLogicLayer::HandleMessage(const std::string& message, IGameObject* child,
                                   bool& verifyMode, bool& isValid) {
    // A message may change screens and release its own sender: keep us whole.
    const auto keepAlive = shared_from_this();
    if (m_observer) {
        m_observer->OnMessage(message);
    }
    const TopMessage m{message, SplitNonEmpty(message, "_"), child, verifyMode, isValid};
    if (const auto* row = TopLevelVerbs::RowFor(message, m.Word(0))) {
        row->handle(*this, m);
    }
}

// Uses the same row table as HandleMessage, so the two always agree. An empty message has an empty
// first word and matches no row.
bool GameLogicLayer::TakesMessage(const std::string& message) {
    const auto words = SplitNonEmpty(message, "_");
    return TopLevelVerbs::RowFor(message, words.empty() ? std::string() : words[0]) != nullptr;
}

}  // namespace quibbo
