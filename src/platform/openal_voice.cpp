/*
 * Plays one clip on an OpenAL source by streaming it through four rotating buffers. FillLocked
 * reads frames, applies the per-channel balance and queues them. PumpLocked runs on the core's
 * thread: it recycles played buffers, refills them, and restarts or ends the source. The position
 * is the first queued buffer's frame plus the source's sample offset. Every method takes the
 * core's mutex or expects it held, and the source and buffers exist only from a start until a stop
 * or an end.
 */
#include "platform/openal_voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/diagnostics.h"
#include "platform/openal_core.h"

namespace quibbo {
namespace {

// Rounds the sample, then saturates it to 16 bits; for example, 30000 at gain 1.2 gives 36000,
// which is held at 32767.
std::int16_t Scaled(std::int16_t sample, float gain) {
    const float value = std::round(static_cast<float>(sample) * gain);
    return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

}  // namespace

OpenAlVoice::OpenAlVoice(std::shared_ptr<OpenAlCore> core, std::shared_ptr<const AudioClip> clip,
                         std::unique_ptr<PcmReader> reader, std::string name,
                         std::shared_ptr<const AudioEvents> events)
    : AudioVoice(std::move(name), std::move(events)),
      m_core(std::move(core)),
      m_clip(std::move(clip)),
      m_reader(std::move(reader)) {
    // Registered under the mutex, so the pump thread never walks the voice list while it changes.
    std::lock_guard lock(m_core->mutex());
    m_core->Register(this);
}

OpenAlVoice::~OpenAlVoice() {
    // Unregistered before the source goes, so the pump cannot reach a voice that is being
    // destroyed.
    std::lock_guard lock(m_core->mutex());
    m_core->Unregister(this);
    ReleaseSourceLocked();
}

double OpenAlVoice::Position() {
    std::lock_guard lock(m_core->mutex());
    // Capped at the clip's duration.
    return std::min(FramesToSeconds(PositionFrameLocked()), Duration());
}

std::int64_t OpenAlVoice::PositionFrameLocked() const {
    // With no source or nothing queued, the position is simply where the reader was last placed.
    if (m_source == 0 || m_queued.empty()) {
        return m_queueStart;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        // It played all it was given; a stopped source reports offset 0.
        std::int64_t frame = m_queueStart;
        for (const Queued& queued : m_queued) {
            frame += static_cast<std::int64_t>(queued.frames);
        }
        return frame;
    }
    ALint offset = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the first buffer still queued on the source; for example, a queue
    // start of 4096 and an offset of 100 give frame 4196.
    return m_queueStart + offset;
}

void OpenAlVoice::SetPosition(double seconds) {
    std::lock_guard lock(m_core->mutex());
    // A running voice restarts at once from the new frame; a paused or stopped one waits for its
    // next run.
    MoveToLocked(std::clamp<std::int64_t>(SecondsToFrames(seconds), 0, m_clip->frames));
    if (m_running) {
        StartLocked();
    }
}

// Empties the queue and puts the reader at `frame`; the source, if any, is kept.
void OpenAlVoice::MoveToLocked(std::int64_t frame) {
    if (m_source != 0) {
        alSourceStop(m_source);
        // Detaching the buffers lets them return to the free list for refilling.
        alSourcei(m_source, AL_BUFFER, 0);
        for (const Queued& queued : m_queued) {
            m_freeBuffers.push_back(queued.buffer);
        }
    }
    m_queued.clear();
    m_reader->SeekToFrame(frame);
    m_queueStart = frame;
    // Clearing m_ended lets a voice that had finished play again after a seek.
    m_exhausted = false;
    m_ended = false;
}

bool OpenAlVoice::ReachedEnd() {
    std::lock_guard lock(m_core->mutex());
    // An end counts only while the voice is running.
    return m_running && m_ended;
}

bool OpenAlVoice::WaitForEnd(int timeoutMs) {
    std::unique_lock lock(m_core->mutex());
    if (timeoutMs > 0) {
        // The predicate also wakes on a stop, so a stopped voice returns false without waiting out
        // the timeout; a timeout of zero or less just polls.
        m_core->endReached().wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [this] { return !m_running || m_ended; });
    }
    return m_running && m_ended;
}

void OpenAlVoice::OnRun() {
    std::lock_guard lock(m_core->mutex());
    m_running = true;
    StartLocked();
}

void OpenAlVoice::OnPause() {
    std::lock_guard lock(m_core->mutex());
    m_running = false;
    if (m_source != 0) {
        alSourcePause(m_source);
    }
}

void OpenAlVoice::OnStop() {
    std::lock_guard lock(m_core->mutex());
    // The frame is read before the source is released, because reading it needs the source. The
    // reader is then put back at that frame so the next run resumes there.
    const std::int64_t frame = PositionFrameLocked();
    m_running = false;
    ReleaseSourceLocked();
    MoveToLocked(frame);
}

void OpenAlVoice::OnGainsChanged() {
    std::lock_guard lock(m_core->mutex());
    // Balance is only stored here and applied by FillLocked, so it affects buffers filled
    // afterwards; overall gain goes straight to the source.
    m_gain = static_cast<float>(gain());
    m_left = static_cast<float>(leftGain());
    m_right = static_cast<float>(rightGain());
    if (m_source != 0) {
        alSourcef(m_source, AL_GAIN, m_gain);
    }
}

void OpenAlVoice::OnRateChanged() {
    std::lock_guard lock(m_core->mutex());
    // Negative rates are held at zero.
    m_pitch = static_cast<float>(std::max(rate(), 0.0));
    if (m_source != 0) {
        alSourcef(m_source, AL_PITCH, m_pitch);
    }
}

void OpenAlVoice::StartLocked() {
    // An ended voice does not restart until a seek or a stop clears m_ended.
    if (m_ended) {
        return;
    }
    if (!AcquireSourceLocked()) {
        ReportProblemOnce("openal-sources",
                          "the audio device has no free channel left; some sounds are skipped");
        // Marking the voice ended releases anyone waiting in WaitForEnd.
        EndLocked();
        return;
    }
    FillLocked();
    // Nothing was read, so the reader was already at its end.
    if (m_queued.empty()) {
        EndLocked();
        return;
    }
    alSourcePlay(m_source);
}

bool OpenAlVoice::AcquireSourceLocked() {
    if (m_source != 0) {
        return true;
    }
    // Clears any earlier error, so the check that follows sees only alGenSources' own.
    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        m_source = 0;
        return false;
    }
    alGenBuffers(kBufferCount, m_buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &m_source);
        m_source = 0;
        return false;
    }
    // Every buffer starts free, and the staging area holds one buffer's worth of interleaved
    // frames.
    m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
    m_staging.resize(kBufferFrames * kAudioChannels);
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(m_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    if (m_core->hasDirectChannels()) {
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    // A new source takes the gain and pitch that were set while the voice had no source.
    alSourcef(m_source, AL_GAIN, m_gain);
    alSourcef(m_source, AL_PITCH, m_pitch);
    return true;
}

void OpenAlVoice::ReleaseSourceLocked() {
    if (m_source == 0) {
        return;
    }
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    alDeleteSources(1, &m_source);
    alDeleteBuffers(kBufferCount, m_buffers.data());
    m_source = 0;
    m_buffers.fill(0);
    m_freeBuffers.clear();
    m_queued.clear();
    m_staging = {};
}

void OpenAlVoice::FillLocked() {
    while (!m_freeBuffers.empty() && !m_exhausted) {
        const std::size_t frames = m_reader->Read(m_staging.data(), kBufferFrames);
        // A short read means the reader reached its end; for example, 500 frames out of 2048 mark
        // it exhausted, and those 500 are still queued.
        if (frames < kBufferFrames) {
            m_exhausted = true;
        }
        if (frames == 0) {
            break;
        }
        // Unit gains on both sides skip the per-sample loop.
        if (m_left != 1.0f || m_right != 1.0f) {
            for (std::size_t i = 0; i < frames; ++i) {
                // Samples are interleaved: even indices are left, odd indices are right.
                m_staging[2 * i] = Scaled(m_staging[2 * i], m_left);
                m_staging[2 * i + 1] = Scaled(m_staging[2 * i + 1], m_right);
            }
        }
        const ALuint buffer = m_freeBuffers.back();
        m_freeBuffers.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO16, m_staging.data(),
                     static_cast<ALsizei>(frames * kAudioBytesPerFrame), kAudioSampleRate);
        alSourceQueueBuffers(m_source, 1, &buffer);
        m_queued.push_back({buffer, frames});
    }
}

void OpenAlVoice::PumpLocked() {
    if (m_source == 0 || !m_running) {
        return;
    }
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    // Each processed buffer moves m_queueStart forward by its frames, keeping PositionFrameLocked
    // correct after the unqueue.
    for (; processed > 0 && !m_queued.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_queueStart += static_cast<std::int64_t>(m_queued.front().frames);
        m_queued.pop_front();
        m_freeBuffers.push_back(buffer);
    }
    FillLocked();
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
        return;
    }
    if (!m_queued.empty()) {
        // It ran dry before this refill came.
        alSourcePlay(m_source);
    } else if (m_exhausted) {
        // The source has stopped, nothing is queued and the reader is done, so the sound has
        // ended.
        EndLocked();
    }
}

void OpenAlVoice::EndLocked() {
    ReleaseSourceLocked();
    m_ended = true;
    // Wakes the callers blocked in WaitForEnd.
    m_core->endReached().notify_all();
}

std::size_t OpenAlVoice::BufferBytesLocked() const {
    std::size_t bytes = m_reader->BufferBytes();
    if (m_source != 0) {
        // Counts the buffers at their full size, plus the staging vector's capacity.
        bytes += kBufferCount * kBufferFrames * kAudioBytesPerFrame +
                 m_staging.capacity() * sizeof(std::int16_t);
    }
    return bytes;
}

}  // namespace quibbo
