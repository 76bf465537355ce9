// Right-to-left shaping through FriBidi; see right_to_left.h.
#include "platform/text/right_to_left.h"

#include <fribidi.h>

#include <vector>

namespace engine::text {

namespace {

bool valid_utf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > n) return false;
        for (size_t k = 1; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

std::string shape_line(std::string_view line) {
    if (line.empty()) return {};
    // One code point per byte at most.
    std::vector<FriBidiChar> logical(line.size());
    const FriBidiStrIndex len = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                                           static_cast<FriBidiStrIndex>(line.size()), logical.data());
    std::vector<FriBidiChar> visual(static_cast<size_t>(len) + 1);
    FriBidiParType base = FRIBIDI_PAR_ON;  // the library's default: the first strong letter decides
    if (!fribidi_log2vis(logical.data(), len, &base, visual.data(), nullptr, nullptr, nullptr))
        return std::string(line);
    // A ligature (lam-alef) keeps the string's length by leaving a fill
    // character where its second letter was; a widget would draw it.
    FriBidiStrIndex kept = 0;
    for (FriBidiStrIndex i = 0; i < len; ++i)
        if (visual[static_cast<size_t>(i)] != FRIBIDI_CHAR_FILL) visual[static_cast<size_t>(kept++)] = visual[static_cast<size_t>(i)];
    std::string out(static_cast<size_t>(kept) * 4 + 1, '\0');
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), kept, out.data());
    out.resize(static_cast<size_t>(bytes));
    return out;
}

}  // namespace

std::string shape_right_to_left(std::string_view logical) {
    if (!valid_utf8(logical)) return std::string(logical);
    std::string out;
    out.reserve(logical.size());
    size_t from = 0;
    while (true) {
        const size_t nl = logical.find('\n', from);
        out += shape_line(logical.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from));
        if (nl == std::string_view::npos) break;
        out += '\n';
        from = nl + 1;
    }
    return out;
}

}  // namespace engine::text
