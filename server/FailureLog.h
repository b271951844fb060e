#pragma once
// Storage failures for the operator's log: one line per kind of failure a second at most,
// with the count of those held back, so that an outage cannot flood the log. The caller passes
// only what is safe to keep (no codes, names or hashes); the reason is cut to its first line.
#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <string>

namespace leaderboards {

class FailureLog {
public:
    using Clock = std::chrono::steady_clock;

    explicit FailureLog(std::ostream& out) : _out(out) {}
    void Report(const std::string& kind, const std::string& reason, Clock::time_point now = Clock::now());

private:
    struct Kind {
        Clock::time_point lastLine;
        int heldBack = 0;
    };
    std::ostream& _out;
    std::mutex _lock;
    std::map<std::string, Kind> _kinds;
};

}  // namespace leaderboards
