// Glyph ranges and UTF-8 decoding for the font atlas.
#include "platform/ui/fonts.h"

#include "platform/text/right_to_left.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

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

namespace {

// Symbols that game code draws itself (hit arrows, pad glyphs, punctuation),
// whichever texts are shipped.
constexpr std::pair<uint32_t, uint32_t> kAlwaysShown[] = {
    {0x0020, 0x00FF},  // ASCII and Latin-1
    {0x2000, 0x206F},  // general punctuation
    {0x20A0, 0x20CF},  // currency signs
    {0x2190, 0x21FF},  // arrows
    {0x25A0, 0x25FF},  // geometric shapes
    {0xFFFD, 0xFFFD},  // the replacement character
};

bool arabic_letter(uint32_t cp) { return (cp >= 0x0620 && cp <= 0x064A) || (cp >= 0x0671 && cp <= 0x06D3); }

}  // namespace

std::vector<uint32_t> main_font_characters(const std::string& shown) {
    std::set<uint32_t> out;
    for (auto [first, last] : kAlwaysShown)
        for (uint32_t cp = first; cp <= last; ++cp) out.insert(cp);
    bool lam = false;
    std::set<uint32_t> arabic;
    for (uint32_t cp : decode_utf8(shown)) {
        out.insert(cp);
        if (arabic_letter(cp)) arabic.insert(cp);
        lam = lam || cp == 0x0644;
    }
    // Each letter alone, last, first and in the middle of a word (a tatweel
    // stands for the neighbours), and the lam-alef ligatures: what the shaper
    // can make of these letters in any text.
    std::string forms;
    auto utf8 = [](uint32_t cp) {
        std::string s;
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
        return s;
    };
    const std::string kashida = utf8(0x0640);
    for (uint32_t cp : arabic) {
        const std::string l = utf8(cp);
        for (const std::string& word : {l, kashida + l, l + kashida, kashida + l + kashida})
            forms += text::shape_right_to_left(word) + "\n";
        if (lam && (cp == 0x0622 || cp == 0x0623 || cp == 0x0625 || cp == 0x0627))
            for (const std::string& word : {utf8(0x0644) + l, kashida + utf8(0x0644) + l})
                forms += text::shape_right_to_left(word) + "\n";
    }
    for (uint32_t cp : decode_utf8(forms))
        if (cp != '\n') out.insert(cp);
    return {out.begin(), out.end()};
}

std::vector<std::string> shown_text_folders(const std::string& assets_dir) {
    return {assets_dir + "/scenes", assets_dir + "/templates", assets_dir + "/localisation"};
}

namespace {

void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The \uXXXX escape at text[i] (i at the backslash), or -1.
long escape_at(const std::string& text, size_t i) {
    if (i + 6 > text.size() || text[i + 1] != 'u') return -1;
    long v = 0;
    for (size_t k = 2; k < 6; ++k) {
        const int d = hex_digit(text[i + k]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// JSON keeps text in UTF-8 or as \u escapes (surrogate pairs beyond the
// first plane); outside strings a JSON file is ASCII, so a scan of the raw
// text finds every character the file can show.
void collect(const std::string& text, std::set<uint32_t>& out) {
    for (uint32_t cp : decode_utf8(text))
        if (cp >= 0x80 && cp != 0xFFFD) out.insert(cp);
    for (size_t i = text.find('\\'); i != std::string::npos; i = text.find('\\', i + 1)) {
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            ++i;  // an escaped backslash starts no escape
            continue;
        }
        long v = escape_at(text, i);
        if (v < 0x80) continue;
        if (v >= 0xD800 && v < 0xDC00) {
            const long low = escape_at(text, i + 6);
            if (low < 0xDC00 || low > 0xDFFF) continue;
            v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
        }
        if (v < 0xDC00 || v > 0xDFFF) out.insert(static_cast<uint32_t>(v));
    }
}

}  // namespace

std::string characters_of_json_files(const std::vector<std::string>& folders) {
    std::set<uint32_t> seen;
    for (const std::string& folder : folders) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            collect(buffer.str(), seen);
        }
    }
    std::string out;
    for (uint32_t cp : seen) append_utf8(out, cp);
    return out;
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
