/*
 * Builds the puzzle's 96 cell regions from the same corner arithmetic that also places pieces on
 * the board.
 */
#include "puzzle/puzzle_board.h"

#include <string>

namespace quibbo {

RegionList BuildBoardCells(Int16 offsetX, Int16 offsetY) {
    RegionList cells;
    cells.reserve(kBoardCells);
    for (int i = 0; i < kBoardCells; ++i) {
        // The row as content has always computed it; for 0..95 it is i div 12.
        const auto row = CInt(i / 12.0 - 0.45);
        const BoardPoint corner =
            GridCorner(static_cast<Int16>(i % kBoardColumns), row, offsetX, offsetY);
        Region cell;
        cell.Name = "cell" + std::to_string(i);
        cell.X1 = corner.x;
        cell.Y1 = corner.y;
        cell.X2 = AddInt16(corner.x, kPuzzleCellSize);
        cell.Y2 = AddInt16(corner.y, kPuzzleCellSize);
        cells.push_back(cell);
    }
    return cells;
}

BoardPoint GridCorner(Int16 column, Int16 row, Int16 offsetX, Int16 offsetY) {
    // Computed in long long so that far grid positions saturate instead of overflowing. For
    // example, column 1, row 1 with offsets 75, 90 gives (171, 138).
    const long long x =
        static_cast<long long>(column) * kPuzzleCellSize + kPuzzleCellSize + offsetX;
    const long long y = static_cast<long long>(row) * kPuzzleCellSize + offsetY;
    return {SaturateToInt16(x), SaturateToInt16(y)};
}

}  // namespace quibbo
