/*
 * Converts between calendar parts, ISO text and one count of milliseconds since 1970. FromParts is
 * the gate for both parts and parsed text, and Split undoes it for ToIso. The ISO form carries
 * whole seconds, so a round trip through it drops the milliseconds.
 */
#include "engine/platform/DateTime.h"

#include <charconv>
#include <cstdio>

namespace engine {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Floor division, so times before 1970 split into a day and a time of day too.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Succeeds only if all the digits asked for are used, so "7:" is refused as a two-digit number.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    return error == std::errc() && end == first + digits;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(const Parts& p) {
    using namespace std::chrono;
    const year_month_day date{year{p.year}, month{static_cast<unsigned>(p.month)}, day{static_cast<unsigned>(p.day)}};
    // The date check knows month lengths and leap years: 29 February passes for 2024 but not for
    // 2023.
    if (p.month < 1 || p.day < 1 || !date.ok() || p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 ||
        p.second < 0 || p.second > 59 || p.millisecond < 0 || p.millisecond > 999)
        return std::nullopt;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    // For example, 1970-01-02 00:00:01.500 gives 86,400,000 + 1,000 + 500 = 86,401,500.
    return DateTime(days * kMsPerDay + ((p.hour * 60 + p.minute) * 60 + p.second) * 1000LL + p.millisecond);
}

DateTime::Parts DateTime::Split() const {
    using namespace std::chrono;
    // Rounding down keeps the time of day from going negative: -1 ms is day -1 with 86,399,999 ms
    // left, which reads as 1969-12-31 23:59:59.999.
    const std::int64_t days = FloorDiv(_ms, kMsPerDay);
    std::int64_t inDay = _ms - days * kMsPerDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    Parts p;
    p.year = static_cast<int>(date.year());
    p.month = static_cast<int>(static_cast<unsigned>(date.month()));
    p.day = static_cast<int>(static_cast<unsigned>(date.day()));
    p.millisecond = static_cast<int>(inDay % 1000);
    inDay /= 1000;
    p.second = static_cast<int>(inDay % 60);
    p.minute = static_cast<int>(inDay / 60 % 60);
    p.hour = static_cast<int>(inDay / 3600);
    return p;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The exact length rules out fractions and zone suffixes, and makes the fixed positions below
    // valid to index.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    Parts p;
    if (!ReadNumber(text, 0, 4, p.year) || !ReadNumber(text, 5, 2, p.month) || !ReadNumber(text, 8, 2, p.day) ||
        !ReadNumber(text, 11, 2, p.hour) || !ReadNumber(text, 14, 2, p.minute) || !ReadNumber(text, 17, 2, p.second))
        return std::nullopt;
    return FromParts(p);
}

std::string DateTime::ToIso() const {
    const Parts p = Split();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return text;
}

}  // namespace engine
