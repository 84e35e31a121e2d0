/*
 * Cell objects pass loading and messages on to their wrapped inner object and keep the arcade
 * state on the wrapper: area bounds, goal, good flag, state number, hit ticks and firing odds.
 * TurnOn(x, y) resets that state and then turns the inner object on. SwitchState and the "reset"
 * message move the inner object between its named states.
 */
#include "arcade/cell_object.h"

#include "base/global_variables.h"
#include "base/vb_text.h"

namespace quibbo {

void CellObject::LoadObject(const std::string& objType, const std::string& objName,
                            const std::string& dataFileName, Int16 depth,
                            std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                            const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                            const std::string&, DeviceContext* DrawingSurfaceNew) {
    // Callers give the data file name relative to the install folder, because g_strAppPath is
    // always put in front here.
    m_inner->LoadObject(objType, objName, g_strAppPath + dataFileName, depth, std::move(Parent),
                        width, height, Children, std::move(derivedObject), "unused",
                        DrawingSurfaceNew);
}

void CellObject::HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                               bool& isValid) {
    if (EqualsNoCase(message, "reset")) {
        m_inner->ProcessState("default");
        return;
    }
    m_inner->HandleMessage(message, child, verifyMode, isValid);
}

void CellObject::TurnOnInArea(Int16 xMax, Int16 yMax) {
    m_nXMax = xMax;
    m_nYMax = yMax;
    m_inner->TurnOn();
}

void CellObject::TurnOn(Int16 xMax, Int16 yMax) {
    m_nCurrentState = 0;
    m_nHitRecently = 0;
    // 150 gives an enemy a one-in-150 chance to fire on each step.
    m_nFiringOdds = 150;
    TurnOnInArea(xMax, yMax);
}

void CellObject::UpdateValidMoveArea(DeviceContext*, Int16 width, Int16 height) {
    m_nXMax = width;
    m_nYMax = height;
}

void CellObject::RunSound(const std::string& sound) {
    bool verifyMode = false;
    bool isValid = false;
    // Both flags are throwaway locals, so the interpreter's verdict on the line is ignored.
    Interpret("runsound " + sound, verifyMode, isValid);
}

void CellObject::SwitchState() {
    // 0 becomes 1 ("bad"), and any other value becomes 0 ("default").
    m_nCurrentState = m_nCurrentState == 0 ? 1 : 0;
    m_inner->ProcessState(m_nCurrentState == 0 ? "default" : "bad");
}

}  // namespace quibbo
