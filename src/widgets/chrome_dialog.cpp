/*
 * Builds a dialog form from a DialogSpec: the constructor makes the form, its background and every
 * picture-pair button, and a derived dialog then calls LoadChrome to lay them out. The dialog is
 * the form's handler, so mouse events come back here and turn picture numbers into caption actions
 * or ButtonDown, keeping links and hover pictures in step.
 */
#include "widgets/chrome_dialog.h"

#include "base/diagnostics.h"
#include "platform/platform.h"
#include "widgets/dialog_chrome.h"
#include "widgets/dialog_pictures.h"
#include "widgets/frame_box.h"
#include "widgets/label.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"

namespace quibbo {
namespace {

constexpr int kCaptionButtonSize = 32;
constexpr ColorRef kDialogText = RGB(40, 30, 70);

// Comma-separated names for the problem report, e.g. {"background", "close_over"} gives
// "background, close_over".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

}  // namespace

FontSpec DialogFont(double points, bool bold) {
    FontSpec font;
    font.points = points;
    font.bold = bold;
    return font;
}

ChromeDialog::ChromeDialog(DialogSpec spec)
    : m_spec(std::move(spec)), m_form(m_spec.name, m_spec.caption, m_spec.width, m_spec.height) {
    m_form.SetHandler(this);
    m_form.SetBackColor(RGB(236, 244, 255));
    std::vector<std::string> missing;
    if (auto background = LoadDialogPicture(m_spec.name, "background")) {
        m_form.SetBackground(std::move(background));
    } else {
        missing.push_back("background");
    }
    const char* const captionPictures[] = {"minimize", "help", "close"};
    const char* const captionCaptions[] = {"_", "?", "X"};
    // The caption buttons take the numbers in captionButtons, in minimise, help, close order,
    // ahead of the spec's own buttons.
    for (int i = 0; i < 3; ++i) {
        AddButton({m_spec.captionButtons[i],
                   {0, 0, kCaptionButtonSize, kCaptionButtonSize},
                   captionPictures[i],
                   captionCaptions[i]},
                  missing);
    }
    for (const DialogButton& button : m_spec.buttons) {
        AddButton(button, missing);
    }
    if (!missing.empty()) {
        ReportProblem("the dialog " + m_spec.name + " has no picture " + JoinNames(missing) +
                      " in \\Info\\Dialogs; plain buttons stand in");
    }
}

// The derived dialog is already destroyed when this runs, while m_form lives on until after it, so
// the form must stop calling back into this handler.
ChromeDialog::~ChromeDialog() {
    m_form.SetHandler(nullptr);
}

// Two picture boxes per button, both at the same place: the normal one at index and its twin at
// index + 1 with "_over" added; index 9 named "ok" gives Picture1(9) from ok.bmp and Picture1(10)
// from ok_over.bmp.
void ChromeDialog::AddButton(const DialogButton& button, std::vector<std::string>& missing) {
    for (int twin = 0; twin < 2; ++twin) {
        const std::string picture = button.picture + (twin == 0 ? "" : "_over");
        auto& control = m_form.Add<PictureBox>(kPictureArray, button.index + twin);
        control.SetBounds(button.place);
        if (auto loaded = LoadDialogPicture(m_spec.name, picture)) {
            control.SetPicture(std::move(loaded));
        } else {
            control.SetStandIn(button.caption, twin == 1);
            missing.push_back(picture);
        }
    }
}

// Caption buttons are placed before pairing so that their twins, which fall in the paired range
// with the default numbers, follow the moved normal pictures.
void ChromeDialog::LoadChrome() {
    const auto& [left, middle, right] = m_spec.captionButtons;
    PlaceCaptionButtons(m_form, left, middle, right);
    PairPictureButtons(m_form, m_spec.firstPicture, m_spec.lastPicture);
    ShowHover(-1);
    LoadBorders(m_form);
}

void ChromeDialog::ShowHover(int index) {
    quibbo::ShowHover(m_form, m_spec.firstPicture, m_spec.lastPicture, index);
}

Label& ChromeDialog::AddLabel(std::string name, const Rect& place, std::string caption,
                              FontSpec font) {
    auto& label = m_form.Add<Label>(std::move(name));
    label.SetBounds(place);
    label.SetCaption(std::move(caption));
    label.SetFont(std::move(font));
    label.SetForeColor(kDialogText);
    return label;
}

FrameBox& ChromeDialog::AddFrame(std::string name, const Rect& place, std::string caption) {
    auto& frame = m_form.Add<FrameBox>(std::move(name));
    frame.SetBounds(place);
    frame.SetCaption(std::move(caption));
    frame.SetFont(DialogFont(10, true));
    frame.SetColors(RGB(255, 255, 255), RGB(120, 140, 190), kDialogText);
    return frame;
}

OptionButton& ChromeDialog::AddOption(std::string name, int index, FrameBox& frame,
                                      const Rect& place, std::string caption) {
    auto& option = m_form.Add<OptionButton>(std::move(name), index, &frame);
    option.SetBounds(place);
    option.SetCaption(std::move(caption));
    option.SetFont(DialogFont(10));
    option.SetForeColor(kDialogText);
    return option;
}

void ChromeDialog::AddLink(Label& label) {
    m_links.push_back(&label);
}

void ChromeDialog::HighlightLink(const Label* link) {
    for (Label* label : m_links) {
        label->SetUnderline(label == link);
        label->SetItalic(label == link);
    }
}

// An even number is a highlighted twin and stands for the odd one below it: with the default {3,
// 5, 7}, a press on Picture1(8) gives 7 and closes the dialog.
void ChromeDialog::PictureMouseDown(int index) {
    // Both pictures of a pair act as one button.
    const int button = index % 2 != 0 ? index : index - 1;
    const auto& [minimize, help, close] = m_spec.captionButtons;
    if (button == minimize) {
        m_form.Minimize();
    } else if (button == help) {
        Platform().shell().Beep();
    } else if (button == close) {
        CloseButton();
    } else {
        ButtonDown(button);
    }
}

// A label never added with AddLink leaves the current highlight as it is.
void ChromeDialog::LabelMouseMove(Label& label) {
    for (Label* link : m_links) {
        if (link == &label) {
            HighlightLink(link);
        }
    }
}

// The mouse on the bare form clears every link and puts every button back to its normal picture.
void ChromeDialog::FormMouseMove() {
    HighlightLink(nullptr);
    ShowHover(-1);
}

}  // namespace quibbo
