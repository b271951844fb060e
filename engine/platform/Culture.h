#pragma once
// The culture numbers are written in. The invariant culture until the app chooses another;
// the system's locale can be read once at start-up.
#include <string>

namespace engine {

class Culture {
public:
    std::string groupSeparator;  // between groups of three digits, UTF-8

    static Culture Invariant();
    // The numeric conventions of the user's locale (LC_ALL / LC_NUMERIC / LANG); the invariant
    // culture when the locale is unknown or groups no digits.
    static Culture FromSystemLocale();

    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

}  // namespace engine
