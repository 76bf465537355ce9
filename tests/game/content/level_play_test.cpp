// Playing a shipped level through: start, soldiers on the navmesh, waves,
// victory and defeat as the interface hears of them.
#include "content_fixture.h"
#include "game/level/GameManager.h"
#include "game/enemies/change_textures.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/texture_no.h"
#include "game/level/game_starter.h"
#include "platform/scene/loader.h"
#include "platform/nav/nav_mesh_agent.h"

namespace content_test {
namespace {

// Shared steps for playing a level. A test starts the level, drives it frame by frame with step,
// and reads the outcome from the EndProbe placed on the interface object. The probe's call count,
// status and time show when and how the interface heard of the end.
class LevelPlay : public ContentTest {
protected:
    // Gives null when no object is tagged ingamegui, so callers assert on the result before using
    // it. The probe goes on before the first step, so it is already in place for whatever the
    // level reports. A missing starter is recorded as a failure, yet the probe is still returned.
    EndProbe* start_level(int level) {
        EXPECT_TRUE(load_level(level));
        engine::GameObject* gui = eng->find_with_tag("ingamegui");
        EndProbe* probe = gui ? gui->add_component<EndProbe>() : nullptr;
        step(1);  // the start panel shows on the first frame; the player presses start after it
        auto* starter = eng->find_object_of_type<game::game_starter>();
        EXPECT_NE(starter, nullptr);
        if (starter) starter->start_the_game();
        return probe;
    }
    // Reaches just the soldiers present at the moment of the call. Waves that arrive later need
    // another call, which is why the winning tests repeat it each frame.
    void kill_everyone() {
        for (engine::GameObject* s : eng->find_all_with_tag("enemy_soldier"))
            s->send_message("damage_is", engine::Value(1000.0f));
    }
};

TEST_F(LevelPlay, StartUnfreezesTheLevelAndSoldiersStandOnTheNavmesh) {
    ASSERT_NE(start_level(4), nullptr);
    EXPECT_EQ(eng->time().time_scale, 1.0f);
    step(10);
    auto soldiers = eng->find_all_with_tag("enemy_soldier");
    ASSERT_FALSE(soldiers.empty());
    int agents = 0;
    for (engine::GameObject* s : soldiers)
        if (auto* a = s->get_component<engine::nav::NavMeshAgent>()) {
            ++agents;
            EXPECT_TRUE(a->is_on_navmesh()) << s->path();
        }
    // Soldiers without an agent are skipped above, so this keeps the test from passing with
    // nothing checked.
    EXPECT_GT(agents, 0);
}

TEST_F(LevelPlay, KillingEverySoldierOfLevelOneWinsAndTellsTheInterfaceAfterFourTenths) {
    EndProbe* probe = start_level(1);
    ASSERT_NE(probe, nullptr);
    auto* gm = eng->find_with_tag("ingamegui")->get_component<game::GameManager>();
    double won_at = -1.0;
    for (int frame = 0; frame < 2000 && probe->calls == 0; ++frame) {
        kill_everyone();
        step(1);
        // Keeps the time of the first frame on which the flag is seen; -1 means not yet seen.
        if (won_at < 0 && gm->is_game_end) won_at = eng->time().time;
    }
    ASSERT_EQ(probe->calls, 1);
    EXPECT_TRUE(probe->status);
    ASSERT_GE(won_at, 0.0);
    // Both times are read at frame steps, so the gap may miss 0.4 by up to one frame of 1/60 s.
    EXPECT_NEAR(probe->at - won_at, 0.4, 1.0 / 60 + 1e-6);
    EXPECT_EQ(manager_static("waves_completed"), 1);
    EXPECT_EQ(manager_static("soldier_killed"), 4 + 1 * 3);  // four first soldiers, one wave of three
    EXPECT_EQ(eng->count_with_tag("enemy_soldier"), 0);
}

TEST_F(LevelPlay, PlayerDeadLosesTheLevel) {
    EndProbe* probe = start_level(2);
    ASSERT_NE(probe, nullptr);
    step(5);
    eng->find_with_tag("ingamegui")->send_message("player_dead");
    for (int frame = 0; frame < 60 && probe->calls == 0; ++frame) step(1);
    ASSERT_EQ(probe->calls, 1);
    EXPECT_FALSE(probe->status);
    // Soldiers still standing show that the end came from the player's death and not from a
    // cleared level.
    EXPECT_GT(eng->count_with_tag("enemy_soldier"), 0);
}

TEST_F(LevelPlay, AKilledSoldierLeavesABodyThatKeepsItsUniform) {
    ASSERT_NE(start_level(1), nullptr);
    step(2);
    engine::GameObject* soldier = eng->find_with_tag("enemy_soldier");
    ASSERT_NE(soldier, nullptr);
    auto* damage = soldier->get_component<game::enemy_damage>();
    ASSERT_NE(damage, nullptr);
    // Position and body name are copied before the fatal hit, so the checks below need nothing
    // from the soldier afterwards. No step follows the message: the body must exist as soon as it
    // returns.
    const glm::vec3 at = soldier->transform().position();
    const std::string body_name = damage->dead_rag_doll->name();
    soldier->send_message("damage_is", engine::Value(1000.0f));
    engine::GameObject* body = eng->find(body_name);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().position(), at);
    auto* hand_over = body->get_component<game::texture_no>();
    ASSERT_TRUE(hand_over && hand_over->obj);
    auto* uniform = hand_over->obj->get_component<game::change_textures>();
    ASSERT_NE(uniform, nullptr);
    EXPECT_TRUE(uniform->not_random);  // the body wears the soldier's uniform, not a new draw
    EXPECT_FALSE(uniform->textures.empty());
    EXPECT_EQ(errors(), "");
}

class EveryLevel : public LevelPlay, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonOnceEverySoldierAndVehicleIsDestroyed) {
    EndProbe* probe = start_level(GetParam());
    ASSERT_NE(probe, nullptr);
    // Counts messages sent, not distinct vehicles: one still tagged on the next frame is counted
    // again. Only whether it is above zero has meaning.
    int vehicles = 0;
    for (int frame = 0; frame < 6000 && probe->calls == 0; ++frame) {
        kill_everyone();
        for (engine::GameObject* v : eng->find_all_with_tag("Enemy")) {
            v->send_message("explode", {}, engine::SendOptions::DontRequireReceiver);
            ++vehicles;
        }
        step(1);
    }
    ASSERT_EQ(probe->calls, 1) << "level " << GetParam() << " was not won";
    EXPECT_TRUE(probe->status);
    EXPECT_EQ(errors(), "");
    // Checks both directions: level 9 must have shown no vehicle, and level 10 at least one.
    EXPECT_EQ(vehicles > 0, GetParam() >= 10) << "vehicles join from the middle levels on";
}

// The end of Range is excluded, so this runs levels 1 to 30.
INSTANTIATE_TEST_SUITE_P(AllLevels, EveryLevel, ::testing::Range(1, 31));

}  // namespace
}  // namespace content_test
