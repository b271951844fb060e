/*
 * Keeps a token count for each address and refills it from the time passed at the next request, so
 * no timer is needed.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace leaderboards {

// A burst below 1 could never hold a whole token.
RateLimiter::RateLimiter(double perSecond, double burst) : _perSecond(perSecond), _burst(std::max(1.0, burst)) {}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
    // Also keeps Forget from dividing by zero.
    if (_perSecond <= 0) return true;
    std::lock_guard guard(_lock);
    if (now - _lastSweep > std::chrono::seconds(60)) Forget(now);
    auto [it, added] = _buckets.try_emplace(address, Bucket{_burst, now});
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    // At 20 per second, 0.1 seconds add 2 tokens.
    b.tokens = std::min(_burst, b.tokens + std::max(0.0, elapsed) * _perSecond);
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

// The caller holds the lock.
void RateLimiter::Forget(Clock::time_point now) {
    _lastSweep = now;
    const auto refill = std::chrono::duration<double>(_burst / _perSecond);
    std::erase_if(_buckets, [&](const auto& entry) { return now - entry.second.last > refill; });
}

}  // namespace leaderboards
