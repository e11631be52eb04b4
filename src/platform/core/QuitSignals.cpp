#include "platform/core/QuitSignals.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t g_signal = 0;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only a flag is set here: the frame loop does the quitting, outside the handler.
void OnSignal(int signo) {
    if (g_signal == 0) g_signal = signo;
}

void Set(void (*handler)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    // A read or a sleep the signal interrupts is taken up again: the flag is looked at between frames.
    sa.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &sa, nullptr);
}
}  // namespace

namespace QuitSignals {
void Install() {
    g_signal = 0;
    Set(OnSignal);
}
void Uninstall() { Set(SIG_DFL); }
int Received() { return g_signal; }
}  // namespace QuitSignals
