#pragma once
// A calendar date and time of day to the millisecond, with no time zone of its own: a reading
// of the local wall clock or of UTC. Differences are wall-clock differences.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    struct Parts {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    DateTime() = default;
    // None when a part is out of its range (month 13, 30 February, hour 24...).
    static std::optional<DateTime> FromParts(const Parts& parts);
    // "YYYY-MM-DDTHH:MM:SS" (a blank may stand for the T); none when it is not such a time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    Parts Split() const;
    std::string ToIso() const;

    DateTime operator+(std::chrono::milliseconds span) const { return DateTime(_ms + span.count()); }
    DateTime operator-(std::chrono::milliseconds span) const { return DateTime(_ms - span.count()); }
    std::chrono::milliseconds operator-(const DateTime& other) const {
        return std::chrono::milliseconds(_ms - other._ms);
    }
    auto operator<=>(const DateTime&) const = default;

    // Milliseconds since 1970-01-01 00:00 of the same clock.
    std::int64_t SinceEpoch() const { return _ms; }
    static DateTime FromSinceEpoch(std::int64_t milliseconds) { return DateTime(milliseconds); }

private:
    explicit DateTime(std::int64_t ms) : _ms(ms) {}
    std::int64_t _ms = 0;
};

}  // namespace engine
