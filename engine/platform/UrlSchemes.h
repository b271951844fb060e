#pragma once
// What the web layer asks of an address's scheme, the same on every platform.
#include <string_view>

namespace engine {

// Whether `url` starts with `prefix` (a lower-case scheme and "://"), in any case.
bool HasScheme(std::string_view url, std::string_view prefix);

// The schemes a redirect from `url` may lead to, as libcurl lists them: http and https, but
// from an https address https only, so a moved service never sends a request's query (a
// player's secret-code hash among them) in the clear.
const char* RedirectSchemes(std::string_view url);

}  // namespace engine
