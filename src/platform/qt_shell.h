#pragma once
// The shell on the desktop, through Qt.

#include <memory>

#include "platform/shell_service.h"

class QLockFile;
class QWidget;

namespace quibbo {

class QtShell final : public ShellService {
public:
    QtShell();
    ~QtShell() override;

    MessageBoxResult ShowMessageBox(const std::string& text, const std::string& title,
                                    MessageBoxButtons buttons, MessageBoxIcon icon) override;
    void OpenUrl(const std::string& url) override;
    void Beep() override;
    OsVersion GetOsVersion() override;
    bool ClaimSingleInstance(const std::string& key) override;
    std::optional<std::string> OpenFileDialog(const OpenFileRequest& request) override;

    // Dialogs are placed over this window when set.
    void SetParentWindow(QWidget* window) { m_parent = window; }

private:
    std::unique_ptr<QLockFile> m_instanceLock;
    QWidget* m_parent = nullptr;
};

}  // namespace quibbo
