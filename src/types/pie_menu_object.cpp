/*
 * Places children evenly on a circle each time ypos is set; xpos leaves them where they are.
 */
#include "types/pie_menu_object.h"

#include <cmath>

namespace quibbo {

void PieMenuObject::Setypos(Int16 y) {
    m_inner->Setypos(y);
    auto& children = m_inner->Children();
    const auto count = static_cast<double>(children.Count());
    int place = 0;
    for (const auto& child : children.Items()) {
        // The angle step is 2·kPi/count; with four children the angles are 0, 1.57, 3.14 and 4.71.
        // With no children the loop never runs, so dividing by zero cannot happen.
        const double angle = place / count * 2.0 * kPi;
        child->Setxpos(CInt(kRadius * std::cos(angle)));
        child->Setypos(CInt(kRadius * std::sin(angle)));
        ++place;
    }
}

}  // namespace quibbo
