#pragma once
// A copy of one frame's pixels.

namespace quibbo {

class BitmapObject {
public:
    virtual ~BitmapObject() = default;
};

}  // namespace quibbo
