#pragma once
// What the engine asks of the desktop: message boxes, the web browser and mail
// client, the beep, the system's version, one running copy, the open-file dialog.

#include <optional>
#include <string>
#include <vector>

namespace quibbo {

enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageBoxIcon { None, Critical, Question, Exclamation, Information };
enum class MessageBoxResult { Ok, Cancel, Yes, No };

struct OsVersion {
    int major = 0;
    int minor = 0;
};

struct OpenFileRequest {
    std::string title;
    std::string filter;  // "Pictures (*.bmp *.jpg)" style; empty for every file
    std::string startFolder;
};

// The captions of a button set, first (the default) first.
std::vector<std::string> ButtonCaptions(MessageBoxButtons buttons);
std::string ResultCaption(MessageBoxResult result);

class ShellService {
public:
    virtual ~ShellService() = default;

    // Text may hold several lines separated by "\n".
    virtual MessageBoxResult ShowMessageBox(const std::string& text, const std::string& title,
                                            MessageBoxButtons buttons,
                                            MessageBoxIcon icon = MessageBoxIcon::None) = 0;
    // A web address or a "mailto:" link, handed to the desktop.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Beep() = 0;
    virtual OsVersion GetOsVersion() = 0;
    // True when this is the only running copy for the key; the claim lasts until exit.
    virtual bool ClaimSingleInstance(const std::string& key) = 0;
    // The chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) = 0;
};

}  // namespace quibbo
