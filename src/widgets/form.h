#pragma once
// A form: one window of the program's own drawing, with its controls. It keeps
// its place on the screen and whether it is shown, enabled or minimised, draws
// its client area on a picture of its own (background, controls in order, and
// the bevelled border in front of all when it has one), hands that picture to
// its desktop window, and sorts the window's mouse events out by control for
// its handler. Every form is in the window list while it exists.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/color_ref.h"
#include "gfx/rect.h"
#include "gfx/surface.h"
#include "platform/form_window.h"
#include "widgets/control.h"

namespace quibbo {

class FormHandler;
class Label;
class OptionButton;
class PictureBox;

// The picture control array every dialog's buttons are made of.
inline constexpr const char* kPictureArray = "Picture1";

enum class FormWindowKind {
    Desktop,   // a window of the window service
    External,  // shown by someone else (the main game window): only remembered
};

class Form {
public:
    Form(std::string name, std::string caption, int width, int height,
         WindowLook look = WindowLook::Dialog, FormWindowKind kind = FormWindowKind::Desktop);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }

    // The client area on the screen.
    const Rect& screenRect() const { return m_screenRect; }
    int width() const { return m_screenRect.Width(); }
    int height() const { return m_screenRect.Height(); }
    void MoveTo(int left, int top);
    void Resize(int width, int height);
    void CenterOnScreen();
    // Left edge at the other form's right edge, tops level.
    void PlaceBeside(const Form& other);

    bool visible() const { return m_visible; }
    bool enabled() const { return m_enabled; }
    bool minimized() const { return m_minimized; }
    void Show();
    void Hide();
    void Minimize();
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    void SetBackColor(ColorRef color);
    // Drawn at the top-left corner over the background colour (null: none).
    void SetBackground(std::shared_ptr<const Surface> picture);
    void SetBorders(bool borders);

    // The form owns the control; it goes on top of the others.
    template <class C, class... Args>
    C& Add(Args&&... args) {
        auto control = std::make_unique<C>(std::forward<Args>(args)...);
        C& added = *control;
        Adopt(std::move(control));
        return added;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    Control* Find(std::string_view name, int index = -1) const;
    PictureBox* Picture(int index) const;
    Label* FindLabel(std::string_view name) const;
    // The option with this caption (compared without regard to case).
    OptionButton* FindOption(std::string_view caption) const;
    void BringToFront(Control& control);

    void SetHandler(FormHandler* handler) { m_handler = handler; }

    // The window's mouse, in client pixels (the screen point moves a dragged window).
    void HandleMouse(const WindowMouseEvent& event);
    // The same events by control, as the replay harness gives them.
    void PressControl(Control& control);
    void HoverControl(Control* control);  // null: the form's background
    void ClickLabel(Label& label, bool twice);
    // Chooses the option and clears the others of its frame.
    void ChooseOption(OptionButton& option);
    // As when the desktop closes the window.
    void Unload();
    // Whether input reaches the form now.
    bool TakesInput() const { return m_visible && m_enabled && !m_minimized; }

    // The client area as drawn now.
    const Surface& Render();
    // Something that shows changed.
    void Changed() { m_changed = true; }
    // Draws and presents the client area if something changed while it is shown.
    void Refresh();

    FormWindow& window() { return *m_window; }

private:
    void Adopt(std::unique_ptr<Control> control);
    Control* ControlAt(Point point) const;
    void DrawBorders(Surface& surface) const;
    void SetState(bool visible, bool minimized);
    void AfterInput();

    std::string m_name;
    std::string m_caption;
    Rect m_screenRect;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_minimized = false;
    ColorRef m_backColor = RGB(212, 208, 200);
    std::shared_ptr<const Surface> m_background;
    bool m_borders = false;
    std::vector<std::unique_ptr<Control>> m_controls;
    FormHandler* m_handler = nullptr;
    std::unique_ptr<FormWindow> m_window;
    Surface m_picture;
    bool m_changed = true;
    Control* m_pressed = nullptr;  // the control a mouse button went down on
    bool m_dragging = false;       // the form follows the mouse
    Point m_dragOffset;            // the mouse's screen point less the form's corner
};

}  // namespace quibbo
