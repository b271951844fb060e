#include "engine/platform/Clock.h"

#include <cstdint>
#include <ctime>  // localtime_r: the platform's time zone rules
#include <limits>

namespace engine {
namespace {

std::shared_ptr<Clock>& CurrentClock() {
    static std::shared_ptr<Clock> current = std::make_shared<SystemClock>();
    return current;
}

// The zone's offset from UTC at a moment. A 32-bit time_t (32-bit ARM Linux, older Android)
// cannot name a moment after January 2038, so the zone is asked about the same moment a
// multiple of 28 years earlier: from 1901 to 2099 those years have the same weekdays and
// leap days, so the same daylight-saving rules apply.
std::chrono::seconds UtcOffset(std::chrono::seconds sinceEpoch) {
    std::int64_t seconds = sinceEpoch.count();
    if constexpr (sizeof(std::time_t) < sizeof(std::int64_t)) {
        constexpr std::int64_t kTwentyEightYears = 883'612'800;
        while (seconds > std::numeric_limits<std::time_t>::max()) seconds -= kTwentyEightYears;
    }
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&moment, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock& Clock::Current() { return *CurrentClock(); }

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

DateTime SystemClock::UtcAt(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    return DateTime::FromSinceEpoch(floor<milliseconds>(moment.time_since_epoch()).count());
}

DateTime SystemClock::LocalAt(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    return UtcAt(moment) + UtcOffset(floor<seconds>(moment.time_since_epoch()));
}

DateTime SystemClock::LocalNow() const { return LocalAt(std::chrono::system_clock::now()); }

DateTime SystemClock::UtcNow() const { return UtcAt(std::chrono::system_clock::now()); }

}  // namespace engine
