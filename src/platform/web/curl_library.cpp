// Loading libcurl; see curl_library.h.
#include "platform/web/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace engine::web {

// Opens libcurl at run time and fills a table of its functions for the web client. load_curl
// handles one file and returns a table only when every symbol was found, so holders of a CurlApi
// need no null checks on its entries. curl_api runs it over the candidate files once per process
// and keeps the outcome, good or bad, in statics that later calls share.
std::optional<CurlApi> load_curl(const char* file, std::string* error) {
    void* lib = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        if (error) *error = std::string("the web library cannot be loaded: ") + (why ? why : file);
        return std::nullopt;
    }
    CurlApi api;
    std::string missing;
    auto find = [&](auto& slot, const char* name) {
        // The slot's own type drives the cast, so each pointer gets the signature that curl.h
        // declares for it.
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(lib, name));
        if (!slot && missing.empty()) missing = name;
    };
    find(api.global_init, "curl_global_init");
    find(api.multi_init, "curl_multi_init");
    find(api.multi_cleanup, "curl_multi_cleanup");
    find(api.multi_wakeup, "curl_multi_wakeup");
    find(api.multi_add_handle, "curl_multi_add_handle");
    find(api.multi_remove_handle, "curl_multi_remove_handle");
    find(api.multi_perform, "curl_multi_perform");
    find(api.multi_info_read, "curl_multi_info_read");
    find(api.multi_poll, "curl_multi_poll");
    find(api.easy_init, "curl_easy_init");
    find(api.easy_cleanup, "curl_easy_cleanup");
    find(api.easy_setopt, "curl_easy_setopt");
    find(api.easy_getinfo, "curl_easy_getinfo");
    find(api.easy_strerror, "curl_easy_strerror");
    if (!missing.empty()) {
        if (error) *error = std::string("the web library ") + file + " lacks " + missing + " (too old a libcurl)";
        dlclose(lib);
        return std::nullopt;
    }
    return api;  // never closed: curl keeps threads and global state
}

const CurlApi* curl_api(std::string* error) {
    static std::once_flag once;
    static std::optional<CurlApi> api;
    static std::string failure;
    // Threads that arrive during the first load wait here for its result; a failed load is not
    // tried again.
    std::call_once(once, [] {
        for (const char* file : kCurlLibraries) {
            std::string why;
            api = load_curl(file, &why);
            if (api) return;
            // Keeps the reason for the first file, so when both fail the message is about
            // libcurl.so.4.
            if (failure.empty()) failure = why;
        }
    });
    if (!api && error) *error = failure;
    return api ? &*api : nullptr;
}

}  // namespace engine::web
