/*
 * Builds and runs the bobbing-cells game. BuildCells reseeds the random source and makes the first
 * thirty cells: odd-numbered ones are good and even-numbered ones bad. If either kind is missing,
 * the game is marked unplayable. Tick updates every cell and ends the game won when no uncaught
 * bad cell is left, or lost when no good one is visible. Clicks catch uncaught bad cells and
 * charge a life for any other cell hit. MakeCells numbers new cells on from m_nCellsMade, so cells
 * added later get fresh names.
 */
#include "arcade/play_area_object_bob.h"

#include "arcade/arcade_random.h"
#include "arcade/cell_object_bobbler.h"
#include "base/vb_text.h"

namespace quibbo {
namespace {

// The data file of cell i: the good ones share one, the bad ones take turns.
std::string CellDataFile(Int16 i, bool good) {
    if (good) {
        return "\\gooddata.txt";
    }
    // Only bad cells reach this choice, and the first test that divides i wins. For example, 24
    // gives 1, 20 gives 2, 16 gives 3, 18 gives 4, 4 gives 5, and 2 gives 6. Odd numbers, made
    // when anyKind is false, always give 6.
    const int number = i % 12 == 0   ? 1
                       : i % 10 == 0 ? 2
                       : i % 8 == 0  ? 3
                       : i % 6 == 0  ? 4
                       : i % 4 == 0  ? 5
                                     : 6;
    return "\\cell" + std::to_string(number) + "data.txt";
}

bool IsUncaughtBad(IGameObject& cell) {
    // Tick uses this test for the win, and Click uses it to decide whether a click catches the
    // cell.
    return cell.Visible() && cell.ObjectType() == "bad" && cell.CurrentState() == "default";
}

}  // namespace

PlayAreaObject_Bob::PlayAreaObject_Bob() : PlayArea(SubgameKind::Bobbler) {
    SetLives(kStartLives);
}

void PlayAreaObject_Bob::BuildCells() {
    ReseedFromClock();
    // Numbering restarts at 1 with each build.
    m_nCellsMade = 0;
    MakeCells(kFirstCells, true);
    bool good = false;
    bool bad = false;
    for (const CellPtr& cell : CellObjects()) {
        (cell->ObjectType() == "good" ? good : bad) = true;
    }
    if (!good || !bad) {
        MarkUnplayable(good ? "no bad cell could be made" : "no good cell could be made");
    }
}

void PlayAreaObject_Bob::MakeCells(Int16 count, bool anyKind) {
    const std::string folder = CellFolder();
    // The new cells take the numbers after those already made.
    const Int16 first = AddInt16(m_nCellsMade, 1);
    const Int16 last = AddInt16(m_nCellsMade, count);
    for (Int16 i = first; i <= last && i > 0; ++i) {
        // With anyKind true, cells 1 to 30 split 15 good and 15 bad.
        const bool good = anyKind && i % 2 == 1;
        const auto cell = MakeCell<CellObject_Bobbler>(
            good ? "good" : "bad", "cell" + std::to_string(i), folder + CellDataFile(i, good));
        if (cell) {
            AddCell(cell);
            cell->Setxpos(RoundedRandom(800, 0));
            cell->Setypos(RoundedRandom(600, 0));
            cell->SetVisible(true);
            cell->TurnOn();
        }
        // This is set even when MakeCell gave nothing, so a failed number is used up and never
        // retried.
        m_nCellsMade = i;
    }
}

void PlayAreaObject_Bob::Tick() {
    bool uncaughtBad = false;
    bool good = false;
    for (const CellPtr& cell : Snapshot()) {
        uncaughtBad = uncaughtBad || IsUncaughtBad(*cell);
        good = good || (cell->Visible() && cell->ObjectType() == "good");
        cell->Update();
    }
    // The win is tested first: a pass that finds neither an uncaught bad cell nor a visible good
    // one counts as won.
    if (!uncaughtBad) {
        EndGame(true);
    } else if (!good) {
        EndGame(false);
    }
}

void PlayAreaObject_Bob::GameMouse(Int16 X, Int16 Y, const std::string& action) {
    if (ContainsNoCase(action, "mouseclick")) {
        Click(X, Y);
    }
}

void PlayAreaObject_Bob::Click(Int16 X, Int16 Y) {
    for (const CellPtr& cell : Snapshot()) {
        if (Ended()) {
            return;  // nothing is made after the end
        }
        if (!cell->Visible() || !cell->AreWeOnTheObject(X, Y)) {
            continue;
        }
        // After a catch the loop goes on, so one click can catch several overlapping cells.
        if (IsUncaughtBad(*cell)) {
            cell->ProcessState("bad");
            SendMessage(*cell, "specialeffect_flowerfireworks", this);
            cell->RunSound("hit");
            continue;
        }
        // Any other visible cell under the pointer costs a life: a good cell or a bad one already
        // caught. A click on overlapping cells can therefore cost several lives.
        DecrementLife(1);
        cell->RunSound("owww");
        if (Lives() == 0) {
            EndGame(false);
            return;
        }
        // Starting from 30, wrong clicks bring cells at 30, 33, 36 and 39 made, reaching 42, after
        // which no more come.
        if (m_nCellsMade < kMostCellsForMore) {
            MakeCells(3, false);
        }
    }
}

}  // namespace quibbo
