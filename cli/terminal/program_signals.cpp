#include "cli/terminal/program_signals.h"

#include <pthread.h>

#include <mutex>
#include <thread>

#include "cli/terminal/console.h"

namespace {

// Signals are the process's: so are the actions.
std::mutex actionsMutex;
std::function<void(int)> terminationAction;
std::function<void()> resizeAction;

template <class Action> Action current(const Action &action)
{
    std::lock_guard lock(actionsMutex);
    return action;
}

}  // namespace

sigset_t blockProgramSignals()
{
    sigset_t watched;
    sigemptyset(&watched);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction disposition;
        if (sigaction(signal, nullptr, &disposition) == 0 && disposition.sa_handler != SIG_IGN)
            sigaddset(&watched, signal);
    }
    sigaddset(&watched, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &watched, nullptr);
    return watched;
}

void watchProgramSignals(const sigset_t &watched, Console &console)
{
    std::thread([watched, &console] {
        bool ending = false;
        for (;;) {
            int signal = 0;
            if (sigwait(&watched, &signal) != 0)
                return;
            if (signal == SIGWINCH) {
                if (const auto resize = current(resizeAction))
                    resize();
                continue;
            }
            // The first signal ends the program after its action (the
            // report of the runs so far), on a thread of its own, so that a
            // second one still ends it at once should the action block.
            if (ending)
                console.exitNow(128 + signal);
            ending = true;
            std::thread([signal, &console, terminate = current(terminationAction)] {
                if (terminate)
                    terminate(signal);
                console.exitNow(128 + signal);
            }).detach();
        }
    }).detach();
}

void setTerminationAction(std::function<void(int signal)> action)
{
    std::lock_guard lock(actionsMutex);
    terminationAction = std::move(action);
}

void setResizeAction(std::function<void()> action)
{
    std::lock_guard lock(actionsMutex);
    resizeAction = std::move(action);
}
