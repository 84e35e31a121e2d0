/*
 * Keeps named event channels, each a file under g_strAppPath with a severity threshold, in a map
 * ordered by LessNoCase so that names match without regard to case. Initialize and
 * RegisterNewEventFile both go through Register, which writes the channel's file with its first
 * line and then stores the channel. LogEvent appends to the kept content and writes the whole file
 * again, or, with file output off and window output on, puts the line before the window's text.
 */
#include "base/testing_object.h"

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"

namespace quibbo {

std::unique_ptr<TestingObject> g_EventLog;

void TestingObject::Initialize(const std::string& EventID, const std::string& eventFile,
                               std::string* eventWindow, Int16 severityThreshold) {
    // An empty first line, so the file is written with no content.
    Register(EventID, eventFile, severityThreshold, eventWindow, "");
}

void TestingObject::RegisterNewEventFile(const std::string& EventID, const std::string& fileName,
                                         Int16 severityThreshold) {
    Register(EventID, fileName, severityThreshold, nullptr, "Initializing the Event Log\r\n");
}

void TestingObject::Register(const std::string& EventID, const std::string& fileName,
                             Int16 threshold, std::string* window, const std::string& firstLine) {
    Channel channel;
    channel.path = g_strAppPath + "\\" + fileName;
    channel.content = firstLine;
    channel.threshold = threshold;
    channel.window = window;
    Files().WriteFile(channel.path, channel.content);
    // Registering an EventID again, in any case, replaces the old channel and its kept content;
    // the file has already been written anew above.
    m_channels[EventID] = std::move(channel);
}

void TestingObject::LogEvent(const std::string& message, Int16 severity,
                             const std::string& EventID) {
    const auto found = m_channels.find(EventID);
    if (found == m_channels.end()) {
        ReportProblemOnce("event channel " + EventID,
                          "the event log has no channel \"" + EventID + "\"; the entry is dropped");
        return;
    }
    Channel& channel = found->second;
    // Lower numbers pass: with threshold 2, severities 0 to 2 are logged and 3 is dropped.
    if (severity > channel.threshold) {
        return;
    }
    if (m_fileOutput) {
        channel.content += message + "\r\n";
        Files().WriteFile(channel.path, channel.content);
    } else if (m_windowOutput && channel.window != nullptr) {
        *channel.window = message + "\r\n" + *channel.window;
    }
}

}  // namespace quibbo
