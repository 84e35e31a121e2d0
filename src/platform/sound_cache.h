#pragma once
// Decoded sounds, one per file, shared by every player of that file: a screen
// whose objects share an effect decodes it once. Sounds longer than the
// streaming limit are not decoded here; their players stream them.
//
// Clips stay cached after their last player lets go, up to a budget of PCM
// bytes, so that an object switching between its states does not decode the
// same files again and again; the least recently used go first.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio_clip.h"

namespace quibbo {

class SoundCache {
public:
    struct Options {
        double streamAboveSeconds = 15.0;
        std::size_t budgetBytes = 64u << 20;
    };
    struct Result {
        std::shared_ptr<const AudioClip> clip;
        std::string error;  // why the file cannot be played, when there is no clip
    };
    struct Stats {
        std::size_t clips = 0;          // files held
        std::size_t streamedClips = 0;  // of which streamed
        std::size_t pcmBytes = 0;       // decoded sound held
        int decodes = 0;                // files opened by the decoder so far
    };

    SoundCache() : SoundCache(Options{}) {}
    explicit SoundCache(Options options) : m_options(options) {}

    // The clip of a file on the host. Failures are not cached: a file mended
    // while the game runs plays next time.
    Result Load(const std::string& hostPath);

    Stats GetStats() const;
    const Options& options() const { return m_options; }
    void Clear();

private:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        std::list<std::string>::iterator recent;
    };

    Result Decode(const std::string& hostPath);
    void Trim();

    Options m_options;
    std::unordered_map<std::string, Entry> m_entries;
    std::list<std::string> m_recent;  // most recently used first
    std::size_t m_pcmBytes = 0;
    int m_decodes = 0;
};

}  // namespace quibbo
