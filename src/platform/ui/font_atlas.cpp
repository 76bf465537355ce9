// Builds the merged atlas. CJK glyphs are rasterised without horizontal
// oversampling: there are thousands of them and they are drawn large anyway.
#include "platform/ui/font_atlas.h"

#include <fstream>

namespace engine::ui {

namespace detail {

// Loads the main font into an ImGui atlas and merges CJK glyphs into it, so that one ImFont serves
// both. add_game_fonts() only registers the fonts; check_fonts() runs it on a temporary atlas,
// builds that and reports which characters of a sample have no glyph.
static bool readable(const std::string& path) { return std::ifstream(path).good(); }

ImFont* add_game_fonts(ImFontAtlas& atlas, const FontConfig& config, std::string* error) {
    if (!readable(config.main_font)) {
        if (error) *error = "font file missing: " + config.main_font + " (package fonts-dejavu-core)";
        return nullptr;
    }
    // The ranges must outlive the atlas build, so they live in statics or the atlas.
    static ImVector<ImWchar> extra_ranges;
    static ImVector<ImWchar> main_ranges;
    const std::string shown = config.extra_text + characters_of_json_files(config.text_folders);
    ImFontConfig main_cfg;
    main_cfg.OversampleH = 2;
    main_cfg.OversampleV = 1;
    static_assert(sizeof(ImWchar) == sizeof(uint16_t), "ImGui built with 16-bit characters");
    const ImWchar* main_glyphs = reinterpret_cast<const ImWchar*>(main_glyph_ranges().data());
    if (!config.main_whole) {
        ImFontGlyphRangesBuilder builder;
        for (uint32_t cp : main_font_characters(shown))
            if (cp <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(cp));
        main_ranges.clear();
        builder.BuildRanges(&main_ranges);
        main_glyphs = main_ranges.Data;
    }
    ImFont* font = atlas.AddFontFromFileTTF(config.main_font.c_str(), config.pixel_size, &main_cfg, main_glyphs);
    if (!font) {
        if (error) *error = "cannot load font " + config.main_font;
        return nullptr;
    }
    if (!readable(config.cjk_font)) {
        if (error) *error = "font file missing: " + config.cjk_font + " (package fonts-wqy-microhei)";
        return nullptr;
    }
    ImFontConfig cjk_cfg;
    cjk_cfg.MergeMode = true;
    cjk_cfg.OversampleH = 1;
    cjk_cfg.OversampleV = 1;
    if (config.cjk_common) {
        atlas.AddFontFromFileTTF(config.cjk_font.c_str(), config.pixel_size, &cjk_cfg,
                                 atlas.GetGlyphRangesChineseSimplifiedCommon());
        atlas.AddFontFromFileTTF(config.cjk_font.c_str(), config.pixel_size, &cjk_cfg, atlas.GetGlyphRangesJapanese());
    }
    // Only the characters shown: those of the text folders and extra_text.
    // Characters the main font has already are skipped by the merge.
    if (!shown.empty()) {
        ImFontGlyphRangesBuilder builder;
        for (uint32_t cp : decode_utf8(shown))
            if (cp <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(cp));
        extra_ranges.clear();
        builder.BuildRanges(&extra_ranges);
        atlas.AddFontFromFileTTF(config.cjk_font.c_str(), config.pixel_size, &cjk_cfg, extra_ranges.Data);
    }
    return font;
}

}  // namespace detail

FontCheck check_fonts(const FontConfig& config, const std::string& sample) {
    FontCheck result;
    ImFontAtlas atlas;
    ImFont* font = detail::add_game_fonts(atlas, config, &result.error);
    if (!font) return result;
    if (!atlas.Build()) {
        result.error = "font atlas does not build";
        return result;
    }
    result.ok = true;
    result.atlas_size = {atlas.TexWidth, atlas.TexHeight};
    result.glyphs = font->Glyphs.Size;
    for (const ImFontConfig& c : atlas.ConfigData) result.font_file_bytes += static_cast<size_t>(c.FontDataSize);
    // As the game does once the atlas is uploaded: the glyphs must not need the files.
    atlas.ClearInputData();
    atlas.ClearTexData();
    for (uint32_t cp : decode_utf8(sample))
        if (cp > 0xFFFF || !font->FindGlyphNoFallback(static_cast<ImWchar>(cp))) result.missing.push_back(cp);
    return result;
}

}  // namespace engine::ui
