/*
 * Writes failure lines to one stream under a mutex, so that threads reporting at once neither mix
 * their lines nor disturb the time and count kept for each kind.
 */
#include "server/FailureLog.h"

namespace leaderboards {

void FailureLog::Report(const std::string& kind, const std::string& reason, Clock::time_point now) {
    std::lock_guard guard(_lock);
    auto [it, first] = _kinds.try_emplace(kind);
    Kind& k = it->second;
    // A new kind has no real last time yet, so `first` lets its line through.
    if (!first && now - k.lastLine < std::chrono::seconds(1)) {
        ++k.heldBack;
        return;
    }
    std::string line = "freecell-leaderboards: " + kind + " failed: " + reason.substr(0, reason.find_first_of("\r\n"));
    if (k.heldBack > 0) line += " (and " + std::to_string(k.heldBack) + " more since the last line)";
    _out << line << std::endl;
    k.lastLine = now;
    k.heldBack = 0;
}

}  // namespace leaderboards
