// The interface font: DejaVu Sans for Latin, Cyrillic, Vietnamese and Arabic, with
// WenQuanYi Micro Hei merged in for Chinese and Japanese, all in one atlas.
// Only the characters the game shows go in: printable ASCII and Latin-1, the
// few symbols game code draws (arrows, shapes, punctuation), the characters of
// the text folders' JSON files (scenes, templates, language tables) and
// `extra_text`, and every joined form of each Arabic letter among them (the
// shaper picks one by the letter's neighbours). Whole scripts would keep
// megabytes of atlas for a few hundred characters in use.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {

struct FontConfig {
    std::string main_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string cjk_font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    float pixel_size = 32.0f;  ///< atlas size; labels scale from it
    bool cjk_common = false;   ///< include the whole common Chinese and Japanese sets
    bool main_whole = false;   ///< include the main font's scripts whole (main_glyph_ranges)
    std::string extra_text;    ///< UTF-8 text whose every character must be in the atlas
    /// Folders whose .json files' characters must all be in the atlas.
    std::vector<std::string> text_folders;
};

/// The folders under `assets_dir` that hold the texts the game shows: scenes,
/// templates and the language tables.
std::vector<std::string> shown_text_folders(const std::string& assets_dir);

/// Every character other than ASCII in the .json files of `folders` (as
/// UTF-8, each once, in code-point order), including those written as \u
/// escapes. A missing folder adds nothing.
std::string characters_of_json_files(const std::vector<std::string>& folders);

/// Code-point ranges (pairs, inclusive, ending with 0) taken from the main font:
/// Latin with its extensions and Vietnamese, Cyrillic, Arabic with its
/// presentation forms, punctuation and currency signs.
const std::vector<uint16_t>& main_glyph_ranges();

/// The code points the atlas holds for `shown` (UTF-8) when the main font's
/// scripts are not taken whole: see the file comment. Sorted, each once.
std::vector<uint32_t> main_font_characters(const std::string& shown);

struct FontCheck {
    bool ok = false;             ///< the atlas built
    std::string error;
    std::pair<int, int> atlas_size{0, 0};  ///< texels
    int glyphs = 0;
    size_t font_file_bytes = 0;  ///< font file bytes read to build it (freed once it is built)
    std::vector<uint32_t> missing;  ///< code points of the sample the atlas lacks
};

/// Builds the atlas on the CPU (no window needed), frees its input as the game
/// does (the font files' bytes), and reports which characters of `sample`
/// (UTF-8) it cannot show.
FontCheck check_fonts(const FontConfig& config, const std::string& sample);

/// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<uint32_t> decode_utf8(const std::string& text);

}  // namespace engine::ui
