#include "platform/ui/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace engine::ui;

TEST(Fonts, DecodeUtf8) {
    struct Case { std::string text; std::vector<uint32_t> cps; };
    // For Ж, 0xD0 gives 0x10 and 0x96 gives 0x16, and 0x10 * 64 + 0x16 is 0x0416. Malformed input
    // yields one U+FFFD per bad byte, and decoding goes on after it. The literal "\xFF" "a" is
    // split because a is a hex digit and would join the escape.
    const Case cases[] = {
        {"Az", {'A', 'z'}},
        {"\xD0\x96", {0x0416}},              // Ж
        {"\xE1\xBB\x87", {0x1EC7}},          // ệ
        {"\xE4\xB8\xAD", {0x4E2D}},          // 中
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xFF" "a", {0xFFFD, 'a'}},         // stray byte
        {"\xE4\xB8", {0xFFFD, 0xFFFD}},      // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.text), c.cps) << c.text;
}

TEST(Fonts, AtlasShowsEveryLanguageOfTheGame) {
    FontConfig cfg;
    cfg.cjk_common = true;  // the whole common sets, as the atlas once held
    cfg.main_whole = true;
    if (!std::filesystem::exists(cfg.main_font) || !std::filesystem::exists(cfg.cjk_font))
        GTEST_SKIP() << "font packages are not installed";
    // English, Turkish, Spanish, Russian, Vietnamese, Arabic (shaped forms), Chinese, Japanese.
    const std::string sample =
        "Play ığüşöç ñ¿ Играть Chơi ngay ﺍﻟﻌﺐ العب 开始游戏 ゲームを始める 武器";
    const FontCheck check = check_fonts(cfg, sample);
    ASSERT_TRUE(check.ok) << check.error;
    std::string missing;
    for (uint32_t cp : check.missing) missing += std::to_string(cp) + " ";
    EXPECT_TRUE(check.missing.empty()) << "missing code points: " << missing;
    EXPECT_GT(check.glyphs, 5000);
}

TEST(Fonts, ExtraTextAddsRareCharactersAndMissingFilesAreErrors) {
    FontConfig cfg;
    if (!std::filesystem::exists(cfg.cjk_font)) GTEST_SKIP() << "font packages are not installed";
    // With the common set off, extra_text is what brings the rare character into the atlas.
    cfg.cjk_common = false;
    cfg.extra_text = "\xE9\xBE\x98";  // 龘, in no common set
    FontCheck check = check_fonts(cfg, cfg.extra_text);
    ASSERT_TRUE(check.ok) << check.error;
    EXPECT_TRUE(check.missing.empty());

    cfg.main_font = "/nonexistent/font.ttf";
    check = check_fonts(cfg, "a");
    EXPECT_FALSE(check.ok);
    EXPECT_NE(check.error.find("/nonexistent/font.ttf"), std::string::npos);
}

// The atlas holds what is shown: the shown text's characters, the symbols code
// draws, and every joined form of a shown Arabic letter, which the shaper may
// need in a text it has not met; nothing of a script that is not shown.
TEST(Fonts, AtlasHoldsTheShownCharactersAndEveryFormOfTheirArabicLetters) {
    const std::vector<uint32_t> held = main_font_characters("Играть \u0644\u0639\u0628 \u0627");  // Играть لعب ا
    auto has = [&](uint32_t cp) { return std::binary_search(held.begin(), held.end(), cp); };
    for (uint32_t cp : {0x0418u, 0x0430u, 0x41u, 0x39u, 0x2191u, 0x25CBu}) EXPECT_TRUE(has(cp)) << std::hex << cp;
    // ain: isolated, final, initial, medial; lam-alef isolated and final.
    for (uint32_t cp : {0xFEC9u, 0xFECAu, 0xFECBu, 0xFECCu, 0xFEFBu, 0xFEFCu}) EXPECT_TRUE(has(cp)) << std::hex << cp;
    for (uint32_t cp : {0x0416u /* Ж */, 0x0635u /* sad */, 0xFEB9u, 0x1EC7u /* ệ */}) EXPECT_FALSE(has(cp)) << std::hex << cp;

    FontConfig cfg;
    if (!std::filesystem::exists(cfg.main_font) || !std::filesystem::exists(cfg.cjk_font))
        GTEST_SKIP() << "font packages are not installed";
    cfg.extra_text = "Играть \u0644\u0639\u0628 \u0627";
    const FontCheck shown = check_fonts(cfg, "Играть \uFECB\uFECC\uFECA \uFEFB \u2191");
    ASSERT_TRUE(shown.ok) << shown.error;
    EXPECT_TRUE(shown.missing.empty());  // the glyphs outlive the font files' bytes
    EXPECT_GT(shown.font_file_bytes, 0u);
    cfg.main_whole = true;
    EXPECT_LT(shown.glyphs, check_fonts(cfg, "").glyphs);
}
