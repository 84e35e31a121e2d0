// Hit testing, the region under the pointer, and passing mouse actions down.

#include "object/game_object.h"

namespace quibbo {
namespace {

// A frame's rectangle in the coordinates of the point being tested: the corner is the object's
// position with the frame's ScreenX/ScreenY applied, and the size is the frame's own.
struct FrameRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
};

FrameRect RectOf(const AnimationFrame& frame, Int16 xpos, Int16 ypos) {
    return {ApplyScreenOffset(xpos, frame.ScreenX), ApplyScreenOffset(ypos, frame.ScreenY),
            frame.width, frame.height};
}

}  // namespace

bool GameObject::AreWeOnTheObject(Int16 X, Int16 Y) {
    if (!HasPicture()) {
        return false;
    }
    // A Y of -1 asks only about the column. With m_xpos 100 and m_width 50, an X from 100 to 149
    // is on the object, whatever the picture shows.
    if (Y == -1) {
        const int dx = X - m_xpos;
        return 0 <= dx && dx < m_width;
    }
    const int dx = X - m_xpos;
    const int dy = Y - m_ypos;
    // The bounding box keeps its far edges, so dx equal to m_width passes. The frame test below
    // excludes every edge: a frame at left 10 with width 20 takes X from 11 to 29 only.
    if (dx < 0 || dy < 0 || dx > m_width || dy > m_height) {
        return false;
    }
    for (const auto& frame : m_cCurrentFrames) {
        const FrameRect r = RectOf(*frame, m_xpos, m_ypos);
        const bool inside =
            r.left < X && X < r.left + r.width && r.top < Y && Y < r.top + r.height;
        if (inside &&
            !PicturePixelIsTransparent(frame->textureX + X - r.left, frame->textureY + Y - r.top)) {
            return true;
        }
    }
    return false;
}

std::string GameObject::LookUpRegion(Int16 X, Int16 Y) {
    if (m_cRegions.Empty()) {
        m_strCurrRegion.clear();
        return {};
    }
    const AnimationFrame* found = nullptr;
    int localX = 0;
    int localY = 0;
    // There is no break, so when opaque frames overlap the last one in m_cCurrentFrames decides.
    // Edges count as inside here.
    for (const auto& frame : m_cCurrentFrames) {
        const FrameRect r = RectOf(*frame, m_xpos, m_ypos);
        const bool inside =
            r.left <= X && X <= r.left + r.width && r.top <= Y && Y <= r.top + r.height;
        if (inside &&
            !PicturePixelIsTransparent(frame->textureX + X - r.left, frame->textureY + Y - r.top)) {
            found = frame.get();
            localX = X - r.left;
            localY = Y - r.top;
        }
    }
    const RegionList* regions = found ? m_cRegions.Find(found->RegionName) : nullptr;
    if (found == nullptr || EqualsNoCase(found->RegionName, "nothing") || regions == nullptr ||
        regions->empty()) {
        m_strCurrRegion.clear();
        return {};
    }
    std::string result;
    // The last region that contains the point wins. When none contains it, the result is empty but
    // m_strCurrRegion keeps its earlier value.
    for (const Region& region : *regions) {
        if (region.X1 <= localX && localX <= region.X2 && region.Y1 <= localY &&
            localY <= region.Y2) {
            result = region.Name;
            m_strCurrRegion = region.Name;
        }
    }
    return result;
}

// The script gets region plus action on a hit (region "door" and action "click" give "doorclick"),
// action plus "not" on a miss, and the bare action for -1, -1. Children get the unchanged action,
// with coordinates made relative to this object.
void GameObject::UpdateGameObject(Int16 X, Int16 Y, const std::string& action) {
    if (m_bActionsDisabled) {
        return;
    }
    // The script may change screens and drop the last other reference to us.
    const auto keepAlive = shared_from_this();
    std::string text;
    if (X == -1 && Y == -1 && m_Visible) {
        text = action;  // a position-free action
    } else if (m_Visible && DerivedObject()->AreWeOnTheObject(X, Y)) {
        text = LookUpRegion(X, Y) + action;
    } else {
        text = action + "not";
    }
    m_strCurrAction = text;
    RunCurrentScript(text);
    if (!m_Visible) {
        return;  // an invisible object takes misses only and passes nothing down
    }
    // The script may have changed the children: walk a snapshot.
    for (const auto& child : m_Children.Items()) {
        if (child->Visible()) {
            child->UpdateGameObject(SubtractInt16(X, m_xpos), SubtractInt16(Y, m_ypos), action);
        }
    }
}

// Gives the text a hit would produce without running the script or setting m_strCurrAction.
// LookUpRegion still updates m_strCurrRegion, and a miss gives "nothing" instead of the "not"
// form.
std::string GameObject::PeekCurrentState(Int16 X, Int16 Y, const std::string& action) {
    if (!DerivedObject()->AreWeOnTheObject(X, Y)) {
        return "nothing";
    }
    return LookUpRegion(X, Y) + action;
}

}  // namespace quibbo
