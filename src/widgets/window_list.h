#pragma once
// Every form of the program, in the order they were made, and who is told when
// a window is shown, hidden or minimised, or the loading bar moves (the replay
// harness writes these to its trace).

#include <string>
#include <string_view>
#include <vector>

namespace quibbo {

class Form;

enum class WindowState { Shown, Hidden, Minimized };

class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void OnWindowState(const Form&, WindowState) {}
    // The loading bar's width in pixels and the percentage label's text.
    virtual void OnProgress(int, const std::string&) {}
};

class WindowList {
public:
    const std::vector<Form*>& forms() const { return m_forms; }
    // Compared without regard to case.
    Form* Find(std::string_view name) const;
    // Draws again every shown form that changed.
    void RefreshAll();

    void SetObserver(WindowObserver* observer) { m_observer = observer; }
    void NotifyState(const Form& form, WindowState state);
    void NotifyProgress(int width, const std::string& text);

private:
    friend class Form;
    void Add(Form* form) { m_forms.push_back(form); }
    void Remove(Form* form);

    std::vector<Form*> m_forms;
    WindowObserver* m_observer = nullptr;
};

WindowList& Windows();

const char* WindowStateName(WindowState state);

}  // namespace quibbo
