#pragma once
// The event log: named channels, each a plain text file in the install folder
// (the player's copy of it) with a severity threshold. A line is written when
// its severity does not exceed its channel's threshold. Channel names are
// compared without regard to case. Files are written whole, atomically, at
// every entry, so a crash never leaves half a line.

#include <map>
#include <memory>
#include <string>

#include "base/vb_math.h"
#include "base/vb_text.h"

namespace quibbo {

class TestingObject {
public:
    // Makes the file `eventFile` in the install folder anew, empty, and registers
    // it with the threshold under `EventID`. `eventWindow` is a text box's text
    // that would take the entries with window output on (null: none).
    void Initialize(const std::string& EventID, const std::string& eventFile,
                    std::string* eventWindow, Int16 severityThreshold);
    // As Initialize without a window; the file begins "Initializing the Event Log".
    void RegisterNewEventFile(const std::string& EventID, const std::string& fileName,
                              Int16 severityThreshold);
    // Writes the message as one line to the channel's file when the channel's
    // threshold is at least `severity`. An unknown channel is reported once and
    // written nowhere.
    void LogEvent(const std::string& message, Int16 severity, const std::string& EventID);

    // The event log writes to files and not to windows.
    void SetOutputs(bool toFiles, bool toWindows) {
        m_fileOutput = toFiles;
        m_windowOutput = toWindows;
    }

private:
    struct Channel {
        std::string path;     // content path of the file
        std::string content;  // what the file holds
        Int16 threshold = 0;
        std::string* window = nullptr;
    };

    void Register(const std::string& EventID, const std::string& fileName, Int16 threshold,
                  std::string* window, const std::string& firstLine);

    std::map<std::string, Channel, LessNoCase> m_channels;
    bool m_fileOutput = true;
    bool m_windowOutput = false;
};

// The program's one event log, made at start-up and dropped at shutdown.
extern std::unique_ptr<TestingObject> g_EventLog;

}  // namespace quibbo
