/*
 * Owns the OpenAL device and context. It runs a pump thread that tops up each registered voice
 * under one mutex, every 10 ms or when woken. Voices register and unregister themselves while
 * holding that mutex. The destructor stops and joins the thread before it tears down the context
 * and device.
 */
#include "platform/openal_core.h"

#include <algorithm>
#include <chrono>

#include "platform/openal_voice.h"

namespace quibbo {
namespace {

// Each voice queues about 190 ms of sound; topping up every 10 ms leaves a wide margin.
constexpr auto kPumpInterval = std::chrono::milliseconds(10);

}  // namespace

std::shared_ptr<OpenAlCore> OpenAlCore::Open(std::string& why) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        why = "no audio device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // When the context cannot be made current, everything created so far is released before
    // returning.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        why = "the audio device would not take a mixing context";
        return nullptr;
    }
    return std::shared_ptr<OpenAlCore>(new OpenAlCore(device, context));
}

OpenAlCore::OpenAlCore(ALCdevice* device, ALCcontext* context)
    : m_device(device), m_context(context) {
    m_directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    m_deviceName = name ? name : "";
    // m_pump is declared last, so the mutex, voice list and quit flag the thread uses are all
    // constructed before it starts.
    m_pump = std::thread([this] { PumpUntilQuit(); });
}

OpenAlCore::~OpenAlCore() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the pump cannot miss it between its check and its wait.
        m_quit = true;
    }
    m_wake.notify_all();
    // Joined before the context is destroyed, so no pump call reaches a destroyed context.
    m_pump.join();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void OpenAlCore::Register(OpenAlVoice* voice) {
    m_voices.push_back(voice);
}

void OpenAlCore::Unregister(OpenAlVoice* voice) {
    m_voices.erase(std::remove(m_voices.begin(), m_voices.end(), voice), m_voices.end());
}

std::size_t OpenAlCore::StreamingBytes() {
    std::lock_guard lock(m_mutex);
    std::size_t bytes = 0;
    for (const OpenAlVoice* voice : m_voices) {
        // The voices' buffer state is guarded by this mutex, which is why the Locked variant is
        // called.
        bytes += voice->BufferBytesLocked();
    }
    return bytes;
}

void OpenAlCore::PumpUntilQuit() {
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        for (OpenAlVoice* voice : m_voices) {
            voice->PumpLocked();
        }
        // wait_for releases the mutex between rounds, so game threads can make their OpenAL calls;
        // the destructor's notify cuts the wait short.
        m_wake.wait_for(lock, kPumpInterval);
    }
}

}  // namespace quibbo
