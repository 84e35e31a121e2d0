#pragma once
// A named rectangle of the object's picture, with its place on the screen.

#include <cstdint>
#include <string>

#include "base/vb_math.h"

namespace quibbo {

class AnimationFrame {
public:
    std::string Name;
    std::string RegionName;  // the frame's own name when it has regions, else "nothing"
    std::int32_t textureX = 0;
    std::int32_t textureY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t ScreenX = 0;  // offset rule, see ApplyScreenOffset
    std::int32_t ScreenY = 0;
    std::int32_t FrameSetWidth = 0;
    std::int32_t FrameSetHeight = 0;
    bool IsVirt = false;
};

// The size an object takes while this frame leads: the frame-set size when
// one is given, else the frame's own.
inline std::int32_t LeadingWidth(const AnimationFrame& frame) {
    const bool setSize = frame.FrameSetWidth != 0 || frame.FrameSetHeight != 0;
    return setSize ? frame.FrameSetWidth : frame.width;
}
inline std::int32_t LeadingHeight(const AnimationFrame& frame) {
    const bool setSize = frame.FrameSetWidth != 0 || frame.FrameSetHeight != 0;
    return setSize ? frame.FrameSetHeight : frame.height;
}

// Where a frame stands on one axis: -1 keeps the object's position, a smaller
// value pushes it on by its magnitude, 0 or more is an absolute position.
inline std::int32_t ApplyScreenOffset(std::int32_t position, std::int32_t offset) {
    if (offset == -1) {
        return position;
    }
    return offset < -1 ? position - offset : offset;
}

}  // namespace quibbo
