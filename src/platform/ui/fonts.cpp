// Glyph ranges and UTF-8 decoding for the font atlas.
#include "platform/ui/fonts.h"

namespace engine::ui {

const std::vector<uint16_t>& main_glyph_ranges() {
    static const std::vector<uint16_t> ranges = {
        0x0020, 0x024F,  // Basic Latin, Latin-1, Latin Extended-A and -B (Turkish, Spanish, Indonesian)
        0x0300, 0x036F,  // combining diacritics (Vietnamese tone marks)
        0x0400, 0x052F,  // Cyrillic and its supplement
        0x0600, 0x06FF,  // Arabic
        0x0750, 0x077F,  // Arabic supplement
        0x1E00, 0x1EFF,  // Latin Extended Additional (Vietnamese precomposed letters)
        0x2000, 0x206F,  // general punctuation
        0x20A0, 0x20CF,  // currency signs
        0x2190, 0x21FF,  // arrows
        0x25A0, 0x25FF,  // geometric shapes (play and pause marks)
        0xFB50, 0xFDFF,  // Arabic presentation forms A (shaped letters)
        0xFE70, 0xFEFF,  // Arabic presentation forms B
        0,
    };
    return ranges;
}

std::vector<uint32_t> decode_utf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > n) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3Fu);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? static_cast<size_t>(len) : 1;
    }
    return out;
}

}  // namespace engine::ui
