/*
 * Loads libcurl at run time and fills a table of its functions, all or nothing. Get runs Open and
 * the global initialisation once, and keeps the outcome, a library or a failure text, for later
 * callers.
 */
#include "platform/web/CurlLibrary.h"

#include "platform/core/Log.h"

#include <dlfcn.h>

namespace {
// The pointer type is deduced from the member being filled, so each symbol is cast to the
// signature curl.h declares.
template <typename Function>
bool Take(void* handle, const char* symbol, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, symbol));
    if (function) return true;
    error = std::string("it has no ") + symbol;
    return false;
}
}  // namespace

bool CurlLibrary::Open(const char* file, std::string& error) {
    // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps
    // the library's symbols from resolving those of libraries loaded afterwards.
    handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror names the file itself.
        const char* reason = dlerror();
        error = reason ? std::string(reason) : std::string("cannot open ") + file;
        return false;
    }
    // The chain stops at the first missing symbol, so `error` names that one.
    const bool complete = Take(handle, "curl_global_init", globalInit, error) &&
                          Take(handle, "curl_easy_init", easyInit, error) &&
                          Take(handle, "curl_easy_setopt", easySetopt, error) &&
                          Take(handle, "curl_easy_getinfo", easyGetinfo, error) &&
                          Take(handle, "curl_easy_cleanup", easyCleanup, error) &&
                          Take(handle, "curl_easy_strerror", easyStrerror, error) &&
                          Take(handle, "curl_multi_init", multiInit, error) &&
                          Take(handle, "curl_multi_add_handle", multiAddHandle, error) &&
                          Take(handle, "curl_multi_remove_handle", multiRemoveHandle, error) &&
                          Take(handle, "curl_multi_perform", multiPerform, error) &&
                          Take(handle, "curl_multi_info_read", multiInfoRead, error) &&
                          Take(handle, "curl_multi_cleanup", multiCleanup, error);
    if (complete) return true;
    error = std::string(file) + ": " + error;
    // Must come before the reset below, which clears the handle.
    dlclose(handle);
    *this = CurlLibrary{};   // no entry point into the closed library is left behind
    return false;
}

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    // Opened once for the process and never closed: transfers of a later engine use it too.
    static std::string failure;
    // The initialiser of a function static runs once, even when first calls come from several
    // threads.
    static const CurlLibrary* const library = [] {
        static CurlLibrary opened;
        if (opened.Open(SNIPER_CURL_LIBRARY, failure) && opened.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            failure = std::string(SNIPER_CURL_LIBRARY) + " did not initialise";
        // An empty text means success: it is set only when opening or initialising fails.
        if (failure.empty()) return static_cast<const CurlLibrary*>(&opened);
        Log::Error("WebRequest: web requests are off: %s", failure.c_str());
        return static_cast<const CurlLibrary*>(nullptr);
    }();
    if (!library) error = failure;
    return library;
}
