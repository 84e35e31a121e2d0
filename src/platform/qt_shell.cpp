/*
 * Implements the shell service on Qt. Message boxes and the file dialog open over the optional
 * parent window, and URLs go to the desktop's handler. The single-copy check uses a lock file that
 * this object holds. Engine strings are Latin-1 and are converted at each boundary; only the
 * chosen file path goes back through toStdString, which yields UTF-8.
 */
#include "platform/qt_shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace quibbo {
namespace {

// Content text is 8-bit Western; Qt wants Unicode.
QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::StandardButtons StandardButtonsOf(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::Ok:
            return QMessageBox::Ok;
        case MessageBoxButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageBoxButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageBoxButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::None:
            return QMessageBox::NoIcon;
        case MessageBoxIcon::Critical:
            return QMessageBox::Critical;
        case MessageBoxIcon::Question:
            return QMessageBox::Question;
        case MessageBoxIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageBoxIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtShell::QtShell() = default;
QtShell::~QtShell() = default;

MessageBoxResult QtShell::ShowMessageBox(const std::string& text, const std::string& title,
                                         MessageBoxButtons buttons, MessageBoxIcon icon) {
    // exec blocks in a nested event loop until the box is answered.
    QMessageBox box(IconOf(icon), FromLatin1(title), FromLatin1(text), StandardButtonsOf(buttons),
                    m_parent);
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return MessageBoxResult::Cancel;
        case QMessageBox::Yes:
            return MessageBoxResult::Yes;
        case QMessageBox::No:
            return MessageBoxResult::No;
        // Ok and any other answer arrive here; a Yes/No box has no Ok button, so the answer reads
        // as No.
        default:
            return buttons == MessageBoxButtons::YesNo ? MessageBoxResult::No
                                                       : MessageBoxResult::Ok;
    }
}

void QtShell::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(FromLatin1(url)));
}

void QtShell::Beep() {
    QApplication::beep();
}

OsVersion QtShell::GetOsVersion() {
    // The kernel's version; every system this program builds on is supported.
    const QStringList parts = QSysInfo::kernelVersion().split('.');
    OsVersion version;
    // QStringList::value gives an empty string past the end, and toInt gives 0 for text that is
    // not a number. For example, "5.15.0-91" yields 5.15, and a missing or non-numeric part
    // becomes 0.
    version.major = parts.value(0).toInt();
    version.minor = parts.value(1).toInt();
    return version;
}

bool QtShell::ClaimSingleInstance(const std::string& key) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    // The key is part of the file name, so different keys claim separately. The lock lasts as long
    // as m_instanceLock holds this QLockFile.
    m_instanceLock = std::make_unique<QLockFile>(folder + "/quibbo-" + FromLatin1(key) + ".lock");
    m_instanceLock->setStaleLockTime(0);  // a crashed copy's lock is taken over
    // A wait of 0 makes tryLock return at once; false means another copy holds the lock.
    return m_instanceLock->tryLock(0);
}

std::optional<std::string> QtShell::OpenFileDialog(const OpenFileRequest& request) {
    const QString chosen = QFileDialog::getOpenFileName(
        m_parent, FromLatin1(request.title), FromLatin1(request.startFolder),
        FromLatin1(request.filter));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}

}  // namespace quibbo
