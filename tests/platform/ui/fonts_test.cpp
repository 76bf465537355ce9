#include "platform/ui/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine::ui;

TEST(Fonts, DecodeUtf8) {
    struct Case { std::string text; std::vector<uint32_t> cps; };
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
