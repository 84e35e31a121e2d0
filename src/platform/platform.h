#pragma once
// The platform services the engine runs on. Until the program installs the
// desktop ones, the headless twins serve: a virtual clock, a recording shell,
// the silent audio device, windows that only remember and a text painter of
// boxes, so every subsystem runs in tests without a display.

#include <memory>

#include "platform/audio_service.h"
#include "platform/block_text_painter.h"
#include "platform/form_window.h"
#include "platform/headless_shell.h"
#include "platform/headless_windows.h"
#include "platform/shell_service.h"
#include "platform/silent_audio_device.h"
#include "platform/text_painter.h"
#include "platform/timer_service.h"
#include "platform/vb_random.h"
#include "platform/virtual_clock.h"

namespace quibbo {

class PlatformServices {
public:
    PlatformServices();

    TimerService& timers() { return *m_timers; }
    ShellService& shell() { return *m_shell; }
    AudioService& audio() { return *m_audio; }
    WindowService& windows() { return *m_windows; }
    TextPainter& text() { return *m_text; }
    VbRandom& random() { return m_random; }

    // The services stay owned by the caller and must outlive their use here.
    void Install(TimerService& timers, ShellService& shell);
    // Players made before keep the device they were made on.
    void InstallAudio(AudioService& audio) { m_audio = &audio; }
    // Windows made before keep the service they were made by.
    void InstallWindows(WindowService& windows) { m_windows = &windows; }
    void InstallText(TextPainter& text) { m_text = &text; }
    void InstallHeadless();

    // The headless twins, for tests and the replay harness.
    VirtualClock& virtualClock() { return *m_virtualClock; }
    HeadlessShell& headlessShell() { return *m_headlessShell; }
    SilentAudioDevice& silentAudio() { return *m_silentAudio; }

private:
    std::unique_ptr<VirtualClock> m_virtualClock;
    std::unique_ptr<HeadlessShell> m_headlessShell;
    std::unique_ptr<SilentAudioDevice> m_silentAudio;
    HeadlessWindowService m_headlessWindows;
    BlockTextPainter m_blockText;
    TimerService* m_timers = nullptr;
    ShellService* m_shell = nullptr;
    AudioService* m_audio = nullptr;
    WindowService* m_windows = nullptr;
    TextPainter* m_text = nullptr;
    VbRandom m_random;
};

PlatformServices& Platform();

// For tests: fresh headless services (clock at 0, empty shell record, a silent
// audio device with an empty cache, headless windows and text, seed 1) for the
// life of the scope.
class ScopedHeadlessPlatform {
public:
    ScopedHeadlessPlatform() { Platform().InstallHeadless(); }
    ~ScopedHeadlessPlatform() { Platform().InstallHeadless(); }
    ScopedHeadlessPlatform(const ScopedHeadlessPlatform&) = delete;
    ScopedHeadlessPlatform& operator=(const ScopedHeadlessPlatform&) = delete;

    VirtualClock& clock() { return Platform().virtualClock(); }
    HeadlessShell& shell() { return Platform().headlessShell(); }
    SilentAudioDevice& audio() { return Platform().silentAudio(); }
};

}  // namespace quibbo
