/*
 * Info, Error and Failure all go through one locked function that picks the destination: an
 * installed sink, else the log output if the switch or the line's own `always` allows it.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

#include "engine/core/LogOutput.h"

namespace engine {
namespace {

// The leaderboard service logs from its worker threads, so the state is guarded.
struct LogState {
    // Recursive because the sink runs with the lock held: one that logs again on the same thread
    // would deadlock on a plain mutex.
    std::recursive_mutex mutex;
    bool enabled = true;
    Log::Sink sink;
};

// Built on first use, so even another file's static initialiser can log.
LogState& State() {
    static LogState state;
    return state;
}

void Write(Log::Level level, std::string_view line, bool always = false) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, line);
        return;
    }
    if (!s.enabled && !always) return;
    WriteLogLine(level, line);
}

}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }
void Log::Failure(std::string_view line) { Write(Level::Error, line, /*always=*/true); }

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

}  // namespace engine
