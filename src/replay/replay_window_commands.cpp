// The replay commands that drive the windows and dialogs and the event log.

#include <fstream>

#include "base/diagnostics.h"
#include "base/testing_object.h"
#include "base/vb_math.h"
#include "base/vb_text.h"
#include "content/text_files.h"
#include "platform/picture_file.h"
#include "program/program_forms.h"
#include "replay/replay_state.h"
#include "replay/window_dump.h"
#include "widgets/form.h"
#include "widgets/label.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"

namespace quibbo {

// Looks the name up in the program's window list and reports a miss here, so callers only need to
// return false on null.
Form* ReplayRunner::State::WindowNamed(const ReplayCommand& c, const std::string& name) const {
    Form* form = Windows().Find(name);
    if (form == nullptr) {
        Problem(c, "there is no window \"" + name + "\"");
    }
    return form;
}

// A form that refuses input is reported, but its callers still return true, so the script goes on.
// The reason given is the first one that applies: not shown, then minimized, then disabled.
bool ReplayRunner::State::TakesInput(const ReplayCommand& c, const Form& form) const {
    if (form.TakesInput()) {
        return true;
    }
    const char* why = !form.visible() ? "not shown" : form.minimized() ? "minimized" : "disabled";
    Problem(c, form.name() + " is " + why + "; nothing happens");
    return false;
}

// Handles "dialog FORM N" by pressing picture number N. A word that is not a number, or a picture
// the form lacks, is reported against the form. An unknown form was already reported by
// WindowNamed.
bool ReplayRunner::State::DialogPicture(const ReplayCommand& c) {
    Form* form = WindowNamed(c, c.words[0]);
    const auto index = ParseDecimal(c.words[1]);
    PictureBox* picture =
        form != nullptr && index ? form->Picture(static_cast<int>(*index)) : nullptr;
    if (picture == nullptr) {
        if (form != nullptr) {
            Problem(c, form->name() + " has no picture " + c.words[1]);
        }
        return false;
    }
    if (TakesInput(c, *form)) {
        form->PressControl(*picture);
    }
    return true;
}

bool ReplayRunner::State::Choose(const ReplayCommand& c) {
    Form* form = WindowNamed(c, c.words[0]);
    if (form == nullptr) {
        return false;
    }
    // The caption is every word after the form's name joined by single spaces, so runs of spaces
    // in the script collapse to one.
    const std::string caption = JoinFrom(c.words, 1, " ");
    OptionButton* option = form->FindOption(caption);
    if (option == nullptr) {
        Problem(c, form->name() + " has no option \"" + caption + "\"");
        return false;
    }
    if (TakesInput(c, *form)) {
        form->PressControl(*option);
    }
    return true;
}

bool ReplayRunner::State::Hover(const ReplayCommand& c) {
    Form* form = WindowNamed(c, c.words[0]);
    if (form == nullptr) {
        return false;
    }
    // The word "none" clears the hover with a null control. A number picks a picture by its index,
    // and any other word picks a label by its name.
    const std::string& target = c.words[1];
    Control* control = nullptr;
    if (!EqualsNoCase(target, "none")) {
        const auto index = ParseDecimal(target);
        control = index ? static_cast<Control*>(form->Picture(static_cast<int>(*index)))
                        : static_cast<Control*>(form->FindLabel(target));
        if (control == nullptr) {
            Problem(c, form->name() + " has no picture or label \"" + target + "\"");
            return false;
        }
    }
    if (TakesInput(c, *form)) {
        form->HoverControl(control);
    }
    return true;
}

bool ReplayRunner::State::Link(const ReplayCommand& c) {
    Form* form = WindowNamed(c, c.words[0]);
    if (form == nullptr) {
        return false;
    }
    Label* label = form->FindLabel(c.words[1]);
    if (label == nullptr) {
        Problem(c, form->name() + " has no label \"" + c.words[1] + "\"");
        return false;
    }
    // A third word "double", in any case, makes a double click; any other extra words are ignored.
    const bool twice = c.words.size() > 2 && EqualsNoCase(c.words[2], "double");
    if (TakesInput(c, *form)) {
        form->ClickLabel(*label, twice);
    }
    return true;
}

bool ReplayRunner::State::WindowShot(const ReplayCommand& c) {
    Form* form = WindowNamed(c, c.words[0]);
    if (form == nullptr) {
        return false;
    }
    // The file name is every word after the window's name, joined by single spaces and then passed
    // through Resolve.
    const auto file = Resolve(JoinFrom(c.words, 1, " "));
    // The main window shows the game's frame; every other window draws itself.
    if (program.HasForms() && form == &program.forms().mainWindow) {
        return SavePngFile(file, display.Shown());
    }
    return SavePngFile(file, form->Render());
}

bool ReplayRunner::State::WindowDump(const ReplayCommand& c) {
    // The path is the whole rest of the line as written, so it keeps its spaces. The stream's
    // state is checked only after writing, which catches both a file that did not open and a
    // failed write.
    const auto file = Resolve(c.rest);
    std::ofstream out(file, std::ios::binary);
    out << DumpWindows(Windows());
    if (!out) {
        ReportProblem("cannot write the window dump " + file.string());
        return false;
    }
    return true;
}

bool ReplayRunner::State::EventFile(const ReplayCommand& c) {
    // The event log is reached only through g_EventLog, so a null log is reported instead of used.
    if (!g_EventLog) {
        Problem(c, "the event log exists only while the game runs");
        return false;
    }
    // Handles "eventfile A B N": the third word goes through Val and then CInt before it is
    // passed.
    g_EventLog->RegisterNewEventFile(c.words[0], c.words[1], CInt(Val(c.words[2])));
    return true;
}

bool ReplayRunner::State::EventLog(const ReplayCommand& c) {
    if (!g_EventLog) {
        Problem(c, "the event log exists only while the game runs");
        return false;
    }
    // Handles "eventlog A N TEXT...": words[1] becomes the number and words[0] goes last. The text
    // is every word from the third on, joined by spaces, so with exactly two words it is empty.
    g_EventLog->LogEvent(JoinFrom(c.words, 2, " "), CInt(Val(c.words[1])), c.words[0]);
    return true;
}

}  // namespace quibbo
