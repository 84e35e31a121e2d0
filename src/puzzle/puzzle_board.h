#pragma once
// The puzzle's board: 12 columns by 8 rows of 48-pixel cells, standing in the
// coordinates of the puzzle's parent once a puzzle file has set its offsets.

#include "base/vb_math.h"
#include "object/region.h"

namespace quibbo {

inline constexpr int kBoardColumns = 12;
inline constexpr int kBoardRows = 8;
inline constexpr int kBoardCells = kBoardColumns * kBoardRows;
inline constexpr Int16 kPuzzleCellSize = 48;
// The offsets a puzzle file brings; a puzzle without one keeps 0, 0.
inline constexpr Int16 kPuzzleFileOffsetX = 75;
inline constexpr Int16 kPuzzleFileOffsetY = 90;

struct BoardPoint {
    Int16 x = 0;
    Int16 y = 0;
};

// The 96 cells, row by row. Column 0 begins one cell right of the offset.
RegionList BuildBoardCells(Int16 offsetX, Int16 offsetY);

// The top-left corner of the cell at a grid position (which may lie off the
// board: the arithmetic saturates instead of overflowing).
BoardPoint GridCorner(Int16 column, Int16 row, Int16 offsetX, Int16 offsetY);

}  // namespace quibbo
