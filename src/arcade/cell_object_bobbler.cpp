/*
 * Gives each bobbling cell a random starting velocity from a clock-seeded generator. Each Update
 * then reflects the cell at the 800 by 600 edges and moves it.
 */
#include "arcade/cell_object_bobbler.h"

#include "arcade/arcade_random.h"

namespace quibbo {

CellObject_Bobbler::CellObject_Bobbler() {
    ReseedFromClock();
    m_nVelocityX = RoundedRandom(8, -4);
    m_nVelocityY = RoundedRandom(10, -5);
}

void CellObject_Bobbler::Update() {
    const Int16 x = xpos();
    const Int16 y = ypos();
    // After the first bounce the random speed is replaced by a fixed one: 10 across or 8 down.
    if (x > 0 && x + width() >= 800) {
        m_nVelocityX = -10;
    } else if (x <= 0) {
        m_nVelocityX = 10;
    }
    if (y > 0 && y + height() >= 600) {
        m_nVelocityY = -8;
    } else if (y <= 0) {
        m_nVelocityY = 8;
    }
    Setxpos(AddInt16(x, m_nVelocityX));
    Setypos(AddInt16(y, m_nVelocityY));
}

}  // namespace quibbo
