#include "platform/platform.h"

namespace quibbo {

PlatformServices::PlatformServices() {
    InstallHeadless();
}

void PlatformServices::Install(TimerService& timers, ShellService& shell) {
    m_timers = &timers;
    m_shell = &shell;
}

void PlatformServices::InstallHeadless() {
    m_virtualClock = std::make_unique<VirtualClock>();
    m_headlessShell = std::make_unique<HeadlessShell>();
    m_silentAudio = std::make_unique<SilentAudioDevice>();
    m_random.SetBaseSeed(1);
    Install(*m_virtualClock, *m_headlessShell);
    InstallAudio(*m_silentAudio);
    InstallWindows(m_headlessWindows);
    InstallText(m_blockText);
}

PlatformServices& Platform() {
    // Never destroyed: players held by global registries may still stop their
    // sounds while the program's statics are torn down.
    static PlatformServices* services = new PlatformServices;
    return *services;
}

}  // namespace quibbo
