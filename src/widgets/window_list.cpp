/*
 * Keeps the program's forms in the order Form adds them, finds a form by name regardless of case,
 * and redraws every form. It forwards window-state and progress changes to one optional observer.
 * Windows() returns a single list that is made on first use.
 */
#include "widgets/window_list.h"

#include <algorithm>

#include "base/vb_text.h"
#include "widgets/form.h"

namespace quibbo {

Form* WindowList::Find(std::string_view name) const {
    const auto found = std::find_if(m_forms.begin(), m_forms.end(), [&](const Form* form) {
        return EqualsNoCase(form->name(), name);
    });
    // The first matching form wins; null when no name matches.
    return found == m_forms.end() ? nullptr : *found;
}

void WindowList::RefreshAll() {
    for (Form* form : m_forms) {
        form->Refresh();
    }
}

void WindowList::NotifyState(const Form& form, WindowState state) {
    if (m_observer != nullptr) {
        m_observer->OnWindowState(form, state);
    }
}

void WindowList::NotifyProgress(int width, const std::string& text) {
    if (m_observer != nullptr) {
        m_observer->OnProgress(width, text);
    }
}

void WindowList::Remove(Form* form) {
    // Erase-remove drops every entry equal to the pointer; a form not in the list leaves it
    // unchanged.
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
}

WindowList& Windows() {
    static WindowList list;
    return list;
}

const char* WindowStateName(WindowState state) {
    switch (state) {
        case WindowState::Shown:
            return "shown";
        case WindowState::Hidden:
            return "hidden";
        case WindowState::Minimized:
            return "minimized";
    }
    // Reached only for a value outside the enum, which then reads as shown.
    return "shown";
}

}  // namespace quibbo
