#pragma once
// A title folder with sound files made on the spot (tones encoded with the
// engine's own writer), the silent audio device, and a record of every sound
// started and stopped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/global_variables.h"
#include "platform/audio_file_writer.h"
#include "support/file_layer_fixture.h"

namespace quibbo::testing {

class SoundFixture : public FileLayerFixture {
protected:
    void SetUp() override {
        FileLayerFixture::SetUp();
        m_savedAppPath = g_strAppPath;
        g_strAppPath = Files().AppPath();
        platform.audio().SetListener([this](const AudioEvent& event) {
            events.push_back((event.kind == AudioEvent::Kind::Play ? "play " : "stop ") +
                             event.path);
        });
    }
    void TearDown() override {
        platform.audio().SetListener(nullptr);
        g_strAppPath = m_savedAppPath;
        FileLayerFixture::TearDown();
    }

    // Writes a tone into the install folder; `relative` uses "/" ("Info/a.wma").
    void WriteTone(const std::string& relative, double seconds,
                   AudioFileKind kind = AudioFileKind::WmaV2, double frequency = 440.0) {
        const auto host = install.path() / relative;
        std::filesystem::create_directories(host.parent_path());
        std::string error;
        ASSERT_TRUE(WriteAudioFile(host.string(), MakeTone(seconds, frequency), kind, error))
            << error;
    }

    // A content path with the install folder in front, as objects hand it to players.
    static std::string Full(const std::string& contentPath) { return g_strAppPath + contentPath; }

    // Moves the virtual clock; sounds on the silent device follow it.
    void Advance(double seconds) {
        platform.clock().Advance(static_cast<std::int64_t>(seconds * 1000.0 + 0.5));
    }

    std::vector<std::string> events;

private:
    std::string m_savedAppPath;
};

}  // namespace quibbo::testing
