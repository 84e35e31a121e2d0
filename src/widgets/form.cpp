/*
 * Runs one self-drawn window: the form keeps its screen rectangle and shown/minimised state, owns
 * its controls in drawing order, and renders them onto its picture for the window to present.
 * HandleMouse finds the topmost control under the pointer for the handler; after each handled
 * event every registered window refreshes, and Refresh redraws only when Changed was called while
 * visible.
 */
#include "widgets/form.h"

#include <algorithm>
#include <utility>

#include "base/vb_text.h"
#include "platform/headless_windows.h"
#include "platform/platform.h"
#include "widgets/form_handler.h"
#include "widgets/label.h"
#include "widgets/option_button.h"
#include "widgets/paint.h"
#include "widgets/picture_box.h"
#include "widgets/window_list.h"

namespace quibbo {
namespace {

// The bevel, lines 0 to 3 from the outside in.
constexpr ColorRef kLightEdge[4] = {RGB(192, 192, 192), RGB(192, 192, 192), RGB(192, 192, 192),
                                    RGB(224, 224, 224)};
// Both tables are indexed by bevel line from the outside in: light on the top and left edges, dark
// on the bottom and right.
constexpr ColorRef kDarkEdge[4] = {RGB(64, 64, 64), RGB(64, 64, 64), RGB(64, 64, 64),
                                   RGB(128, 128, 128)};

// An External form gets a headless window, so geometry, presenting and listeners still have
// somewhere to go.
std::unique_ptr<FormWindow> MakeWindow(const std::string& caption, WindowLook look,
                                       FormWindowKind kind) {
    if (kind == FormWindowKind::External) {
        return std::make_unique<HeadlessFormWindow>();
    }
    return Platform().windows().CreateFormWindow(caption, look);
}

}  // namespace

// MakeWindow reads m_caption, which is declared, and so initialised, before m_window.
Form::Form(std::string name, std::string caption, int width, int height, WindowLook look,
           FormWindowKind kind)
    : m_name(std::move(name)),
      m_caption(std::move(caption)),
      m_screenRect{0, 0, width, height},
      m_window(MakeWindow(m_caption, look, kind)),
      m_picture(width, height) {
    m_window->SetGeometry(m_screenRect);
    m_window->SetMouseListener([this](const WindowMouseEvent& event) { HandleMouse(event); });
    m_window->SetCloseListener([this] { Unload(); });
    // When the desktop restores a minimised window, the form becomes shown again and keeps its
    // visible flag.
    m_window->SetRestoreListener([this] {
        if (m_minimized) {
            SetState(m_visible, false);
        }
    });
    Windows().Add(this);
}

Form::~Form() {
    Windows().Remove(this);
}

void Form::MoveTo(int left, int top) {
    m_screenRect = {left, top, left + width(), top + height()};
    m_window->SetGeometry(m_screenRect);
}

// The picture is replaced by a blank one of the new size, so the form is marked changed to be
// drawn again.
void Form::Resize(int newWidth, int newHeight) {
    m_screenRect.right = m_screenRect.left + newWidth;
    m_screenRect.bottom = m_screenRect.top + newHeight;
    m_picture = Surface(newWidth, newHeight);
    m_window->SetGeometry(m_screenRect);
    Changed();
}

// With a screen area of 1024 by 768 and a 400 by 300 form the corner goes to (312, 234).
void Form::CenterOnScreen() {
    const Rect area = Platform().windows().ScreenArea();
    MoveTo(area.left + (area.Width() - width()) / 2, area.top + (area.Height() - height()) / 2);
}

void Form::PlaceBeside(const Form& other) {
    MoveTo(other.screenRect().right, other.screenRect().top);
}

// A minimised form gets past this and is restored. m_visible is set before Refresh, which draws
// nothing for a hidden form, and m_changed forces that draw.
void Form::Show() {
    if (m_visible && !m_minimized) {
        return;
    }
    m_visible = true;
    m_changed = true;
    Refresh();
    m_window->Show();
    SetState(true, false);
}

void Form::Hide() {
    if (!m_visible) {
        return;
    }
    m_window->Hide();
    SetState(false, false);
}

void Form::Minimize() {
    if (!m_visible || m_minimized) {
        return;
    }
    m_window->Minimize();
    SetState(true, true);
}

void Form::SetState(bool visible, bool minimized) {
    m_visible = visible;
    m_minimized = minimized;
    Windows().NotifyState(*this, !visible    ? WindowState::Hidden
                                 : minimized ? WindowState::Minimized
                                             : WindowState::Shown);
}

void Form::SetBackColor(ColorRef color) {
    m_backColor = color;
    Changed();
}

void Form::SetBackground(std::shared_ptr<const Surface> picture) {
    m_background = std::move(picture);
    Changed();
}

void Form::SetBorders(bool borders) {
    m_borders = borders;
    Changed();
}

// The back pointer is set before storing so Changed reaches this form; the new control goes last,
// drawn last and hit first.
void Form::Adopt(std::unique_ptr<Control> control) {
    control->m_form = this;
    m_controls.push_back(std::move(control));
    Changed();
}

// Names match without regard to case and the index exactly, -1 for a control of its own; the first
// match in list order wins.
Control* Form::Find(std::string_view name, int index) const {
    for (const auto& control : m_controls) {
        if (control->index() == index && EqualsNoCase(control->name(), name)) {
            return control.get();
        }
    }
    return nullptr;
}

// A control named Picture1 that is not a picture box gives null, as does no match.
PictureBox* Form::Picture(int index) const {
    Control* control = Find(kPictureArray, index);
    return control != nullptr && control->kind() == ControlKind::Picture
               ? static_cast<PictureBox*>(control)
               : nullptr;
}

// Matches against DisplayName, so a label in an array is asked for with its index, as "Label1(2)".
Label* Form::FindLabel(std::string_view name) const {
    for (const auto& control : m_controls) {
        if (control->kind() == ControlKind::Label && EqualsNoCase(control->DisplayName(), name)) {
            return static_cast<Label*>(control.get());
        }
    }
    return nullptr;
}

OptionButton* Form::FindOption(std::string_view caption) const {
    for (const auto& control : m_controls) {
        if (control->kind() == ControlKind::Option) {
            auto* option = static_cast<OptionButton*>(control.get());
            if (EqualsNoCase(TrimBlanks(option->caption()), TrimBlanks(caption))) {
                return option;
            }
        }
    }
    return nullptr;
}

// The rotate moves the control to the end and keeps the others' order: [A, B, C] with A gives [B,
// C, A].
void Form::BringToFront(Control& control) {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [&](const auto& owned) { return owned.get() == &control; });
    if (found != m_controls.end()) {
        std::rotate(found, found + 1, m_controls.end());
        Changed();
    }
}

// Searches from the end, so the topmost control wins; hidden and disabled controls are passed
// over, and the right and bottom edges lie outside.
Control* Form::ControlAt(Point point) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        const Control& control = **it;
        const Rect& at = control.bounds();
        if (control.visible() && control.enabled() && point.x >= at.left && point.x < at.right &&
            point.y >= at.top && point.y < at.bottom) {
            return it->get();
        }
    }
    return nullptr;
}

void Form::HandleMouse(const WindowMouseEvent& event) {
    // Button-up comes before the input check, so a press and a drag end even if input stopped
    // meanwhile. A label click fires only on release over the label the button went down on.
    if (event.action == WindowMouseAction::Up) {
        Control* pressed = std::exchange(m_pressed, nullptr);
        m_dragging = false;
        if (pressed != nullptr && pressed == ControlAt(event.client) &&
            pressed->kind() == ControlKind::Label) {
            ClickLabel(*static_cast<Label*>(pressed), false);
        }
        return;
    }
    if (!TakesInput()) {
        return;
    }
    Control* control = ControlAt(event.client);
    switch (event.action) {
        case WindowMouseAction::Down:
            m_pressed = control;
            if (control != nullptr) {
                PressControl(*control);
            } else {
                // The body of a borderless window is its handle.
                m_dragging = true;
                // The offset keeps the grabbed point under the mouse while Move events drag the
                // form.
                m_dragOffset = {event.screen.x - m_screenRect.left,
                                event.screen.y - m_screenRect.top};
            }
            break;
        case WindowMouseAction::Move:
            if (m_dragging) {
                MoveTo(event.screen.x - m_dragOffset.x, event.screen.y - m_dragOffset.y);
            } else {
                HoverControl(control);
            }
            break;
        case WindowMouseAction::DoubleClick:
            if (control != nullptr && control->kind() == ControlKind::Label) {
                ClickLabel(*static_cast<Label*>(control), true);
            }
            break;
        case WindowMouseAction::Up:
            break;
    }
}

// Only pictures of the Picture1 array and option buttons reach the handler; an option is chosen
// first, so OptionClick sees it already set.
void Form::PressControl(Control& control) {
    if (!TakesInput() || m_handler == nullptr) {
        return;
    }
    if (control.kind() == ControlKind::Picture && EqualsNoCase(control.name(), kPictureArray)) {
        m_handler->PictureMouseDown(control.index());
    } else if (control.kind() == ControlKind::Option) {
        ChooseOption(static_cast<OptionButton&>(control));
        m_handler->OptionClick(static_cast<OptionButton&>(control));
    }
    AfterInput();
}

// Anything but an arrayed picture or a label, the background included, counts as a move over the
// form.
void Form::HoverControl(Control* control) {
    if (!TakesInput() || m_handler == nullptr) {
        return;
    }
    if (control != nullptr && control->kind() == ControlKind::Picture &&
        EqualsNoCase(control->name(), kPictureArray)) {
        m_handler->PictureMouseMove(control->index());
    } else if (control != nullptr && control->kind() == ControlKind::Label) {
        m_handler->LabelMouseMove(static_cast<Label&>(*control));
    } else {
        m_handler->FormMouseMove();
    }
    AfterInput();
}

void Form::ClickLabel(Label& label, bool twice) {
    if (!TakesInput() || m_handler == nullptr) {
        return;
    }
    twice ? m_handler->LabelDoubleClick(label) : m_handler->LabelClick(label);
    AfterInput();
}

// Options are grouped by frame: each one sharing the chosen one's frame gets false, the chosen one
// true.
void Form::ChooseOption(OptionButton& option) {
    for (const auto& control : m_controls) {
        if (control->kind() == ControlKind::Option) {
            auto& other = static_cast<OptionButton&>(*control);
            if (other.frame() == option.frame()) {
                other.SetValue(&other == &option);
            }
        }
    }
}

void Form::Unload() {
    if (m_handler != nullptr) {
        m_handler->Unload();
    }
    AfterInput();
}

void Form::AfterInput() {
    // A handler may have changed any window; all of them show it at once.
    Windows().RefreshAll();
}

// Draws back colour, then the background at the top-left corner, then visible controls in list
// order so later ones cover earlier ones, and the border last, in front of all.
const Surface& Form::Render() {
    FillRect(m_picture, m_picture.Bounds(), m_backColor);
    if (m_background) {
        m_picture.BltFast(0, 0, *m_background, m_background->Bounds(), DDBLT_WAIT);
    }
    for (const auto& control : m_controls) {
        if (control->visible()) {
            control->Paint(m_picture);
        }
    }
    if (m_borders) {
        DrawBorders(m_picture);
    }
    m_changed = false;
    return m_picture;
}

void Form::DrawBorders(Surface& surface) const {
    const int w = width();
    const int h = height();
    for (int i = 0; i < 4; ++i) {
        DrawLine(surface, {0, i}, {w - i, i}, kLightEdge[i]);
        DrawLine(surface, {i, h - i - 1}, {w, h - i - 1}, kDarkEdge[i]);
        DrawLine(surface, {w - i - 1, i}, {w - i - 1, h - i - 1}, kDarkEdge[i]);
        DrawLine(surface, {i, i}, {i, h - i - 1}, kLightEdge[i]);
    }
}

void Form::Refresh() {
    if (m_changed && m_visible) {
        m_window->Present(Render());
    }
}

}  // namespace quibbo
