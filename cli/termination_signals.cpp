/*
 * Blocks SIGINT and SIGTERM, leaving out any the process was started with ignored, and starts one
 * detached thread that waits for them and ends the process through the Console.
 */
#include "cli/termination_signals.h"

#include <pthread.h>

#include <thread>

#include "cli/console.h"

sigset_t blockTerminationSignals()
{
    sigset_t watched;
    sigemptyset(&watched);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction current;
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&watched, signal);
    }
    pthread_sigmask(SIG_BLOCK, &watched, nullptr);
    return watched;
}

void exitOnTerminationSignals(const sigset_t &watched, Console &console)
{
    if (sigisemptyset(&watched))
        return;
    std::thread([watched, &console] {
        int signal = 0;
        // Only the first signal is waited for, as exitNow does not return.
        if (sigwait(&watched, &signal) == 0)
            console.exitNow(128 + signal);
    }).detach();
}
