#pragma once
// A control on a form, as the program's dialogs are made of: pictures, labels,
// frames, option buttons and shapes. Each draws itself on the form's picture;
// the form owns its controls and hears of every change that shows.

#include <string>

#include "gfx/rect.h"

namespace quibbo {

class Form;
class Surface;

enum class ControlKind { Picture, Label, Frame, Option, Shape };

class Control {
public:
    // `index` is the place in a control array, or -1 for a control of its own.
    Control(ControlKind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    int index() const { return m_index; }
    // "Picture1(3)" in an array, "Label2" otherwise.
    std::string DisplayName() const;

    // In the form's client area.
    const Rect& bounds() const { return m_bounds; }
    void SetBounds(const Rect& bounds);
    void MoveTo(int left, int top);
    bool visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    virtual void Paint(Surface& surface) const = 0;

protected:
    // Something that shows changed: the form draws itself again.
    void Changed();

private:
    friend class Form;

    ControlKind m_kind;
    std::string m_name;
    int m_index;
    Rect m_bounds;
    bool m_visible = true;
    bool m_enabled = true;
    Form* m_form = nullptr;
};

}  // namespace quibbo
