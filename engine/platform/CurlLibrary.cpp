#include "engine/platform/CurlLibrary.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"

#if defined(FREECELL_CURL_SONAME)
#include <dlfcn.h>
#endif

namespace engine {
namespace {

#if defined(FREECELL_CURL_SONAME)

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) Log::Error(std::string("Web requests: libcurl has no ") + name);
    return function != nullptr;
}

std::optional<CurlLibrary> Open() {
    // Never closed: curl's global state lives in it until the program ends.
    void* library = dlopen(FREECELL_CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        Log::Error(std::string("Web requests: cannot load " FREECELL_CURL_SONAME ": ") + (why ? why : "unknown"));
        return std::nullopt;
    }
    CurlLibrary api{};
    const bool complete = Resolve(library, "curl_global_init", api.global_init) &&
                          Resolve(library, "curl_global_cleanup", api.global_cleanup) &&
                          Resolve(library, "curl_easy_init", api.easy_init) &&
                          Resolve(library, "curl_easy_setopt", api.easy_setopt) &&
                          Resolve(library, "curl_easy_getinfo", api.easy_getinfo) &&
                          Resolve(library, "curl_easy_strerror", api.easy_strerror) &&
                          Resolve(library, "curl_easy_cleanup", api.easy_cleanup) &&
                          Resolve(library, "curl_multi_init", api.multi_init) &&
                          Resolve(library, "curl_multi_add_handle", api.multi_add_handle) &&
                          Resolve(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
                          Resolve(library, "curl_multi_perform", api.multi_perform) &&
                          Resolve(library, "curl_multi_info_read", api.multi_info_read) &&
                          Resolve(library, "curl_multi_cleanup", api.multi_cleanup);
    if (!complete) return std::nullopt;
    return api;
}

#else

std::optional<CurlLibrary> Open() {
    return CurlLibrary{&curl_global_init,      &curl_global_cleanup,      &curl_easy_init,     &curl_easy_setopt,
                       &curl_easy_getinfo,     &curl_easy_strerror,       &curl_easy_cleanup,  &curl_multi_init,
                       &curl_multi_add_handle, &curl_multi_remove_handle, &curl_multi_perform, &curl_multi_info_read,
                       &curl_multi_cleanup};
}

#endif

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const std::optional<CurlLibrary> api = Open();
    return api ? &*api : nullptr;
}

}  // namespace engine
