#pragma once
// A shape: a rectangle with curved corners, filled, with an edge of its own colour.

#include "gfx/color_ref.h"
#include "widgets/control.h"

namespace quibbo {

class Shape final : public Control {
public:
    explicit Shape(std::string name) : Control(ControlKind::Shape, std::move(name), -1) {}

    void SetColors(ColorRef fill, ColorRef edge);
    void Paint(Surface& surface) const override;

private:
    ColorRef m_fill = RGB(255, 255, 255);
    ColorRef m_edge = RGB(0, 0, 0);
};

}  // namespace quibbo
