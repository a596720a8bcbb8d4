#pragma once
// CurlLibrary: libcurl's entry points, opened from the system's library at the first
// web request instead of linked. A program that fetches nothing (the headless game,
// the benchmarks, most tests) then never loads libcurl and the TLS, Kerberos and
// LDAP libraries it brings, several MB of memory. Internal to the platform's web
// requests.

#ifndef SNIPER_PLATFORM_INTERNALS
#error "platform/web/CurlLibrary.h is internal to the platform's web requests; use WebRequest"
#endif

#include <curl/curl.h>

#include <string>

struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

    // The system's libcurl, opened and initialised once, at the first call; nullptr
    // when it cannot be opened, `error` then saying why (the same at every call).
    [[nodiscard]] static const CurlLibrary* Get(std::string& error);
    // Opens the library in `file` and takes its entry points; false with the reason
    // when the file cannot be opened or lacks one of them. Does not initialise it.
    bool Open(const char* file, std::string& error);

private:
    void* handle = nullptr;
};
