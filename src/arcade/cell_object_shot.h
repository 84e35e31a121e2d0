#pragma once
// One of the shooter's ten shots, shared by both sides: the player's go up
// from where they were fired, the enemies' come down. A shot that hits (or is
// hit) goes on for two more steps in its state "bad" and then vanishes.

#include "arcade/cell_object.h"

namespace quibbo {

class CellObject_Shot : public CellObject {
public:
    // Made with life 1, then reset.
    CellObject_Shot();

    // Keeps the area size and turns the inner object on; nothing else.
    void TurnOn(Int16 xMax, Int16 yMax) override;
    // Distance 0, not being destroyed, step 12, life 100, bottom 600, state "default".
    void Reset();
    void Update() override;

    bool GettingDestroyed() const { return m_bGettingDestroyed; }
    // True also enters the state "bad"; either way two more steps of life are left.
    void SetGettingDestroyed(bool destroyed);

    Int16 Distance() const { return m_nDistance; }
    Int16 Life() const { return m_nLife; }

private:
    Int16 m_nDistance = 0;
    Int16 m_nStep = 12;
    Int16 m_nLife = 1;
    Int16 m_nBottom = 600;
    bool m_bGettingDestroyed = false;
};

}  // namespace quibbo
