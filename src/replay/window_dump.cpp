/*
 * Writes the window list as plain text: one line for each window in the list's order, hidden
 * windows included, and under it one line for each of its controls, indented by two spaces. Each
 * line gives the kind and name, then key=value fields, with booleans written as True or False and
 * the place as x, y, width and height. A caption that is not empty follows " | ", with its line
 * breaks escaped so each entry keeps to one line.
 */
#include "replay/window_dump.h"

#include "widgets/form.h"
#include "widgets/frame_box.h"
#include "widgets/label.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/window_list.h"

namespace quibbo {
namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// For example, a rectangle at left 10 and top 20 that is 30 wide and 40 high gives " x=10 y=20
// w=30 h=40".
std::string Place(const Rect& at) {
    return " x=" + std::to_string(at.left) + " y=" + std::to_string(at.top) +
           " w=" + std::to_string(at.Width()) + " h=" + std::to_string(at.Height());
}

// Carriage returns are dropped and each line feed becomes a backslash and "n", so "A\r\nB" gives "
// | A\nB". An empty result, including a caption of carriage returns only, adds nothing.
std::string Caption(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c != '\r') {
            escaped += c;
        }
    }
    return escaped.empty() ? "" : " | " + escaped;
}

std::string ControlLine(const Control& control) {
    std::string line = "  ";
    std::string fields = std::string(" visible=") + Bool(control.visible()) +
                         " enabled=" + Bool(control.enabled()) + Place(control.bounds());
    std::string caption;
    switch (control.kind()) {
        case ControlKind::Picture:
            line += "picture";
            // A picture that holds an image shows no caption; one without an image shows
            // standInCaption() instead.
            caption = static_cast<const PictureBox&>(control).picture()
                          ? ""
                          : static_cast<const PictureBox&>(control).standInCaption();
            break;
        case ControlKind::Label: {
            const auto& label = static_cast<const Label&>(control);
            line += "label";
            // Labels and options add their own fields after the common visible, enabled and place
            // fields.
            fields += std::string(" underline=") + Bool(label.underline()) +
                      " italic=" + Bool(label.italic());
            caption = label.caption();
            break;
        }
        case ControlKind::Frame:
            line += "frame";
            caption = static_cast<const FrameBox&>(control).caption();
            break;
        case ControlKind::Option: {
            const auto& option = static_cast<const OptionButton&>(control);
            line += "option";
            fields += std::string(" value=") + Bool(option.value());
            caption = option.caption();
            break;
        }
        // Shapes get neither a caption nor extra fields, only the common fields.
        case ControlKind::Shape:
            line += "shape";
            break;
    }
    // For example: "  option NAME visible=True enabled=True x=1 y=2 w=3 h=4 value=False |
    // Caption".
    return line + " " + control.DisplayName() + fields + Caption(caption) + "\n";
}

}  // namespace

std::string DumpWindows(const WindowList& windows) {
    std::string text;
    for (const Form* form : windows.forms()) {
        text += "window " + form->name() + " visible=" + Bool(form->visible()) +
                " enabled=" + Bool(form->enabled()) + " minimized=" + Bool(form->minimized()) +
                Place(form->screenRect()) + Caption(form->caption()) + "\n";
        for (const auto& control : form->controls()) {
            text += ControlLine(*control);
        }
    }
    return text;
}

}  // namespace quibbo
