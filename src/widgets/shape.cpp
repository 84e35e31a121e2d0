/*
 * Paints the shape as a radius-10 rounded rectangle in its stored fill and edge colours.
 */
#include "widgets/shape.h"

#include "widgets/paint.h"

namespace quibbo {

void Shape::SetColors(ColorRef fill, ColorRef edge) {
    m_fill = fill;
    m_edge = edge;
    Changed();
}

void Shape::Paint(Surface& surface) const {
    FillRoundRect(surface, bounds(), 10, m_fill, m_edge);
}

}  // namespace quibbo
