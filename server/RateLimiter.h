#pragma once
// Requests per client address: a bucket of `burst` tokens refilled at `perSecond`; a request
// without a token is refused. Thread-safe. Addresses idle long enough to be full again are
// forgotten, so that many addresses cannot make the table grow without bound.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leaderboards {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // perSecond <= 0 lets everything through.
    RateLimiter(double perSecond, double burst);
    bool Allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    void Forget(Clock::time_point now);

    double _perSecond, _burst;
    std::mutex _lock;
    std::unordered_map<std::string, Bucket> _buckets;
    Clock::time_point _lastSweep{};
};

}  // namespace leaderboards
