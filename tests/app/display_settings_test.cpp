// The program's display options and desktop settings: --window and --graphics
// (bad values refused with one line), which preset a run takes and what the
// store keeps, including a bad stored value.
#include "app/desktop_settings.h"
#include "app/options.h"

#include "platform/log/log.h"
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::render::GraphicsPreset;

namespace {

// Checks how display settings move between the command line, the on-disk store and the renderer's
// name. The Store tests open a SettingsStore on the fixture's directory, let it go out of scope
// and open another on the same path, so a value seen the second time must have been persisted. The
// option tests use no store: they feed argument lists to parse_options and compare the result and
// the exact error text. The two halves meet in the empty string, which parse_options leaves in
// graphics when the option is absent and which graphics_for_run takes as no option given.
struct Store : ::testing::Test {
    // The test's name is part of the path, so two tests of this fixture do not share a directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("longshot_desktop_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Cleared before the test as well as after, because a directory left by an aborted run would
    // hold a preset and break the first-start case.
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST_F(Store, GraphicsPresetFromOptionStoreOrRenderer) {
    engine::render::PresetChoice c;
    {
        // The inner scope closes this store before the second one opens the same directory.
        engine::store::SettingsStore store(dir);
        // First start: nothing stored, the renderer decides.
        c = app::graphics_for_run(store, "", "llvmpipe (LLVM 15.0.6, 256 bits)");
        EXPECT_EQ(c.preset, GraphicsPreset::Medium);
        EXPECT_EQ(c.reason, "software renderer llvmpipe");
        // A preset picked from the renderer is not written, so the next start asks the renderer
        // again.
        EXPECT_FALSE(store.has_key(app::keys::graphics_preset.name));
        // An option wins and is kept for the next start.
        c = app::graphics_for_run(store, "high", "llvmpipe");
        EXPECT_EQ(c.preset, GraphicsPreset::High);
        EXPECT_EQ(c.reason, "chosen with --graphics");
    }
    engine::store::SettingsStore again(dir);
    c = app::graphics_for_run(again, "", "llvmpipe");
    // The same renderer gave Medium above, so High can come from nowhere but the stored option.
    EXPECT_EQ(c.preset, GraphicsPreset::High);
    EXPECT_EQ(c.reason, "kept setting");
    // "auto" goes back to asking the renderer.
    c = app::graphics_for_run(again, "auto", "NVIDIA GeForce RTX 3060/PCIe/SSE2");
    // High is also what was stored before, so the reason on the next line is what proves that the
    // renderer was asked.
    EXPECT_EQ(c.preset, GraphicsPreset::High);
    EXPECT_EQ(c.reason, "graphics card NVIDIA GeForce RTX 3060/PCIe/SSE2");
    // The word itself is stored, not the High it resolved to on this card.
    EXPECT_EQ(again.get_string(app::keys::graphics_preset.name), "auto");
}

TEST_F(Store, BadStoredPresetIsReportedAndTakenAsAuto) {
    engine::store::SettingsStore store(dir);
    store.set_string(app::keys::graphics_preset.name, "ultra");
    // Must exist before graphics_for_run is called, or the message would be missed.
    engine::log::Capture capture;
    const auto c = app::graphics_for_run(store, "", "softpipe");
    EXPECT_EQ(c.preset, GraphicsPreset::Medium);
    EXPECT_EQ(c.reason, "software renderer softpipe");
    EXPECT_TRUE(capture.contains("graphics: the stored preset 'ultra' is not low, medium, high or auto; using auto"));
    EXPECT_EQ(store.get_string(app::keys::graphics_preset.name), "ultra");  // a player's value is not overwritten
}

TEST_F(Store, FrameRateCounterIsOffUntilTurnedOnAndKept) {
    {
        engine::store::SettingsStore store(dir);
        EXPECT_FALSE(app::frame_rate_wanted(store));
        app::remember_frame_rate(store, true);
    }
    engine::store::SettingsStore store(dir);
    EXPECT_TRUE(app::frame_rate_wanted(store));
    app::remember_frame_rate(store, false);
    EXPECT_FALSE(app::frame_rate_wanted(store));
}

TEST(DisplayOptions, WindowSizeAndGraphicsPreset) {
    struct Case { std::vector<std::string> args; bool ok; std::string error; };
    // Both limits are inclusive: 320x240 and 7680x4320 pass, while 319 is one too narrow and 4321
    // one too high. The row with "High" shows that preset names are case-sensitive.
    const Case cases[] = {
        {{"--window", "800x600"}, true, ""},
        {{"--window", "320x240"}, true, ""},
        {{"--window", "7680x4320", "--graphics", "auto"}, true, ""},
        {{"--window", "319x240"}, false, "longshot: --window needs WIDTHxHEIGHT from 320x240 to 7680x4320, got '319x240'"},
        {{"--window", "1280x4321"}, false, "longshot: --window needs WIDTHxHEIGHT from 320x240 to 7680x4320, got '1280x4321'"},
        {{"--window", "1280"}, false, "longshot: --window needs WIDTHxHEIGHT from 320x240 to 7680x4320, got '1280'"},
        {{"--window", "1280x720x24"}, false, "longshot: --window needs WIDTHxHEIGHT from 320x240 to 7680x4320, got '1280x720x24'"},
        {{"--window", "-800x600"}, false, "longshot: --window needs WIDTHxHEIGHT from 320x240 to 7680x4320, got '-800x600'"},
        {{"--window"}, false, "longshot: option --window needs a value (see --help)"},
        {{"--graphics", "ultra"}, false, "longshot: --graphics needs low, medium, high or auto, got 'ultra'"},
        {{"--graphics", "High"}, false, "longshot: --graphics needs low, medium, high or auto, got 'High'"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, since an accepted row must leave the error empty.
        app::Options o;
        std::string error;
        // The message reads args[0], so no row may have an empty list; the size check covers the
        // row with --window alone.
        EXPECT_EQ(app::parse_options(c.args, o, error), c.ok) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_EQ(error, c.error);
    }
    app::Options o;
    std::string error;
    ASSERT_TRUE(app::parse_options({"--window", "2560x1080", "--graphics", "low"}, o, error));
    EXPECT_EQ(o.window_size, std::pair(2560, 1080));
    EXPECT_EQ(o.graphics, "low");
    app::Options plain;
    ASSERT_TRUE(app::parse_options({}, plain, error));
    EXPECT_FALSE(plain.window_size);
    EXPECT_EQ(plain.graphics, "");
}
