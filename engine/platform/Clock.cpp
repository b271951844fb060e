/*
 * Reads the system time as calendar parts, and holds the one replaceable clock that callers reach
 * through Clock::Current. Replacing the clock drops the old one's shared ownership here, so fetch
 * the reference anew rather than keep it.
 */
#include "engine/platform/Clock.h"

#include <ctime>  // localtime_r, gmtime_r: the platform's time zone rules

namespace engine {
namespace {

std::shared_ptr<Clock>& CurrentClock() {
    static std::shared_ptr<Clock> current = std::make_shared<SystemClock>();
    return current;
}

DateTime Reading(bool local) {
    using namespace std::chrono;
    // One reading feeds both the seconds and the milliseconds, so the two belong to the same
    // instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm t{};
    if (local) localtime_r(&seconds, &t);
    else gmtime_r(&seconds, &t);
    const int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    const auto reading = DateTime::FromParts({t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                                              t.tm_sec > 59 ? 59 : t.tm_sec, millis});  // a leap second
    // Parts that FromParts rejects give the default, 1970-01-01 00:00.
    return reading.value_or(DateTime());
}

}  // namespace

Clock& Clock::Current() { return *CurrentClock(); }

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

DateTime SystemClock::LocalNow() const { return Reading(true); }

DateTime SystemClock::UtcNow() const { return Reading(false); }

}  // namespace engine
