// The scene singleton through game_data: adopt, create, duplicates, and the
// weapon number kept in the settings store.
#include <gtest/gtest.h>

#include "game/core/core_module.h"
#include "game/core/game_data.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

using game::game_data;

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        game::register_core_types(engine::Registry::instance());
        // The weapon number is read and written through the engine's store, so the store is
        // attached before a test first asks for it.
        eng.set_store(&st);
    }
    engine::Engine eng;
    engine::store::SettingsStore st = engine::store::SettingsStore::in_memory();
};

TEST_F(SingletonTest, CreatesOneThatSurvivesSceneLoadsAndReturnsItAgain) {
    game_data* gd = game_data::Instance();
    ASSERT_NE(gd, nullptr);
    EXPECT_EQ(gd->game_object().name(), "game_data");
    EXPECT_TRUE(gd->game_object().persistent());
    EXPECT_EQ(game_data::Instance(), gd);
    // A value other than the default of 1 marks this instance. Finding 3 after the scene load
    // shows that the object itself survived, not that a new one was made in its place.
    gd->ist_clip_size = 3;
    ASSERT_TRUE(eng.load_scene_from_text("next", R"({"objects":[{"name":"a"}]})"));
    ASSERT_EQ(game_data::Instance(), gd);
    EXPECT_EQ(game_data::Instance()->ist_clip_size, 3);
}

// An instance found in the scene keeps its loaded fields, here zoom 2, and its object is renamed
// from "holder" to "game_data". It is not made persistent, unlike one that Instance() creates.
TEST_F(SingletonTest, AdoptsTheSingleOneInTheSceneWithoutKeepingIt) {
    ASSERT_TRUE(eng.load_scene_from_text("menu", R"({"objects":[
        {"name":"holder","components":[{"type":"game_data","zoom":2}]}]})"));
    game_data* gd = game_data::Instance();
    ASSERT_NE(gd, nullptr);
    EXPECT_EQ(gd->zoom, 2);
    EXPECT_EQ(gd->game_object().name(), "game_data");
    EXPECT_FALSE(gd->game_object().persistent());
    // An adopted instance goes with its scene; the next read makes a fresh one.
    ASSERT_TRUE(eng.load_scene_from_text("level", R"({"objects":[]})"));
    game_data* fresh = game_data::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->zoom, 1);
    EXPECT_TRUE(fresh->game_object().persistent());
}

// Neither duplicate wins: both objects are removed and a new instance is made. The damage of 3
// from "a" and the zoom of 3 from "b" are both lost, and each reads 1 afterwards.
TEST_F(SingletonTest, TwoInTheSceneAreLoggedOnceRemovedAndReplacedByDefaults) {
    ASSERT_TRUE(eng.load_scene_from_text("menu", R"({"objects":[
        {"name":"a","components":[{"type":"game_data","ist_damage":3}]},
        {"name":"b","components":[{"type":"game_data","zoom":3}]}]})"));
    // The capture must be in place before the first Instance() call, since that call finds the
    // duplicates and logs them.
    engine::log::Capture cap;
    game_data* gd = game_data::Instance();
    ASSERT_NE(gd, nullptr);
    EXPECT_EQ(cap.count(engine::log::Level::Error,
                        "You have more than one game_data in the scene. You only need 1, it's a singleton!"),
              1);
    EXPECT_EQ(eng.find("a"), nullptr);
    EXPECT_EQ(eng.find("b"), nullptr);
    EXPECT_EQ(gd->ist_clip_size, 1);
    EXPECT_EQ(gd->ist_damage, 1);
    EXPECT_EQ(gd->zoom, 1);
    EXPECT_EQ(gd->stability, 1);
    EXPECT_EQ(eng.find_objects_of_type<game_data>().size(), 1u);
    // A second call returns the replacement without searching out the duplicates again, so the
    // error count stays at one.
    EXPECT_EQ(game_data::Instance(), gd);
    EXPECT_EQ(cap.count(engine::log::Level::Error), 1);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedWithDefaults) {
    game_data* gd = game_data::Instance();
    gd->zoom = 3;
    // From here gd serves only as an address to compare and must not be dereferenced. Instance()
    // has to notice that its stored object is gone and make another, whose zoom is 1 again, not 3.
    eng.destroy(&gd->game_object());
    game_data* fresh = game_data::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, gd);
    EXPECT_EQ(fresh->zoom, 1);
}

// Reading the number also writes it: the key is missing before the call, and afterwards the store
// holds the default of 1.
TEST_F(SingletonTest, WeaponNumberOnAnEmptyStoreIsOneAndIsStored) {
    EXPECT_FALSE(st.has_key("weapon_sel_1"));
    EXPECT_EQ(game_data::Instance()->ist_weapon_no(), 1);
    EXPECT_TRUE(st.has_key("weapon_sel_1"));
    EXPECT_EQ(st.get_int("weapon_sel_1"), 1);
}

TEST_F(SingletonTest, WeaponNumberWritesThroughToTheStore) {
    game_data* gd = game_data::Instance();
    gd->set_ist_weapon_no(4);
    EXPECT_EQ(st.get_int("weapon_sel_1"), 4);
    EXPECT_EQ(gd->ist_weapon_no(), 4);
    // This goes to the store behind the instance's back, and the next read returns 0, so the
    // number is taken from the store each time and not from a copy in the object.
    st.set_int("weapon_sel_1", 0);  // a stored 0 is kept, not replaced by the default
    EXPECT_EQ(gd->ist_weapon_no(), 0);
}

TEST_F(SingletonTest, SetInstanceStoresAndClears) {
    auto* mine = eng.create_object("mine")->add_component<game_data>();
    game_data::set_Instance(mine);
    EXPECT_EQ(game_data::Instance(), mine);
    EXPECT_EQ(mine->game_object().name(), "mine");  // stored, not adopted: the name stays
    // Clearing forgets the instance but does not destroy it. The next Instance() call searches the
    // scene, finds the same object and this time renames it.
    game_data::set_Instance(nullptr);
    EXPECT_EQ(game_data::Instance(), mine);  // the only one in the scene is adopted
    EXPECT_EQ(mine->game_object().name(), "game_data");
}
