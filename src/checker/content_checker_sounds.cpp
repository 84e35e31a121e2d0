// The walk's sound checks: every sound file the title plays decodes.

#include <filesystem>
#include <map>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "checker/content_checker_walk.h"
#include "content/text_files.h"
#include "flow/game_logic_layer.h"
#include "object/game_object.h"
#include "object/global_sound_states.h"
#include "object/sound_file.h"
#include "platform/audio_decoder.h"

namespace quibbo {
namespace {

constexpr std::string_view kGlobalSoundWord = "globalsound_";

// Why the decoder cannot read the file at `host` to its end, or nothing.
std::optional<std::string> DecodeFault(const std::filesystem::path& host) {
    auto opened = AudioDecoder::Open(host.string());
    if (!opened.decoder) {
        return opened.error;
    }
    if (opened.decoder->ReadToEnd().empty()) {
        return "it holds no sound";
    }
    if (const int damaged = opened.decoder->DamagedPackets(); damaged > 0) {
        return std::to_string(damaged) + " of its packets are damaged";
    }
    return std::nullopt;
}

// Decoding is most of a check's time. A file unchanged since it was last
// decoded in this process keeps its verdict (a file shared by many objects,
// or a checker run again after every save of a text file).
std::optional<std::string> FindSoundFault(const std::string& fullPath) {
    struct Verdict {
        std::uintmax_t size;
        std::filesystem::file_time_type written;
        std::optional<std::string> fault;
    };
    static std::map<std::string, Verdict> verdicts;
    const auto host = Files().HostPathForReading(fullPath);
    if (!host) {
        return "there is no such file";
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*host, error);
    const auto written = std::filesystem::last_write_time(*host, error);
    if (error) {
        return DecodeFault(*host);
    }
    const auto known = verdicts.find(host->string());
    if (known != verdicts.end() && known->second.size == size && known->second.written == written) {
        return known->second.fault;
    }
    return verdicts.insert_or_assign(host->string(), Verdict{size, written, DecodeFault(*host)})
        .first->second.fault;
}

}  // namespace

void TitleWalk::CheckSoundFile(const std::string& fullPath, const ContentPlace& where) {
    if (const auto fault = FindSoundFault(fullPath)) {
        m_findings.Add(
            where, "the sound " + m_findings.TitlePath(fullPath) + " cannot be decoded: " + *fault);
    }
}

void TitleWalk::CheckObjectSounds(const std::string& soundPath, GameObject& plain) {
    if (EqualsNoCase(soundPath, "nothing") || !FileExists(g_strAppPath + soundPath)) {
        return;
    }
    ForEachSoundRecord(g_strAppPath + soundPath, [&](const SoundRecord& record) {
        // A global sound is checked once, at its record in the registry.
        if (ContainsNoCase(record.lines[0], kGlobalSoundWord) ||
            ContainsNoCase(record.lines[1], kGlobalSoundWord)) {
            return;
        }
        const auto state = plain.SoundStates().Get(record.lines[0]);
        if (state && state->FileFound()) {
            CheckSoundFile(state->Sound(), m_findings.Place(record.file, record.firstLine + 1));
        }
    });
}

void TitleWalk::CheckGlobalSounds() {
    const std::string registry = g_strAppPath + kGlobalSoundsFile;
    if (FileExists(registry)) {
        ForEachSoundRecord(registry, [&](const SoundRecord& record) {
            const auto state = FindGlobalSoundState(record.lines[0]);
            if (state && state->FileFound()) {
                CheckSoundFile(state->Sound(), m_findings.Place(record.file, record.firstLine + 1));
            }
        });
    }
    const std::string music = g_strAppPath + GameLogicLayer::kMusicFile;
    if (FileExists(music)) {
        CheckSoundFile(music, m_findings.Place(music));
    } else {
        m_findings.Add(m_findings.Place(music),
                       "the background music is missing: the game plays this file all along");
    }
}

}  // namespace quibbo
