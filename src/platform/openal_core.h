#pragma once
// The OpenAL device and context, and the thread that keeps every voice's queue
// of buffers topped up, so that music streams on while the game's own thread
// is busy loading a screen. Voices share it, and it lives until the last one
// goes. Only the audio platform includes this header.

#include <AL/al.h>
#include <AL/alc.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quibbo {

class OpenAlVoice;

class OpenAlCore {
public:
    // Nothing when no device opens; `why` then says so.
    static std::shared_ptr<OpenAlCore> Open(std::string& why);
    ~OpenAlCore();
    OpenAlCore(const OpenAlCore&) = delete;
    OpenAlCore& operator=(const OpenAlCore&) = delete;

    // Every OpenAL call and every voice's playing state are guarded by this.
    std::mutex& mutex() { return m_mutex; }
    // Notified when a voice reaches the end of its sound.
    std::condition_variable& endReached() { return m_endReached; }

    // Both with the mutex held.
    void Register(OpenAlVoice* voice);
    void Unregister(OpenAlVoice* voice);

    bool hasDirectChannels() const { return m_directChannels; }
    const std::string& deviceName() const { return m_deviceName; }
    std::size_t StreamingBytes();

private:
    OpenAlCore(ALCdevice* device, ALCcontext* context);
    void PumpUntilQuit();

    ALCdevice* m_device;
    ALCcontext* m_context;
    bool m_directChannels = false;
    std::string m_deviceName;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_endReached;
    std::vector<OpenAlVoice*> m_voices;
    bool m_quit = false;
    std::thread m_pump;
};

}  // namespace quibbo
