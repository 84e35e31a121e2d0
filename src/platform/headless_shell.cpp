/*
 * Answers shell calls without a desktop by consuming queued answers and appending each call to a
 * record. A listener can follow the record as it grows. Message boxes turn the pressed caption
 * back into a result.
 */
#include "platform/headless_shell.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "base/vb_text.h"

namespace quibbo {
namespace {

// Captions are matched without regard to case; a caption matching none of the four results gives
// Ok.
MessageBoxResult ResultOfCaption(const std::string& caption) {
    for (auto result : {MessageBoxResult::Ok, MessageBoxResult::Cancel, MessageBoxResult::Yes,
                        MessageBoxResult::No}) {
        if (EqualsNoCase(caption, ResultCaption(result))) {
            return result;
        }
    }
    return MessageBoxResult::Ok;
}

}  // namespace

MessageBoxResult HeadlessShell::ShowMessageBox(const std::string& text, const std::string& title,
                                               MessageBoxButtons buttons, MessageBoxIcon) {
    const auto captions = ButtonCaptions(buttons);
    // The first button is pressed when nothing is queued, or when the queued caption is not
    // offered.
    std::string pressed = captions.front();
    if (!m_answers.empty()) {
        // Each queued answer is used up by one message box, even when it matches no button.
        std::string wanted = std::move(m_answers.front());
        m_answers.pop_front();
        const auto offered = std::find_if(captions.begin(), captions.end(),
                                          [&](const auto& c) { return EqualsNoCase(c, wanted); });
        if (offered != captions.end()) {
            pressed = *offered;
        } else {
            ReportProblem("the message box \"" + title + "\" has no button \"" + wanted +
                          "\"; pressing \"" + pressed + "\"");
        }
    }
    Record({ShellCall::Kind::MessageBox, title, text, pressed});
    return ResultOfCaption(pressed);
}

void HeadlessShell::OpenUrl(const std::string& url) {
    Record({ShellCall::Kind::OpenUrl, "", url, ""});
}

void HeadlessShell::Beep() {
    Record({ShellCall::Kind::Beep, "", "", ""});
}

bool HeadlessShell::ClaimSingleInstance(const std::string&) {
    return !m_otherInstanceRunning;
}

std::optional<std::string> HeadlessShell::OpenFileDialog(const OpenFileRequest& request) {
    std::optional<std::string> chosen;
    if (!m_openFiles.empty()) {
        // A queued empty path means cancel: the entry is still used up, but nothing is chosen.
        if (!m_openFiles.front().empty()) {
            chosen = m_openFiles.front();
        }
        m_openFiles.pop_front();
    }
    // The record's answer is "open" for a chosen file and empty for a cancelled dialog.
    Record({ShellCall::Kind::OpenFileDialog, request.title, chosen.value_or(""),
            chosen ? "open" : ""});
    return chosen;
}

void HeadlessShell::Record(ShellCall call) {
    m_calls.push_back(call);
    if (m_listener) {
        // The listener is given the stored element, so it sees exactly what Calls() will hold.
        m_listener(m_calls.back());
    }
}

}  // namespace quibbo
