#pragma once
// What every arcade cell has: a small game object that its play area makes,
// moves and tests, with a goal to head for, a good flag (a good cell is
// steered by the player) and a two-way state of its own.

#include "types/game_object_wrapper.h"

namespace quibbo {

class CellObject : public GameObjectWrapper {
public:
    // The install folder goes in front of the data file name, and the
    // preferences are always "unused"; the other arguments are handed on.
    void LoadObject(const std::string& objType, const std::string& objName,
                    const std::string& dataFileName, Int16 depth,
                    std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                    const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                    const std::string& preferences, DeviceContext* DrawingSurfaceNew) override;
    // Exactly "reset" (in any case) puts the cell back into its state "default".
    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override;

    using GameObjectWrapper::TurnOn;
    // Keeps the area size, clears the state number and HitRecently, sets the
    // firing odds and turns the inner object on.
    virtual void TurnOn(Int16 xMax, Int16 yMax);
    // Keeps the area size; the surface is not looked at.
    void UpdateValidMoveArea(DeviceContext* binarysurface, Int16 width, Int16 height);
    // One step of the cell, at each tick of its play area.
    virtual void Update() = 0;

    // Plays one of the cell's sounds, as the script line "runsound SOUND" does.
    void RunSound(const std::string& sound);

    // Toggles between 0 ("default") and 1 ("bad") and enters that state.
    void SwitchState();
    // 0 or 1, as SwitchState left it (CurrentState() is the state's name).
    Int16 CurrentStateNumber() const { return m_nCurrentState; }

    void SetGoal(Int16 x, Int16 y) {
        m_nXGoal = x;
        m_nYGoal = y;
    }
    Int16 XGoal() const { return m_nXGoal; }
    void SetXGoal(Int16 x) { m_nXGoal = x; }
    Int16 YGoal() const { return m_nYGoal; }
    void SetYGoal(Int16 y) { m_nYGoal = y; }

    void SetGoodCell(bool NewVal) { m_bGood = NewVal; }
    bool IsGoodCell() const { return m_bGood; }

    // An enemy fires with a chance of one in this many per step; 0 never (until TurnOn(x, y)).
    Int16 FiringOdds() const { return m_nFiringOdds; }
    void SetFiringOdds(Int16 odds) { m_nFiringOdds = odds; }

    Int16 HitRecently() const { return m_nHitRecently; }
    void SetHitRecently(Int16 ticks) { m_nHitRecently = ticks; }

protected:
    Int16 XMax() const { return m_nXMax; }
    Int16 YMax() const { return m_nYMax; }
    // Keeps the area size and turns the inner object on, nothing more.
    void TurnOnInArea(Int16 xMax, Int16 yMax);

private:
    Int16 m_nXGoal = 0;
    Int16 m_nYGoal = 0;
    Int16 m_nHitRecently = 0;
    Int16 m_nCurrentState = 0;
    Int16 m_nXMax = 0;
    Int16 m_nYMax = 0;
    Int16 m_nFiringOdds = 0;
    bool m_bGood = false;
};

}  // namespace quibbo
