#include "engine/platform/Culture.h"

#include <langinfo.h>  // nl_langinfo_l(THOUSEP)
#include <locale.h>    // newlocale: reads the locale without changing the process's own

#include <utility>

namespace engine {
namespace {

Culture& CurrentCulture() {
    static Culture current = Culture::Invariant();
    return current;
}

}  // namespace

Culture Culture::Invariant() { return Culture{","}; }

Culture Culture::FromSystemLocale() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!locale) return Invariant();
    Culture culture{nl_langinfo_l(THOUSEP, locale)};
    freelocale(locale);
    return culture.groupSeparator.empty() ? Invariant() : culture;
}

const Culture& Culture::Current() { return CurrentCulture(); }

void Culture::SetCurrent(Culture culture) { CurrentCulture() = std::move(culture); }

}  // namespace engine
