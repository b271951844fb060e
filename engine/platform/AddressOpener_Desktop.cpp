// The desktop opens addresses with xdg-open, started directly (no shell reads the address).
#if !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AddressOpener.h"

extern char** environ;

namespace engine {

namespace {
// Openers started before; collected once finished, so none lingers as a zombie. Only our own
// children: others in the process wait for theirs.
std::vector<pid_t>& Started() {
    static std::vector<pid_t> started;
    return started;
}
}  // namespace

bool OpenAddressWithSystem(const std::string& address) {
    auto& started = Started();
    std::erase_if(started, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("Address opener: cannot start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    started.push_back(pid);
    return true;
}

}  // namespace engine
#endif
