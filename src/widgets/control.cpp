/*
 * Keeps a control's name, array index, bounds and flags, and marks the owning form changed only
 * when something that shows really changes.
 */
#include "widgets/control.h"

#include "widgets/form.h"

namespace quibbo {

Control::Control(ControlKind kind, std::string name, int index)
    : m_kind(kind), m_name(std::move(name)), m_index(index) {}

// Any negative index gives the bare name; "Picture1" with index 3 gives "Picture1(3)".
std::string Control::DisplayName() const {
    return m_index < 0 ? m_name : m_name + "(" + std::to_string(m_index) + ")";
}

void Control::SetBounds(const Rect& bounds) {
    if (bounds != m_bounds) {
        m_bounds = bounds;
        Changed();
    }
}

void Control::MoveTo(int left, int top) {
    SetBounds({left, top, left + m_bounds.Width(), top + m_bounds.Height()});
}

void Control::SetVisible(bool visible) {
    if (visible != m_visible) {
        m_visible = visible;
        Changed();
    }
}

void Control::SetEnabled(bool enabled) {
    m_enabled = enabled;
}

// m_form is set by Form::Adopt; before that a change has no form to tell.
void Control::Changed() {
    if (m_form != nullptr) {
        m_form->Changed();
    }
}

}  // namespace quibbo
