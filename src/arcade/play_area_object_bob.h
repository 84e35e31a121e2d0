#pragma once
// The bobbing-cells game: thirty cells drift over the screen, half good and
// half bad. A click catches a bad cell; a click on any other costs a life and,
// early on, brings three more bad cells. Won when no bad cell is left
// uncaught; lost when the lives run out or no good cell is left.

#include "arcade/play_area.h"

namespace quibbo {

class PlayAreaObject_Bob : public PlayArea {
public:
    static constexpr Int16 kStartLives = 5;
    static constexpr Int16 kFirstCells = 30;
    // Wrong clicks bring more bad cells only while fewer than this many were made.
    static constexpr Int16 kMostCellsForMore = 40;

    PlayAreaObject_Bob();

    Int16 CellsMade() const { return m_nCellsMade; }

protected:
    // The lives are not restored: they carry over from game to game.
    void SetStartValues() override {}
    void BuildCells() override;
    void Tick() override;
    void GameMouse(Int16 X, Int16 Y, const std::string& action) override;
    bool StopsAtOnceOnEnd() const override { return false; }

private:
    // Cells numbered from m_nCellsMade + 1; `anyKind` false makes bad cells only.
    void MakeCells(Int16 count, bool anyKind);
    void Click(Int16 X, Int16 Y);

    Int16 m_nCellsMade = 0;
};

}  // namespace quibbo
