/*
 * Fills the table of libcurl functions once and hands out a pointer to it. With
 * FREECELL_CURL_SONAME defined, the functions are looked up by name in that shared library;
 * otherwise the table takes the addresses of the linked ones and adds a certificate folder. Get
 * keeps whichever outcome the first call had, failure included.
 */
#include "engine/platform/CurlLibrary.h"

#include <filesystem>
#include <optional>

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

#if defined(FREECELL_CURL_SONAME)

std::optional<CurlLibrary> Open() {
    // Kept open to the end: curl's global state lives in it.
    const auto library = SharedLibrary::Open(FREECELL_CURL_SONAME);
    if (!library) return std::nullopt;
    // The braces zero the table, so certificateFolder stays null here and libcurl's default
    // applies.
    CurlLibrary api{};
    // The chain stops at the first name not found, and the half-filled table is then dropped: a
    // caller that gets a table need not check single entries.
    const bool complete = library->Resolve("curl_global_init", api.global_init) &&
                          library->Resolve("curl_global_cleanup", api.global_cleanup) &&
                          library->Resolve("curl_easy_init", api.easy_init) &&
                          library->Resolve("curl_easy_setopt", api.easy_setopt) &&
                          library->Resolve("curl_easy_getinfo", api.easy_getinfo) &&
                          library->Resolve("curl_easy_strerror", api.easy_strerror) &&
                          library->Resolve("curl_easy_cleanup", api.easy_cleanup) &&
                          library->Resolve("curl_multi_init", api.multi_init) &&
                          library->Resolve("curl_multi_add_handle", api.multi_add_handle) &&
                          library->Resolve("curl_multi_remove_handle", api.multi_remove_handle) &&
                          library->Resolve("curl_multi_perform", api.multi_perform) &&
                          library->Resolve("curl_multi_info_read", api.multi_info_read) &&
                          library->Resolve("curl_multi_cleanup", api.multi_cleanup);
    if (!complete) return std::nullopt;
    return api;
}

#else

// Android keeps its authorities one file a certificate under their subject hashes, the form
// OpenSSL reads as a CA path: in the updatable Conscrypt module from Android 14, in /system
// before.
const char* PlatformCertificateFolder() {
    for (const char* folder : {"/apex/com.android.conscrypt/cacerts", "/system/etc/security/cacerts"}) {
        // With an error code, a folder that is missing or cannot be examined counts as no instead
        // of throwing.
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) return folder;
    }
    return nullptr;
}

std::optional<CurlLibrary> Open() {
    // The order must follow the struct's fields. The add and remove functions share a type, so
    // swapping them would still compile.
    return CurlLibrary{&curl_global_init,      &curl_global_cleanup,      &curl_easy_init,     &curl_easy_setopt,
                       &curl_easy_getinfo,     &curl_easy_strerror,       &curl_easy_cleanup,  &curl_multi_init,
                       &curl_multi_add_handle, &curl_multi_remove_handle, &curl_multi_perform, &curl_multi_info_read,
                       &curl_multi_cleanup,    PlatformCertificateFolder()};
}

#endif

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const std::optional<CurlLibrary> api = Open();
    return api ? &*api : nullptr;
}

}  // namespace engine
