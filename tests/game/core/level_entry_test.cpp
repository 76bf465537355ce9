// The stock every way into a level starts from, and the level number it sets.
#include <gtest/gtest.h>

#include <map>

#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

using engine::store::SettingsStore;
using engine::store::Value;

namespace {

// Copies the store into a map so that a test can compare everything in it at once, whatever order
// keys() gives.
std::map<std::string, Value> contents(const SettingsStore& st) {
    std::map<std::string, Value> got;
    for (auto& k : st.keys()) got[k.name] = k.value;
    return got;
}

}  // namespace

TEST(FirstLevelStock, FreshStoreGetsTheStartupAndMainMenuDefaults) {
    auto st = SettingsStore::in_memory();
    game::install_first_level_stock(st);
    // The whole store is compared, so a default that is added, dropped or changed in the stock
    // must be matched here. The country key is itself part of the stock.
    const std::map<std::string, Value> want = {
        {"which_country", std::string("")}, {"consent_taken_or_not", 1}, {"fake_loading_time_factor", 6.0f},
        {"total_coins", 10},                {"sen_value", 0.5f},         {"rocket_count", 1},
        {"air_strike_count", 1},            {"medic_pack_count", 2},     {"grenade_count", 2},
        {"tut", 0},                         {"rate_us_pressed", 0},      {"music_value", 1.0f},
        {"sound_value", 1.0f},              {"levels_unlocked", 1},      {"language_selected", 1},
    };
    EXPECT_EQ(contents(st), want);
}

TEST(FirstLevelStock, ClosedCountryGateLeavesTheLanguageUnchosen) {
    auto st = SettingsStore::in_memory();
    // The country has to be stored before the stock goes in, because the gate is consulted during
    // the install. Only the language is held back: levels_unlocked still gets its 1.
    st.set_string("which_country", "Pakistan");
    game::install_first_level_stock(st);
    EXPECT_FALSE(st.has_key("language_selected"));
    EXPECT_EQ(st.get_int("levels_unlocked"), 1);
}

// A default is filled in when its key is missing, not when its value is zero. A player who used up
// the medical packs keeps 0 instead of getting 2 again, while grenade_count, which was never
// stored, becomes 2.
TEST(FirstLevelStock, ReturningPlayerKeepsEveryValueZerosIncluded) {
    auto st = SettingsStore::in_memory();
    const std::map<std::string, Value> mine = {
        {"medic_pack_count", 0}, {"rocket_count", 0}, {"air_strike_count", 0}, {"total_coins", 0},
        {"levels_unlocked", 7},  {"sen_value", 1.75f}, {"language_selected", 4}, {"which_country", std::string("Norway")},
    };
    for (auto& [k, v] : mine) st.set(k, v);
    game::install_first_level_stock(st);
    auto got = contents(st);
    for (auto& [k, v] : mine) EXPECT_EQ(got[k], v) << k;
    EXPECT_EQ(st.get_int("grenade_count"), 2);  // a missing one is still filled in
}

TEST(PrepareLevel, SetsTheLevelNumberAndTheStock) {
    auto st = SettingsStore::in_memory();
    // The engine is given the store's address, so the store is declared first and outlives it.
    // prepare_level reaches the store through the engine.
    engine::Engine eng(engine::EngineConfig{});
    eng.set_store(&st);
    game::play_state.level_no = 0;
    game::prepare_level(eng, 12);
    EXPECT_EQ(game::play_state.level_no, 12);
    EXPECT_EQ(st.get_int("medic_pack_count"), 2);
    EXPECT_EQ(st.get_int("rocket_count"), 1);
    // play_state is global and these tests have no fixture to reset it, so the number is put back
    // by hand.
    game::play_state.level_no = 0;
}

TEST(StartLevel, WithoutTheLevelSceneReportsFailureAndKeepsTheNumberSet) {
    engine::EngineConfig cfg;
    // A directory that does not exist makes the scene load fail.
    cfg.assets_dir = "/nonexistent/longshot-assets";
    engine::Engine eng(cfg);  // no store: the stock is skipped, the number still set
    // The number is set before the load is known to work, so a false result does not mean
    // play_state is unchanged: it now holds 3.
    EXPECT_FALSE(game::start_level(eng, 3));
    EXPECT_EQ(game::play_state.level_no, 3);
    game::play_state.level_no = 0;
}
