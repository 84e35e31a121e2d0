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
    m_random.SetBaseSeed(1);
    Install(*m_virtualClock, *m_headlessShell);
}

PlatformServices& Platform() {
    static PlatformServices services;
    return services;
}

}  // namespace quibbo
