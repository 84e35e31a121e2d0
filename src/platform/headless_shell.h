#pragma once
// The shell without a desktop: every call is recorded, message boxes are
// answered from a queue of button captions (default: the first button) and the
// open-file dialog from a queue of paths (default: cancel).

#include <deque>
#include <functional>

#include "platform/shell_service.h"

namespace quibbo {

struct ShellCall {
    enum class Kind { MessageBox, OpenUrl, Beep, OpenFileDialog };
    Kind kind;
    std::string title;  // message box title, dialog title
    std::string text;   // message box text, address, chosen path
    std::string answer; // the button pressed, or "" for a cancelled dialog
};

class HeadlessShell final : public ShellService {
public:
    MessageBoxResult ShowMessageBox(const std::string& text, const std::string& title,
                                    MessageBoxButtons buttons, MessageBoxIcon icon) override;
    void OpenUrl(const std::string& url) override;
    void Beep() override;
    OsVersion GetOsVersion() override { return m_osVersion; }
    bool ClaimSingleInstance(const std::string& key) override;
    std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override;

    // The caption of the button to press on the next message box ("Yes", "No"...).
    void QueueAnswer(std::string caption) { m_answers.push_back(std::move(caption)); }
    // What the next open-file dialog returns; an empty path cancels.
    void QueueOpenFile(std::string path) { m_openFiles.push_back(std::move(path)); }
    void SetOsVersion(OsVersion version) { m_osVersion = version; }
    // Pretend another copy already holds this key.
    void SetOtherInstanceRunning(bool running) { m_otherInstanceRunning = running; }
    // Told of every call as it is made (the replay trace listens here).
    void SetListener(std::function<void(const ShellCall&)> listener) {
        m_listener = std::move(listener);
    }

    const std::vector<ShellCall>& Calls() const { return m_calls; }

private:
    void Record(ShellCall call);

    std::deque<std::string> m_answers;
    std::deque<std::string> m_openFiles;
    OsVersion m_osVersion{10, 0};
    bool m_otherInstanceRunning = false;
    std::vector<ShellCall> m_calls;
    std::function<void(const ShellCall&)> m_listener;
};

}  // namespace quibbo
