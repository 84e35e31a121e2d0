/*
 * Keeps a good cell on its goal at every step, while other cells stay where they were put.
 */
#include "arcade/cell_object_blinker.h"

namespace quibbo {

void CellObject_Blinker::Update() {
    if (IsGoodCell()) {
        Setxpos(XGoal());
        Setypos(YGoal());
    }
}

}  // namespace quibbo
