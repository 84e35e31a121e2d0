// The walk's sound checks: every sound file the title plays decodes.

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

// Why the decoder cannot read the file to its end, or nothing.
std::optional<std::string> FindSoundFault(const std::string& fullPath) {
    const auto host = Files().HostPathForReading(fullPath);
    if (!host) {
        return "there is no such file";
    }
    auto opened = AudioDecoder::Open(host->string());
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

}  // namespace

void TitleWalk::CheckSoundFile(const std::string& fullPath, const ContentPlace& where) {
    const std::string relative = m_findings.Relative(fullPath);
    auto [entry, fresh] = m_decoded.try_emplace(FoldCase(relative));
    if (fresh) {
        entry->second = FindSoundFault(fullPath);
    }
    if (entry->second) {
        m_findings.Add(where, "the sound " + relative + " cannot be decoded: " + *entry->second);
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
