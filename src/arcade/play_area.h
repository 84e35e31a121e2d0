#pragma once
// What the three arcade games share: a wrapped game object that makes its
// cells when it is turned on, drives them from a timer of its own, listens for
// "startgame" and "stopgame", and reports the end of a game to its parent as
// "subgame_won" or "subgame_lost". Each game adds its rules in a class of its own.

#include <memory>
#include <string>
#include <vector>

#include "arcade/cell_file.h"
#include "arcade/cell_object.h"
#include "render/subgame_timers.h"
#include "types/game_object_wrapper.h"

namespace quibbo {

class PlayArea : public GameObjectWrapper,
                 public Subgame,
                 public std::enable_shared_from_this<PlayArea> {
public:
    using CellPtr = std::shared_ptr<CellObject>;

    explicit PlayArea(SubgameKind kind) : m_kind(kind) {}
    ~PlayArea() override;

    // The inner object loads with preferences "unused"; then the cell file
    // named on the data file's sixth line is read.
    void LoadObject(const std::string& objType, const std::string& objName,
                    const std::string& dataFileName, Int16 depth,
                    std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                    const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                    const std::string& preferences, DeviceContext* DrawingSurfaceNew) override;
    // Makes a new set of cells (the old set goes), shows the parent's "Play1"
    // and starts the timer; the game waits for "startgame".
    void TurnOn() override;
    void TurnOff() override;
    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override;
    // Whether every play area acts on the message itself (start, stop, select).
    static bool TakesMessage(const std::string& message);
    // Clicks and pointer moves while playing.
    void UpdateGameObject(Int16 X, Int16 Y, const std::string& action) override;
    // Held, neither drawn nor updated.
    void AddChildObject(GameObjectPtr newObject) override;
    // Handed on; no value is given back.
    std::string ProcessState(const std::string& state) override;
    void Release(bool finalRelease) override;
    // Makes the cells as turning on would, so that every problem of the game's
    // files is reported, and drops them again (for the content checker).
    void Verify() override;

    // One tick of the game; nothing while stopped, after the end, or while
    // waiting for a replay.
    void UpdateGameData() final;
    TimerId UpdateTimerID() const final;

    // Ends the game once: the cells go, the game stops, and the parent hears
    // "subgame_won" or "subgame_lost".
    void EndGame(bool won);
    void DecrementLife(Int16 Amount);
    // An enemy shoots from (xpos, ypos): only the shooter does anything.
    virtual void EnemyFire(Int16 xpos, Int16 ypos);

    // The timer's id as a 16-bit integer.
    Int16 GameUpdateTimerID() const;
    void SetGameUpdateTimerID(Int16 id);

    const std::vector<CellPtr>& CellObjects() const { return m_ptrCellObjects; }
    const std::vector<GameObjectPtr>& AddedObjects() const { return m_ptrAddedObjects; }
    const CellFileValues& CellFile() const { return m_cellFile; }
    bool Stopped() const { return m_bStopped; }
    bool Ended() const { return m_bEnded; }
    Int16 Phase() const { return m_nPhase; }
    Int16 Lives() const { return m_nLives; }
    const std::string& Selection() const { return m_strSelection; }

protected:
    // The lives a game starts with at each TurnOn (the Bobbler's stay).
    virtual void SetStartValues() = 0;
    // Makes the game's cells into the cell list and the inner object's children.
    virtual void BuildCells() = 0;
    // After the parent has shown "Play1".
    virtual void AfterPlayShown() {}
    // The game's own part of a tick (only while playing).
    virtual void Tick() = 0;
    // The game's own part of a click or pointer move (only while playing).
    virtual void GameMouse(Int16 X, Int16 Y, const std::string& action) = 0;
    // A message the game takes before the common ones below "stopgame"; true when taken.
    virtual bool HandleGameMessage(const std::string&) { return false; }
    // Whether ticks wait while the phase is not 1 (a lost ball waits for a replay).
    virtual bool UsesPhase() const { return true; }
    // Whether the end stops the game at once, so that the full stop (with "Play1") is skipped.
    virtual bool StopsAtOnceOnEnd() const { return true; }
    // A cell that "acceptedcell" took out of the list.
    virtual void KeepAcceptedCell(const CellPtr&) {}
    // The cells made at TurnOn cannot make a game: the first tick ends it lost.
    // `where` is the file (and line) at fault, when one is.
    void MarkUnplayable(const std::string& why, const ContentLine& where = {});

    // A cell of class T, loaded with the play area as parent; none (and a
    // diagnostic, at the line that named the file when there is one) when its
    // data file (a content path) is missing.
    template <typename T>
    std::shared_ptr<T> MakeCell(const std::string& typeWord, const std::string& name,
                                const std::string& dataFile, bool good = false,
                                const ContentLine& namedAt = {});
    // Appends to the cell list and to the inner object's children.
    void AddCell(const CellPtr& cell);
    // Into the inner object's children only (the ball and the paddle).
    void AddDrawnObject(const GameObjectPtr& object);
    // The parent's object name, which names the folder of the fixed cell data files.
    std::string CellFolder() const;
    // The cell list as it is now: a pass walks this copy, so that the end of
    // the game or new cells cannot change it under the walk.
    std::vector<CellPtr> Snapshot() const { return m_ptrCellObjects; }
    bool Playing() const { return !m_bStopped && !m_bEnded; }
    void SetLives(Int16 lives) { m_nLives = lives; }
    void SetPhase(Int16 phase) { m_nPhase = phase; }
    // The parent handles "showobj_" followed by the name, with this play area as the child.
    void ShowInParent(const std::string& name);

private:
    void Start();
    void Stop();
    void Select(const std::string& message);
    void AcceptSelectedCell(bool& verifyMode, bool& isValid);
    void SetCellsVisible(bool visible);
    // Out of the cell list and out of the inner object's children.
    void DropCells();
    void KillGameTimer();
    bool DataFileMissing(const std::string& dataFile, const ContentLine& namedAt);

    const SubgameKind m_kind;
    std::vector<CellPtr> m_ptrCellObjects;
    std::vector<GameObjectPtr> m_ptrAddedObjects;
    std::string m_strTimerID = "0";
    bool m_bStopped = true;
    bool m_bEnded = false;
    bool m_bUnplayable = false;
    Int16 m_nPhase = 1;
    Int16 m_nLives = 0;
    std::string m_strSelection;
    CellFileValues m_cellFile;
};

template <typename T>
std::shared_ptr<T> PlayArea::MakeCell(const std::string& typeWord, const std::string& name,
                                      const std::string& dataFile, bool good,
                                      const ContentLine& namedAt) {
    if (DataFileMissing(dataFile, namedAt)) {
        return nullptr;
    }
    auto cell = std::make_shared<T>();
    cell->SetGoodCell(good);
    Int16 width = 300;
    Int16 height = 300;
    cell->LoadObject(typeWord, name, dataFile, 1, weak_from_this(), width, height, "nothing", cell,
                     "unused", DrawingSurface());
    return cell;
}

}  // namespace quibbo
