#pragma once
// The culture numbers and dates are written in: the digit group separator and the general
// date-and-time form ("G": the short date, a blank, the long time). The invariant culture
// until the app chooses another; the system's locale can be read once at start-up.
//
// Date patterns use runs of letters as fields: yyyy yy (year), M MM (month), d dd (day),
// H HH (hour 0-23), h hh (hour 1-12), m mm, s ss, tt (the AM/PM designator); text in single
// quotes and every other character stand for themselves.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace engine {

class Culture {
public:
    std::string groupSeparator = ",";  // between groups of three digits, UTF-8
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longTimePattern = "HH:mm:ss";
    std::string amDesignator = "AM", pmDesignator = "PM";

    static Culture Invariant();
    // The conventions of the user's locale (LC_ALL, then LC_NUMERIC or LC_TIME, then LANG);
    // the invariant culture for the C locale or one that cannot be read. Forms the culture
    // cannot express keep the invariant ones.
    static Culture FromSystemLocale();

    static const Culture& Current();
    static void SetCurrent(Culture culture);

    std::string Format(const DateTime& time, std::string_view pattern) const;
    // Lenient about the digits of a field (1 or 2 for M, d, H, h, m, s); the whole text must
    // match. None when it does not, or when the date does not exist.
    std::optional<DateTime> Parse(std::string_view text, std::string_view pattern) const;

    std::string GeneralDatePattern() const { return shortDatePattern + " " + longTimePattern; }
    std::string FormatGeneral(const DateTime& time) const { return Format(time, GeneralDatePattern()); }
    std::optional<DateTime> ParseGeneral(std::string_view text) const { return Parse(text, GeneralDatePattern()); }
};

}  // namespace engine
