/*
 * Runs what the arcade games have in common around a wrapped inner game object. TurnOn drops any
 * old timer and cells, clears the end and unplayable flags, lets the game set its start values and
 * build its cells, shows "Play1", and starts a subgame timer. The game stays stopped until
 * "startgame" arrives. Each timer tick reaches UpdateGameData, which runs the game's Tick only
 * while playing and in phase 1. EndGame drops the cells, stops, and reports the result to the
 * parent. The stopped, ended and unplayable flags, the phase and the timer id string are shared by
 * all these paths.
 */
#include "arcade/play_area.h"

#include <algorithm>
#include <cstdlib>

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/text_files.h"
#include "platform/platform.h"

namespace quibbo {

namespace {

// The play area's own messages: "startgame" whole, the others anywhere in the message.
constexpr const char* kStartGame = "startgame";
constexpr const char* kStopGame = "stopgame";
constexpr const char* kSelect = "select";
constexpr const char* kAcceptedCell = "acceptedcell";

}  // namespace

// Any running timer is stopped when the play area goes.
PlayArea::~PlayArea() {
    KillGameTimer();
}

void PlayArea::LoadObject(const std::string& objType, const std::string& objName,
                          const std::string& dataFileName, Int16 depth,
                          std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                          const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                          const std::string&, DeviceContext* DrawingSurfaceNew) {
    // The caller's preferences are ignored; the inner object always gets "unused".
    m_inner->LoadObject(objType, objName, dataFileName, depth, std::move(Parent), width, height,
                        Children, std::move(derivedObject), "unused", DrawingSurfaceNew);
    // The cell file is read only after the inner object has loaded from the same data file.
    m_cellFile = ReadCellFile(dataFileName, *this);
}

void PlayArea::TurnOn() {
    // A second TurnOn without a TurnOff, or one after an earlier game: the
    // old timer and the old cells go, so that only the new set plays and is drawn.
    KillGameTimer();
    DropCells();
    m_bEnded = false;
    m_bUnplayable = false;
    // Start values come before the cells are built, and m_bStopped stays true so the cells wait
    // for "startgame".
    SetStartValues();
    m_bStopped = true;
    m_inner->TurnOn();
    BuildCells();
    ShowInParent("Play1");
    AfterPlayShown();
    // The id is kept as text; "0" means no timer, which KillGameTimer relies on.
    m_strTimerID = std::to_string(StartSubgameTimer(m_kind));
    m_nPhase = 1;
    SetCurrentSubgame(m_kind, weak_from_this());
}

void PlayArea::TurnOff() {
    for (const CellPtr& cell : Snapshot()) {
        cell->TurnOff();
    }
    m_inner->TurnOff();
    // Turning off keeps the cells; the next TurnOn drops them.
    KillGameTimer();
}

void PlayArea::Release(bool finalRelease) {
    KillGameTimer();
    for (const GameObjectPtr& added : m_ptrAddedObjects) {
        added->Release(false);
    }
    m_ptrAddedObjects.clear();
    m_ptrCellObjects.clear();
    m_inner->Release(finalRelease);
}

void PlayArea::Verify() {
    // A problem found here sets m_bUnplayable, which the next TurnOn clears before building again.
    BuildCells();
    DropCells();
}

bool PlayArea::TakesMessage(const std::string& message) {
    return EqualsNoCase(message, kStartGame) || ContainsNoCase(message, kStopGame) ||
           ContainsNoCase(message, kSelect) || ContainsNoCase(message, kAcceptedCell);
}

void PlayArea::HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                             bool& isValid) {
    if (EqualsNoCase(message, kStartGame)) {
        Start();
    } else if (ContainsNoCase(message, kStopGame)) {
        Stop();
    } else if (HandleGameMessage(message)) {
        return;
    } else if (ContainsNoCase(message, kSelect)) {
        Select(message);
    } else if (ContainsNoCase(message, kAcceptedCell)) {
        AcceptSelectedCell(verifyMode, isValid);
    } else {
        // Anything the play area and the game do not take goes on to the inner object.
        m_inner->HandleMessage(message, child, verifyMode, isValid);
    }
}

void PlayArea::UpdateGameObject(Int16 X, Int16 Y, const std::string& action) {
    // Only clicks and pointer moves after "startgame" get through.
    if (m_bStopped ||
        (!ContainsNoCase(action, "mouseclick") && !ContainsNoCase(action, "mouseover"))) {
        return;
    }
    // A cell's script may end the game or change the screen.
    const auto keepAlive = weak_from_this().lock();
    // Coordinates are made relative to the area, and the action is prefixed with the current
    // selection.
    m_inner->UpdateGameObject(SubtractInt16(X, xpos()), SubtractInt16(Y, ypos()),
                              m_strSelection + action);
    // Checked again because the inner object's script may have stopped or ended the game.
    if (Playing()) {
        GameMouse(X, Y, action);
    }
}

void PlayArea::AddChildObject(GameObjectPtr newObject) {
    if (newObject) {
        m_ptrAddedObjects.push_back(std::move(newObject));
    }
}

std::string PlayArea::ProcessState(const std::string& state) {
    m_inner->ProcessState(state);
    return {};
}

void PlayArea::UpdateGameData() {
    // Phase 2, a lost ball waiting for a replay, holds back ticks only in games that use the
    // phase.
    if (!Playing() || (UsesPhase() && m_nPhase != 1)) {
        return;
    }
    // The end of the game changes the screen, which may let go of this play area.
    const auto keepAlive = weak_from_this().lock();
    // The unplayable flag is set while the cells are built, and is acted on at the first tick
    // after "startgame".
    if (m_bUnplayable) {
        EndGame(false);
        return;
    }
    Tick();
}

TimerId PlayArea::UpdateTimerID() const {
    // atoi turns "0", or text that is not a number, into 0.
    return static_cast<TimerId>(std::atoi(m_strTimerID.c_str()));
}

Int16 PlayArea::GameUpdateTimerID() const {
    return WrapToInt16(UpdateTimerID());
}

void PlayArea::SetGameUpdateTimerID(Int16 id) {
    m_strTimerID = std::to_string(id);
}

void PlayArea::EndGame(bool won) {
    if (m_bEnded) {
        return;  // a game ends once, whatever else the pass under way finds
    }
    const auto keepAlive = weak_from_this().lock();
    m_bEnded = true;
    // With the stop flag already set, Stop returns at once and neither resets the state nor shows
    // "Play1".
    if (StopsAtOnceOnEnd()) {
        m_bStopped = true;
    }
    // The cells go before Stop, so Stop's hiding pass finds an empty list.
    DropCells();
    Stop();
    TellParent(*this, won ? "subgame_won" : "subgame_lost");
}

void PlayArea::DecrementLife(Int16 Amount) {
    // The size of Amount is capped at 32767, so -32768 cannot overflow; a negative amount also
    // takes lives away, as -3 takes 3.
    m_nLives = SubtractInt16(m_nLives, static_cast<Int16>(std::min(std::abs(Amount), 32767)));
}

void PlayArea::EnemyFire(Int16, Int16) {}

void PlayArea::MarkUnplayable(const std::string& why, const ContentLine& where) {
    m_bUnplayable = true;
    const std::string text = "the play area \"" + ObjectName() + "\" cannot make a game: " + why +
                             "; it ends as lost when started";
    // With no file at fault, the problem is reported without a place.
    if (where.path.empty()) {
        ReportProblem(text);
    } else {
        ReportContentProblem(where.path, where.line, text);
    }
}

void PlayArea::AddCell(const CellPtr& cell) {
    m_ptrCellObjects.push_back(cell);
    m_inner->AddChildObject(cell);
}

void PlayArea::AddDrawnObject(const GameObjectPtr& object) {
    m_inner->AddChildObject(object);
}

std::string PlayArea::CellFolder() const {
    const auto parent = std::dynamic_pointer_cast<IGameObject>(m_inner->Parent());
    // With no parent the folder is just "\info\".
    return "\\info\\" + (parent ? parent->ObjectName() : std::string());
}

void PlayArea::ShowInParent(const std::string& name) {
    if (const auto parent = m_inner->Parent()) {
        bool verifyMode = false;
        bool isValid = false;
        // The parent's verify and valid results are not used.
        parent->HandleMessage("showobj_" + name, this, verifyMode, isValid);
    }
}

void PlayArea::Start() {
    // A game that has ended cannot be started again until the next TurnOn.
    if (!m_bStopped || m_bEnded) {
        return;
    }
    m_bStopped = false;
    m_nPhase = 1;
    SetCellsVisible(true);
}

void PlayArea::Stop() {
    if (m_bStopped) {
        return;
    }
    m_inner->ProcessState("default");
    ShowInParent("Play1");
    m_bStopped = true;
    SetCellsVisible(false);
}

void PlayArea::Select(const std::string& message) {
    // The part left of "-" names the cell selected before; every cell of that name gets "reset"
    // before the selection changes.
    if (ContainsNoCase(m_strSelection, "-")) {
        const std::string selected = SF_splitLeft(m_strSelection, "-");
        for (const CellPtr& cell : Snapshot()) {
            if (EqualsNoCase(cell->ObjectName(), selected)) {
                SendMessage(*cell, "reset", this);
            }
        }
    }
    m_strSelection = SF_remove(message, "select");
}

void PlayArea::AcceptSelectedCell(bool& verifyMode, bool& isValid) {
    // Only the first cell whose name matches, ignoring case, leaves the list; it is turned off,
    // handed to KeepAcceptedCell, and removed from the inner children.
    m_strSelection = SF_splitLeft(m_strSelection, "-");
    const auto found = std::find_if(
        m_ptrCellObjects.begin(), m_ptrCellObjects.end(),
        [&](const CellPtr& cell) { return EqualsNoCase(cell->ObjectName(), m_strSelection); });
    if (found != m_ptrCellObjects.end()) {
        const CellPtr cell = *found;
        cell->TurnOff();
        m_ptrCellObjects.erase(found);
        KeepAcceptedCell(cell);
        m_inner->Children().Remove(cell->ObjectName());
    }
    m_strSelection.clear();
    // The parent hears "subgamedone" whenever the list is empty afterwards, even if no cell
    // matched.
    if (m_ptrCellObjects.empty()) {
        m_inner->NotifyParent("subgamedone", verifyMode, isValid);
    }
}

void PlayArea::SetCellsVisible(bool visible) {
    for (const CellPtr& cell : m_ptrCellObjects) {
        cell->SetVisible(visible);
    }
}

void PlayArea::DropCells() {
    m_ptrCellObjects.clear();
    // Every inner child goes, so the ball and paddle added through AddDrawnObject go too.
    for (const GameObjectPtr& child : m_inner->Children().Items()) {
        m_inner->RemoveChild(child->ObjectName());
    }
}

void PlayArea::KillGameTimer() {
    if (m_strTimerID != "0") {
        Platform().timers().KillTimer(UpdateTimerID());
        m_strTimerID = "0";
    }
}

bool PlayArea::DataFileMissing(const std::string& dataFile, const ContentLine& namedAt) {
    // Data file paths are relative to the application path.
    if (FileExists(g_strAppPath + dataFile)) {
        return false;
    }
    const std::string shown = Files().DisplayPath(g_strAppPath + dataFile);
    if (namedAt.path.empty()) {
        ReportContentProblem(shown, 0,
                             "the cell data file of the play area \"" + ObjectName() +
                                 "\" is not there; its cells are left out");
    } else {
        ReportContentProblem(
            namedAt.path, namedAt.line,
            "the cell data file " + shown + " is not there; its cells are left out");
    }
    return true;
}

}  // namespace quibbo
