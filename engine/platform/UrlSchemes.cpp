#include "engine/platform/UrlSchemes.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool HasScheme(std::string_view url, std::string_view prefix) {
    return url.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

const char* RedirectSchemes(std::string_view url) { return HasScheme(url, "https://") ? "https" : "http,https"; }

}  // namespace engine
