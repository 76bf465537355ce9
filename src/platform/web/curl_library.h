// libcurl, loaded when the game first asks for something on the web. A game
// with no web address configured never does, and libcurl brings in about
// twenty-five libraries of its own (TLS, Kerberos, LDAP, SSH): 5.5 MB resident
// and their start-up work, for nothing.
#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace engine::web {

/// The libcurl calls the web client makes.
struct CurlApi {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
};

/// The library files tried, in order: Debian's OpenSSL build, then its GnuTLS one.
inline constexpr const char* kCurlLibraries[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

/// Loads `file` and looks up every call; on failure says why in `error`. The
/// library stays loaded for the life of the process.
std::optional<CurlApi> load_curl(const char* file, std::string* error);

/// The first of kCurlLibraries that loads, loaded once; null (with the reason
/// in `error`) when none does.
const CurlApi* curl_api(std::string* error);

}  // namespace engine::web
