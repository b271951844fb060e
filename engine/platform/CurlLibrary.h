#pragma once
// The libcurl calls the web layer makes, reached through one table. On the desktop libcurl
// (with its two dozen TLS, compression and name libraries) is loaded on the first request
// instead of at launch, where mapping and relocating it delayed the first frame; a build
// that links it (Android) fills the table from the linked functions.
#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    void (*global_cleanup)();
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    const char* (*easy_strerror)(CURLcode code);
    void (*easy_cleanup)(CURL* easy);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_cleanup)(CURLM* multi);
    // The folder of the platform's certificate authorities, for a libcurl built without a
    // bundle of its own (Android's); none: libcurl's default.
    const char* certificateFolder = nullptr;

    // The table, made on the first call; none (logged once) when the library or one of its
    // functions cannot be found.
    static const CurlLibrary* Get();
};

}  // namespace engine
