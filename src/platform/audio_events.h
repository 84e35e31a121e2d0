#pragma once
// Where players tell of every sound they start and of every stop of a sound
// still to be heard, whoever asked (objects that are off included). A sound
// that runs to its end is not told. The replay harness writes its trace from here.

#include <functional>
#include <memory>
#include <string>

namespace quibbo {

struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind;
    std::string path;  // the file as its player was given it
};

using AudioListener = std::function<void(const AudioEvent&)>;

// Shared by an audio service and every voice it made, so a voice that outlives
// its service (a global sound at exit) still has somewhere to tell.
class AudioEvents {
public:
    void SetListener(AudioListener listener) { m_listener = std::move(listener); }
    void Tell(AudioEvent::Kind kind, const std::string& path) const {
        if (m_listener) {
            m_listener(AudioEvent{kind, path});
        }
    }

private:
    AudioListener m_listener;
};

}  // namespace quibbo
