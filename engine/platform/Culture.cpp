/*
 * Writes dates as text and reads them back by pattern, and translates the user's locale into the
 * same pattern language. Tokens cuts a pattern into fields and literals, and both Format and Parse
 * walk that list, so a new field letter needs handling in all three. FromSystemLocale starts from
 * the invariant values and replaces just those it could read and express. The current culture is
 * one static object that SetCurrent overwrites in place, so references from Current see the new
 * values.
 */
#include "engine/platform/Culture.h"

#include <langinfo.h>  // nl_langinfo_l: THOUSEP, D_FMT, T_FMT, AM_STR, PM_STR
#include <locale.h>    // newlocale: reads the locale without changing the process's own

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

Culture& CurrentCulture() {
    static Culture current = Culture::Invariant();
    return current;
}

// One piece of a pattern: a field (a run of one letter) or literal text.
struct Token {
    char field = 0;  // 0: literal
    int width = 0;
    std::string literal;
};

// Splits left to right: "d 'de' MM" gives the field d of width 1, a blank, the literal "de", a
// blank and the field M of width 2.
std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t end = pattern.find('\'', i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            tokens.push_back({0, 0, std::string(pattern.substr(i + 1, stop - i - 1))});
            i = stop + 1;
        } else if (std::string_view("yMdHhmst").find(c) != std::string_view::npos) {
            std::size_t j = i;
            while (j < pattern.size() && pattern[j] == c) ++j;
            tokens.push_back({c, static_cast<int>(j - i), {}});
            i = j;
        } else {
            // Each other character becomes its own token, which lets Parse recognise a single
            // blank and treat it leniently.
            tokens.push_back({0, 0, std::string(1, c)});
            ++i;
        }
    }
    return tokens;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // An empty prefix must not match: an empty AM designator would otherwise be found in any text
    // and hide the PM one.
    if (prefix.empty() || text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The locale's strftime form as a pattern; empty when it uses a conversion we do not write.
std::string PatternOfStrftime(std::string_view format) {
    std::string pattern;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            // Letters are quoted so that Tokens does not take them for fields; a plain T passes
            // through as 'T'.
            if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') pattern += std::string("'") + c + "'";
            else pattern += c;
            continue;
        }
        // Steps to the conversion letter; a format that ends in a lone % is given up.
        if (++i == format.size()) return {};
        switch (format[i]) {
            case 'd': pattern += "dd"; break;
            case 'e': pattern += "d"; break;
            case 'm': pattern += "MM"; break;
            case 'Y': pattern += "yyyy"; break;
            case 'y': pattern += "yy"; break;
            case 'H': pattern += "HH"; break;
            case 'k': pattern += "H"; break;
            case 'I': pattern += "hh"; break;
            case 'l': pattern += "h"; break;
            case 'M': pattern += "mm"; break;
            case 'S': pattern += "ss"; break;
            case 'p': pattern += "tt"; break;
            case 'T': pattern += "HH:mm:ss"; break;
            case 'R': pattern += "HH:mm"; break;
            case 'r': pattern += "hh:mm:ss tt"; break;
            case 'D': pattern += "MM/dd/yy"; break;
            case 'F': pattern += "yyyy-MM-dd"; break;
            case '%': pattern += '%'; break;
            // Flags such as the - in %-d land here too. Giving up on the whole form makes the
            // caller keep the invariant pattern instead of a partial one.
            default: return {};
        }
    }
    return pattern;
}

// Follows the C library's order of precedence, in which a variable set to an empty string counts
// as unset.
std::string LocaleName(const char* category) {
    for (const char* name : {"LC_ALL", category, "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "C";
}

// The last test covers names with an encoding, such as C.UTF-8.
bool IsCLocale(const std::string& name) { return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0; }

}  // namespace

Culture Culture::Invariant() { return Culture{}; }

Culture Culture::FromSystemLocale() {
    Culture culture = Invariant();
    if (!IsCLocale(LocaleName("LC_NUMERIC"))) {
        if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
            if (std::string separator = nl_langinfo_l(THOUSEP, numeric); !separator.empty())
                culture.groupSeparator = separator;
            freelocale(numeric);
        }
    }
    // Skipping the C locale matters here: its own date form, %m/%d/%y, would replace the invariant
    // four-digit year with two digits.
    if (!IsCLocale(LocaleName("LC_TIME"))) {
        if (locale_t time = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0))) {
            // The langinfo strings belong to the locale object, so they are converted or copied
            // before freelocale.
            const std::string date = PatternOfStrftime(nl_langinfo_l(D_FMT, time));
            const std::string clock = PatternOfStrftime(nl_langinfo_l(T_FMT, time));
            if (!date.empty()) culture.shortDatePattern = date;
            if (!clock.empty()) culture.longTimePattern = clock;
            const std::string am = nl_langinfo_l(AM_STR, time), pm = nl_langinfo_l(PM_STR, time);
            // Taken as a pair or not at all, so that a locale lacking one designator cannot leave
            // a mix of two languages.
            if (!am.empty() && !pm.empty()) {
                culture.amDesignator = am;
                culture.pmDesignator = pm;
            }
            freelocale(time);
        }
    }
    return culture;
}

const Culture& Culture::Current() { return CurrentCulture(); }

void Culture::SetCurrent(Culture culture) { CurrentCulture() = std::move(culture); }

std::string Culture::Format(const DateTime& time, std::string_view pattern) const {
    const DateTime::Parts p = time.Split();
    std::string text;
    // Pads with zeros up to the width and never cuts: 7 gives "7" at width 1 and "07" at width 2.
    auto number = [&text](int value, int width) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%0*d", width, value);
        text += digits;
    };
    for (const Token& t : Tokens(pattern)) {
        const int two = t.width >= 2 ? 2 : 1;
        switch (t.field) {
            case 0: text += t.literal; break;
            // For 2024, yy gives 24 and yyyy gives 2024; y and yyy write the year without padding.
            case 'y': t.width == 2 ? number(p.year % 100, 2) : number(p.year, t.width < 4 ? 1 : 4); break;
            case 'M': number(p.month, two); break;
            case 'd': number(p.day, two); break;
            case 'H': number(p.hour, two); break;
            // The 12-hour clock has no zero: hours 0 and 12 both show as 12, and 15 shows as 3.
            case 'h': number(p.hour % 12 == 0 ? 12 : p.hour % 12, two); break;
            case 'm': number(p.minute, two); break;
            case 's': number(p.second, two); break;
            case 't': text += p.hour < 12 ? amDesignator : pmDesignator; break;
        }
    }
    return text;
}

// Walks the pattern's tokens with one position in the text, which moves only past what matched,
// and stops at the first token that fails. The parts no field sets keep their defaults, so a
// time-only pattern gives a time on 1970-01-01.
std::optional<DateTime> Culture::Parse(std::string_view text, std::string_view pattern) const {
    DateTime::Parts p;
    // The hour and the designator are held apart until the end because a pattern may put tt before
    // or after h; -1 means no h field was read.
    int hour12 = -1;
    std::optional<bool> pm;
    std::size_t at = 0;
    // Reads at most maxDigits digits and fails on none. The limit lets fields stand side by side:
    // with MMdd, "0315" gives 3 and then 15.
    auto readNumber = [&](int maxDigits, int& value) {
        std::size_t digits = 0;
        value = 0;
        while (at < text.size() && digits < static_cast<std::size_t>(maxDigits) &&
               std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        return digits > 0;
    };
    for (const Token& t : Tokens(pattern)) {
        bool ok = true;
        switch (t.field) {
            case 0:
                // A blank in the pattern needs at least one in the text and takes any further
                // ones; other literals must match exactly.
                if (t.literal == " ") {
                    ok = at < text.size() && text[at] == ' ';
                    while (at < text.size() && text[at] == ' ') ++at;
                } else {
                    ok = text.substr(at, t.literal.size()) == t.literal;
                    at += t.literal.size();
                }
                break;
            case 'y':
                ok = readNumber(t.width == 2 ? 2 : 4, p.year);
                // Two-digit years all fall in 2000 to 2099, so 99 means 2099.
                if (t.width == 2) p.year += 2000;
                break;
            case 'M': ok = readNumber(2, p.month); break;
            case 'd': ok = readNumber(2, p.day); break;
            case 'H': ok = readNumber(2, p.hour); break;
            // Checked here because the modulo further down would turn an hour such as 13 into a
            // valid one.
            case 'h': ok = readNumber(2, hour12) && hour12 >= 1 && hour12 <= 12; break;
            case 'm': ok = readNumber(2, p.minute); break;
            case 's': ok = readNumber(2, p.second); break;
            case 't':
                if (StartsWithNoCase(text.substr(at), amDesignator)) {
                    pm = false;
                    at += amDesignator.size();
                } else if (StartsWithNoCase(text.substr(at), pmDesignator)) {
                    pm = true;
                    at += pmDesignator.size();
                } else {
                    ok = false;
                }
                break;
        }
        if (!ok) return std::nullopt;
    }
    // Text left over after the last token is a mismatch, not something to ignore.
    if (at != text.size()) return std::nullopt;
    // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15; without a designator the hour counts as
    // morning. An h field overrides any H field.
    if (hour12 >= 0) p.hour = hour12 % 12 + (pm.value_or(false) ? 12 : 0);
    return DateTime::FromParts(p);
}

}  // namespace engine
