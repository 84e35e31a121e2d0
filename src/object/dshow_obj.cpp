/*
 * Wraps one platform audio voice in the content's units. Initialize opens a file through the file
 * layer and the platform's audio service. The setters turn hundredths of a decibel into linear
 * gains with GainFromHundredthsOfDb. Every call checks for a voice first. Remove, run by
 * Initialize and the destructor, stops the voice and resets the stored name, volume and balance.
 */
#include "object/dshow_obj.h"

#include <algorithm>
#include <cmath>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "platform/platform.h"

namespace quibbo {

double GainFromHundredthsOfDb(int hundredths) {
    if (hundredths <= kSilentVolume) {
        return 0.0;
    }
    // -2000 gives 10^-1 = 0.1; 0 gives 1.0.
    return std::pow(10.0, hundredths / 2000.0);
}

DShowObj::~DShowObj() {
    Remove();
}

void DShowObj::Initialize(const std::string& fileName) {
    // The name is stored even when opening fails, so asking again for the same file does nothing
    // and shows no second message.
    if (!m_strFileName.empty() && EqualsNoCase(fileName, m_strFileName)) {
        return;
    }
    Remove();
    std::string error;
    if (const auto host = Files().HostPathForReading(fileName)) {
        AudioService::VoiceResult opened = Platform().audio().OpenVoice(host->string(), fileName);
        m_voice = std::move(opened.voice);
        error = std::move(opened.error);
    } else {
        error = "there is no such file";
    }
    m_strFileName = fileName;
    if (!m_voice) {
        Platform().shell().ShowMessageBox(
            "Cannot play the sound file " + Files().DisplayPath(fileName) + ": " + error + ".",
            kProgramTitle, MessageBoxButtons::Ok);
        return;
    }
    // A newly opened voice starts at normal speed.
    SetRate(1.0);
}

void DShowObj::Play() {
    if (m_voice) {
        m_voice->SetPosition(0);
        m_voice->Run();
    }
}

void DShowObj::Pause() {
    if (m_voice) {
        m_voice->Pause();
    }
}

void DShowObj::StopSound() {
    if (m_voice) {
        m_voice->Stop();
        m_voice->SetPosition(0);
    }
}

bool DShowObj::StillPlaying(int msTimeout) {
    if (!m_voice) {
        return false;
    }
    return !m_voice->WaitForEnd(msTimeout);
}

void DShowObj::SetVolume(int newVolume) {
    if (m_voice) {
        m_nVolume = std::clamp(newVolume, kSilentVolume, 0);
        m_voice->SetGain(GainFromHundredthsOfDb(m_nVolume));
    }
}

int DShowObj::GetVolume() const {
    return m_voice ? m_nVolume : 0;
}

void DShowObj::SetBalance(int newBalance) {
    if (m_voice) {
        m_nBalance = std::clamp(newBalance, -kFullBalance, kFullBalance);
        ApplyGains();
    }
}

int DShowObj::GetBalance() const {
    return m_voice ? m_nBalance : 0;
}

// A balance turns the other side down: to the right, the left loses that much.
void DShowObj::ApplyGains() {
    // Balance 2000 gives left 10^(-2000/2000) = 0.1 and right 1.0; balance -10000 silences the
    // right.
    const double left = GainFromHundredthsOfDb(-std::max(m_nBalance, 0));
    const double right = GainFromHundredthsOfDb(std::min(m_nBalance, 0));
    m_voice->SetChannelGains(left, right);
}

void DShowObj::SetRate(double newRate) {
    if (m_voice) {
        m_voice->SetRate(newRate <= 0 ? kSlowestRate : newRate);
    }
}

double DShowObj::GetRate() const {
    return m_voice ? m_voice->rate() : 0.0;
}

void DShowObj::SetPosition(double newPosition) {
    if (m_voice) {
        // Kept between 0 and the duration, so SeekSound past either end stops there.
        m_voice->SetPosition(std::clamp(newPosition, 0.0, m_voice->Duration()));
    }
}

double DShowObj::GetPosition() const {
    return m_voice ? m_voice->Position() : 0.0;
}

double DShowObj::GetDuration() const {
    return m_voice ? m_voice->Duration() : 0.0;
}

void DShowObj::SeekSound(double amount) {
    if (m_voice) {
        SetPosition(m_voice->Position() + amount);
    }
}

void DShowObj::Remove() {
    if (m_voice) {
        m_voice->Stop();
        m_voice.reset();
    }
    m_strFileName.clear();
    m_nVolume = 0;
    m_nBalance = 0;
}

}  // namespace quibbo
