#include "cli/terminal/program_signals.h"

#include <pthread.h>

#include <thread>

sigset_t blockProgramSignals()
{
    sigset_t watched;
    sigemptyset(&watched);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction current;
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&watched, signal);
    }
    sigaddset(&watched, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &watched, nullptr);
    return watched;
}

void watchProgramSignals(const sigset_t &watched, std::function<void(int)> onTermination,
                         std::function<void()> onResize)
{
    std::thread([watched, onTermination = std::move(onTermination), onResize = std::move(onResize)] {
        for (;;) {
            int signal = 0;
            if (sigwait(&watched, &signal) != 0)
                return;
            if (signal == SIGWINCH) {
                if (onResize)
                    onResize();
                continue;
            }
            onTermination(signal);
        }
    }).detach();
}
