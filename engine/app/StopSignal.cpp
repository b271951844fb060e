#include "engine/app/StopSignal.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnStop(int) {
    stopRequested = 1;
    // A read already waiting returns (no SA_RESTART); one about to start finds no input. Both
    // end the driver's loop, which is not stopped in the middle of a command.
    ::close(STDIN_FILENO);
}

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignal::Requested() { return stopRequested != 0; }

}  // namespace engine
