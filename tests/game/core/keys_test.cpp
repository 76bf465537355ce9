// The start-up defaults and the composite key names.
#include <gtest/gtest.h>

#include <map>

#include "game/core/keys.h"
#include "platform/store/settings_store.h"

using engine::store::SettingsStore;
using engine::store::Value;

// Pins down what the settings store holds after start-up and how its keys are read and built.
// install_startup_defaults fills in the absent keys and leaves present ones alone, init_if_missing
// does this for a single key and returns whether it wrote, and get falls back to the key's default
// without writing. Each test that needs a store makes its own in memory, so nothing carries over
// between them.
TEST(StartupDefaults, FirstLaunchWritesExactlyTheStartupKeys) {
    auto st = SettingsStore::in_memory();
    game::keys::install_startup_defaults(st);
    std::map<std::string, Value> got;
    for (auto& k : st.keys()) got[k.name] = k.value;
    // Comparing whole maps catches an extra key as well as a missing one. The literals matter too:
    // 1.0f is expected as a float and 1 as an integer.
    const std::map<std::string, Value> want = {
        {"which_country", std::string("")}, {"consent_taken_or_not", 1}, {"fake_loading_time_factor", 6.0f},
        {"total_coins", 10},                {"sen_value", 0.5f},         {"rocket_count", 1},
        {"air_strike_count", 1},            {"medic_pack_count", 2},     {"grenade_count", 2},
        {"tut", 0},                         {"rate_us_pressed", 0},      {"music_value", 1.0f},
        {"sound_value", 1.0f},
    };
    EXPECT_EQ(got, want);  // same keys, same values, same types
}

TEST(StartupDefaults, SecondLaunchLeavesExistingValuesIncludingZeros) {
    auto st = SettingsStore::in_memory();
    // A stored 0 has to count as present. Testing the value instead of the key's presence would
    // turn it back into 10.
    st.set_int("total_coins", 0);
    st.set_int("rocket_count", 7);
    st.set_float("sen_value", 1.75f);
    st.set_string("which_country", "Norway");
    st.set_int("consent_taken_or_not", 2);
    game::keys::install_startup_defaults(st);
    EXPECT_EQ(st.get_int("total_coins"), 0);
    EXPECT_EQ(st.get_int("rocket_count"), 7);
    EXPECT_FLOAT_EQ(st.get_float("sen_value"), 1.75f);
    EXPECT_EQ(st.get_string("which_country"), "Norway");
    EXPECT_EQ(st.get_int("consent_taken_or_not"), 2);
    EXPECT_EQ(st.get_int("medic_pack_count"), 2);  // a missing one is still filled in
}

TEST(InitIfMissing, WritesOnlyAbsentKeysAndReportsIt) {
    auto st = SettingsStore::in_memory();
    EXPECT_TRUE(game::keys::init_if_missing(st, game::keys::saved_missiles));
    // The first call stored the key, so the second finds it and returns false.
    EXPECT_FALSE(game::keys::init_if_missing(st, game::keys::saved_missiles));
    // 0.25 differs from the start-up value of 1.0, so an overwrite would show.
    st.set_float("music_value", 0.25f);
    EXPECT_FALSE(game::keys::init_if_missing(st, game::keys::music_value));
    EXPECT_FLOAT_EQ(st.get_float("music_value"), 0.25f);
    // Reads with a default leave the store alone.
    EXPECT_EQ(game::keys::get(st, game::keys::armour_selected), -1);
    EXPECT_EQ(game::keys::get(st, game::keys::Music), "");
    EXPECT_FALSE(st.has_key("armour_selected"));
}

// The number is written without padding, at the end of an unlock key and in the middle of a stat
// key: 12 gives weapons_unlocked_12, and 3 with damage gives weapon_3_damage.
TEST(CompositeKeys, AreFormedWithPlainDecimalNumbers) {
    EXPECT_EQ(game::keys::weapons_unlocked(5), "weapons_unlocked_5");
    EXPECT_EQ(game::keys::weapons_unlocked(12), "weapons_unlocked_12");
    EXPECT_EQ(game::keys::weapon_stat(3, game::keys::stat_damage), "weapon_3_damage");
    EXPECT_EQ(game::keys::weapon_stat(10, game::keys::stat_clipsize), "weapon_10_clipsize");
    EXPECT_EQ(game::keys::weapon_stat(1, game::keys::stat_zoom), "weapon_1_zoom");
    // The unlock default depends on the weapon number: 1 for weapon 1, 0 for weapon 2.
    EXPECT_EQ(game::keys::weapons_unlocked_default(1), 1);
    EXPECT_EQ(game::keys::weapons_unlocked_default(2), 0);
}
