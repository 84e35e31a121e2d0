#pragma once
// A named rectangle of a frame, in the frame's own coordinates.

#include <string>
#include <vector>

#include "base/vb_math.h"

namespace quibbo {

class Region {
public:
    std::string Name;
    Int16 X1 = 0;
    Int16 Y1 = 0;
    Int16 X2 = 0;
    Int16 Y2 = 0;

    // Half-open bounds; the object's own region lookup uses closed ones.
    bool AreWeInRegion(int x, int y) const { return X1 <= x && x < X2 && Y1 <= y && y < Y2; }
};

using RegionList = std::vector<Region>;

}  // namespace quibbo
