// Every level loads scene "1" cleanly and is set up as the level flow expects.
#include "content_fixture.h"
#include "game/level/GameManager.h"
#include "game/level/array_start_pos.h"
#include "game/level/enemy_spawner.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_system.h"

#include <cmath>

namespace content_test {
namespace {

// Checks the shipped levels as they stand before the player presses start, and the spawner's
// tables behind them. The parameterised test has a new engine for each level, while the
// out-of-range test loads two scenes in one engine and the table test needs only level 1, because
// the tables hold entries for the whole set. Nothing here starts the game.
constexpr int kLevels = 30;

class LevelLoad : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelLoad, LoadsWithNoErrorLineAndPlacesItsFirstSoldiers) {
    const int level = GetParam();
    ASSERT_TRUE(load_level(level)) << errors();
    step(3);
    EXPECT_EQ(problems(), "");
    EXPECT_EQ(game::GameManager::level_no, level);
    ASSERT_EQ(eng->count_with_tag("env"), 1);
    auto* rec = eng->find_with_tag("env")->get_component<game::array_start_pos>();
    ASSERT_NE(rec, nullptr);
    // The first soldiers, and on bird levels the birds (alarmed with the soldiers).
    int birds = 0;
    for (engine::GameObject* o : eng->find_all_with_tag("enemy_soldier")) birds += o->get_component("bird_movement_1") != nullptr;
    EXPECT_EQ(eng->count_with_tag("enemy_soldier") - birds, int(rec->level_elements.size()));
    // The world waits behind the start panel, the player on the level's post.
    EXPECT_EQ(eng->time().time_scale, 0.0f);
    engine::GameObject* player = eng->find_with_tag("Player");
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(rec->player_start_pos);
    EXPECT_EQ(player->transform().position(), rec->player_start_pos->transform().position());
    EXPECT_NE(eng->main_camera(), nullptr);
    // Look limits: x the upper bound of the heading, y the lower, z the start,
    // which faces the field (ground ahead at 60 units).
    const glm::vec3 lim = rec->rot_x_limits;
    EXPECT_LT(lim.y, lim.z);
    EXPECT_LT(lim.z, lim.x);
    auto* nav = eng->system<engine::nav::NavSystem>();
    ASSERT_TRUE(nav && nav->ensure_built());
    // The shipped bake is current (else: longshot --bake-nav, or make_levels.py).
    EXPECT_TRUE(nav->last_build().baked) << "level " << level << ": its navmesh was built, not loaded from assets/nav";
    const float h = glm::radians(lim.z);
    glm::vec3 ahead = player->transform().position() + 60.0f * glm::vec3(std::sin(h), 0.0f, std::cos(h));
    ahead.y = 0.0f;
    EXPECT_TRUE(nav->mesh()->nearest_point(ahead, {3.0f, 2.0f, 3.0f}).has_value()) << "level " << level;
    EXPECT_NE(eng->find("interactive_sound"), nullptr);  // the voice-line announcer
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelLoad, ::testing::Range(1, kLevels + 1));

TEST_F(ContentTest, LevelNumbersOutsideTheMadeLevelsPlayLevelOne) {
    for (int level : {0, kLevels + 1}) {
        // Clears the lines of the previous round, so the message looked for below can only come
        // from this load.
        capture.clear();
        ASSERT_TRUE(load_level(level));
        step(1);
        EXPECT_EQ(game::GameManager::level_no, 1) << level;
        // Only 31 is expected to log the message; 0 falls back to level 1 without it.
        EXPECT_EQ(capture.contains("level number is greater than what we have made"), level != 0) << level;
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(ContentTest, SpawnerTablesCoverEveryLevelAndGetHarder) {
    ASSERT_TRUE(load_level(1));
    auto* sp = eng->find_with_tag("enemy_spawner")->get_component<game::enemy_spawner>();
    ASSERT_NE(sp, nullptr);
    for (const auto* t : {&sp->number_of_waves, &sp->max_number_of_waves, &sp->number_of_helis,
                          &sp->number_of_humvees, &sp->number_of_drone})
        ASSERT_EQ(t->size(), size_t(kLevels + 1));
    int last_soldiers = 0, drones = 0;
    for (int n = 1; n <= kLevels; ++n) {
        int soldiers = sp->number_of_waves[n] * sp->max_number_of_waves[n];
        // Equal totals are allowed, a drop is not: three waves of 4 may follow two of 6, but two
        // of 5 may not.
        EXPECT_GE(soldiers, last_soldiers) << "level " << n;
        last_soldiers = soldiers;
        int vehicles = sp->number_of_helis[n] + sp->number_of_humvees[n] + sp->number_of_drone[n];
        // Levels 10 to 13 fall under none of the three vehicle rules here.
        if (n <= 9) {
            EXPECT_EQ(vehicles, 0) << "level " << n;
        }
        if (n >= 14) {
            EXPECT_GT(sp->number_of_helis[n] + sp->number_of_humvees[n], 0) << "level " << n;
        }
        if (n >= 20) {
            // The product is above zero only when both counts are: 2 helis and 0 humvees meet the
            // rule from level 14 but fail this one.
            EXPECT_GT(sp->number_of_helis[n] * sp->number_of_humvees[n], 0) << "level " << n;
        }
        drones += sp->number_of_drone[n];
    }
    EXPECT_GT(drones, 0);  // a drone joins at least one level
    EXPECT_GE(sp->number_of_waves[kLevels], 3 * sp->number_of_waves[1]);
}

}  // namespace
}  // namespace content_test
