// Duration formatting.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/app/MyUtil.h"

// Works on whole milliseconds so that rounding happens once, before the split. 3725.678 s becomes
// 3725678 ms, that is 1 h, 2 min, 5 s and 678 ms: h_mm_ss_tt gives "1:02:05.67" and mm_ss_t gives
// "62:05.6". Tenths and hundredths are cut from the milliseconds, not rounded again.
std::string MyUtil::ConvertSecondsToString(float seconds, TimeFormat format) {
    // Past what a count of milliseconds holds the span stops at its end instead of wrapping.
    constexpr double kMostMs = 9.2e18;
    // NaN counts as zero, because neither the clamp nor llround gives a usable result for it.
    const double ms1000 = std::isnan(seconds) ? 0.0 : static_cast<double>(seconds) * 1000.0;
    const long long totalMs = std::llround(std::clamp(ms1000, -kMostMs, kMostMs));
    const long long magnitude = std::llabs(totalMs);
    const int sign = totalMs < 0 ? -1 : 1;
    // Components carry the sign of the span, as a time span's do.
    const int ms = sign * static_cast<int>(magnitude % 1000);
    const int s = sign * static_cast<int>(magnitude / 1000 % 60);
    const int m = sign * static_cast<int>(magnitude / 60000 % 60);
    const int h = sign * static_cast<int>(magnitude / 3600000 % 24);
    // Keeps the hours that the h formats drop past a day: 90000 s is "1:00" as h_mm but "1500:00"
    // as m_ss.
    const long long totalMinutes = totalMs / 60000;
    // The minus is written apart from the padding, so width counts digits alone: -5 at width 2 is
    // "-05", where a plain %02lld would give "-5".
    auto field = [](long long v, int width) {
        char buf[32];
        if (v < 0)
            std::snprintf(buf, sizeof buf, "-%0*lld", width, -v);
        else
            std::snprintf(buf, sizeof buf, "%0*lld", width, v);
        return std::string(buf);
    };
    switch (format) {
        case TimeFormat::h_mm: return field(h, 1) + ":" + field(m, 2);
        case TimeFormat::h_mm_ss: return field(h, 1) + ":" + field(m, 2) + ":" + field(s, 2);
        case TimeFormat::h_mm_ss_t: return field(h, 1) + ":" + field(m, 2) + ":" + field(s, 2) + "." + field(ms / 100, 1);
        case TimeFormat::h_mm_ss_tt: return field(h, 1) + ":" + field(m, 2) + ":" + field(s, 2) + "." + field(ms / 10, 2);
        case TimeFormat::m_ss: return field(totalMinutes, 1) + ":" + field(s, 2);
        case TimeFormat::mm_ss: return field(totalMinutes, 2) + ":" + field(s, 2);
        case TimeFormat::mm_ss_t: return field(totalMinutes, 2) + ":" + field(s, 2) + "." + field(ms / 100, 1);
        case TimeFormat::mm_ss_tt: return field(totalMinutes, 2) + ":" + field(s, 2) + "." + field(ms / 10, 2);
    }
    return {};
}
