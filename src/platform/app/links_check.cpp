// The link check; see links_check.h.
#include "platform/app/links_check.h"

#include <cctype>

namespace engine::app {

namespace {

// Judges a link by its text alone: is_safe_link runs its checks in order, and the first to fail
// gives the reason through refuse. Only the link's letters are lowered here, so a prefix must be
// passed in lower case.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

}  // namespace

bool is_safe_link(std::string_view url, std::string* why) {
    if (url.empty()) return refuse(why, "empty");
    if (url.size() > kMaxLinkLength) return refuse(why, "too long");
    for (char c : url) {
        // Without the cast, bytes from 0x80 up could be negative and be taken for control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return refuse(why, "control character");
        if (c == ' ') return refuse(why, "space");
    }
    size_t scheme = 0;
    if (starts_with_nocase(url, "https://")) scheme = 8;
    else if (starts_with_nocase(url, "http://")) scheme = 7;
    else return refuse(why, "not an http or https address");
    const std::string_view rest = url.substr(scheme);
    if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return refuse(why, "no host");
    return true;
}

}  // namespace engine::app
