// Navigation through the engine: scene files with NavWalkable, NavMeshObstacle
// and NavMeshAgent, agents that move their objects in game time, stop, resume,
// follow objects moved by code, and survive a rebuild of the mesh.
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_module.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

using engine::nav::NavMeshAgent;

namespace {

// 40 x 40 ground, a 4 x 2 x 4 crate at the origin, a soldier at (-10, 0, 0).
constexpr const char* kScene = R"({"objects": [
  {"name": "ground", "components": [{"type": "NavWalkable", "size": [40, 0, 40]}]},
  {"name": "crate", "position": [0, 1, 0], "components": [{"type": "NavMeshObstacle", "size": [4, 2, 4]}]},
  {"name": "soldier", "position": [-10, 0, 0.2], "tag": "enemy_soldier",
   "components": [{"type": "NavMeshAgent", "speed": 3.0, "stopping_distance": 0}]}
]})";

// Each test gets a fresh engine with kScene loaded, because googletest builds a new fixture per
// test; the registry and the stderr switch outlive it.
class NavEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        // Types have to be registered before the scene loads, since the scene text names its
        // components by type string. The registry is one shared instance, so this runs again for
        // every test.
        engine::register_nav_types(engine::Registry::instance());
        system = &engine::install_nav(eng);
        // A failed ASSERT here makes googletest skip the test body, so the tests use soldier and
        // agent without checking them.
        ASSERT_TRUE(eng.load_scene_from_text("nav", kScene));
        soldier = eng.find("soldier");
        ASSERT_TRUE(soldier);
        agent = soldier->get_component<NavMeshAgent>();
        ASSERT_TRUE(agent);
    }
    void TearDown() override { engine::log::set_stderr_enabled(true); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step_frame();
    }
    // Height is left out, so a walking surface slightly above or below the destination's y does
    // not count as a miss.
    float flat_distance(glm::vec3 a, glm::vec3 b) const {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }

    // The engine holds what the three pointers below refer to. Tests that load another scene look
    // up their agents again instead of using soldier and agent.
    engine::Engine eng;
    engine::nav::NavSystem* system = nullptr;
    engine::GameObject* soldier = nullptr;
    NavMeshAgent* agent = nullptr;
};

}  // namespace

TEST_F(NavEngineTest, AgentWalksItsObjectAroundTheCrate) {
    // The straight line to this point is about 20 long and runs through the crate, which covers -2
    // to 2 on X and Z.
    ASSERT_TRUE(agent->set_destination({10, 0, 0}));
    // No frame has run yet, so the mesh must have been built by the time set_destination returns,
    // and only once.
    EXPECT_EQ(system->build_count(), 1);
    EXPECT_GT(system->last_build().polygon_count, 0);
    EXPECT_TRUE(agent->has_path());
    float last = agent->remaining_distance();
    EXPECT_GT(last, 20.0f);
    bool arrived = false;
    // 900 frames are 15 seconds at 60 a second, enough for 45 units at speed 3, about twice the
    // straight distance.
    for (int frame = 0; frame < 60 * 15 && !arrived; ++frame) {
        eng.step_frame();
        glm::vec3 p = soldier->transform().position();
        // Being clear on one axis is enough: (-1, 2.3) passes because of z, while (1, 1) fails.
        // The limit sits 0.05 inside the crate's face at 2 to tolerate a slight graze.
        ASSERT_TRUE(std::abs(p.x) > 1.95f || std::abs(p.z) > 1.95f) << "inside the crate at frame " << frame;
        // Sampling every tenth frame with 0.05 of slack checks that the distance shrinks overall
        // while allowing small corrections.
        if (frame % 10 == 9) {
            float now = agent->remaining_distance();
            EXPECT_LE(now, last + 0.05f);
            last = now;
        }
        arrived = glm::distance(p, glm::vec3(10, 0, 0)) < 0.2f;
    }
    EXPECT_TRUE(arrived);
    // The object faces the way it walked: the last leg runs toward +X.
    EXPECT_GT(soldier->transform().forward().x, 0.7f);
}

TEST_F(NavEngineTest, TimeScaleZeroFreezesAgents) {
    agent->set_destination({10, 0, 10});
    frames(30);
    const glm::vec3 before = soldier->transform().position();
    eng.time().time_scale = 0.0f;
    frames(60);
    // The comparison is exact: with time stopped, even a tiny drift over the 60 frames fails.
    EXPECT_EQ(soldier->transform().position(), before);
    eng.time().time_scale = 1.0f;
    frames(10);
    EXPECT_GT(glm::distance(soldier->transform().position(), before), 0.1f);
}

TEST_F(NavEngineTest, FrozenSoldierStaysAndResumes) {
    agent->set_destination({-10, 0, 15});
    frames(60);
    // What the attacker does for the golden bullet: zero the velocity, stop.
    agent->set_velocity(glm::vec3(0.0f));
    agent->stop();
    const glm::vec3 held = soldier->transform().position();
    frames(120);
    EXPECT_LT(glm::distance(soldier->transform().position(), held), 1e-3f);
    EXPECT_TRUE(agent->is_stopped());
    // Stopping must keep the path, because resume below is given no new destination.
    EXPECT_TRUE(agent->has_path());
    agent->resume();
    frames(60 * 8);
    EXPECT_LT(flat_distance(soldier->transform().position(), {-10, 0, 15}), 0.2f);
}

TEST_F(NavEngineTest, MessagesAndFieldsReachTheAgent) {
    // Operations by name, as scene messages and the console call them.
    EXPECT_EQ(soldier->send_message("set_destination", glm::vec3(-10, 0, 15)), 1);
    EXPECT_TRUE(agent->has_path());
    const auto* type = engine::Registry::instance().find(std::string_view("NavMeshAgent"));
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->field("has_path")->get(*agent).as_bool());
    // A field written by game code takes effect in the same frame.
    agent->speed = 1.5f;
    frames(120);
    // Two seconds at 1.5 cover at most 3 of the roughly 15 units, so the agent is still at
    // cruising speed, not slowing for arrival.
    EXPECT_NEAR(glm::length(agent->velocity()), 1.5f, 0.05f);
    soldier->send_message("reset_path");
    EXPECT_FALSE(agent->has_path());
    EXPECT_FLOAT_EQ(type->field("remaining_distance")->get(*agent).as_float(), 0.0f);
}

TEST_F(NavEngineTest, DisablingTheAgentTakesItOffTheMesh) {
    agent->set_destination({10, 0, 10});
    frames(30);
    agent->set_enabled(false);
    EXPECT_EQ(system->agent_count(), 0);
    EXPECT_FALSE(agent->has_path());
    {
        // The capture lives only in this block, so it counts just the error from the refused call.
        engine::log::Capture capture;
        EXPECT_FALSE(agent->set_destination({0, 0, 10}));
        EXPECT_EQ(capture.count(engine::log::Level::Error, "set_destination"), 1);
    }
    const glm::vec3 where = soldier->transform().position();
    frames(30);
    EXPECT_EQ(soldier->transform().position(), where);
    agent->set_enabled(true);
    // Enabling puts the agent back on the mesh without a frame in between. The old path is gone,
    // so a destination is set again below.
    EXPECT_TRUE(agent->is_on_navmesh());
    EXPECT_FLOAT_EQ(agent->speed, 3.0f);
    EXPECT_TRUE(agent->set_destination({10, 0, 10}));
}

TEST_F(NavEngineTest, ObjectMovedByCodeTakesItsAgentAlong) {
    frames(1);
    soldier->transform().set_position({5, 0, -12});
    frames(1);
    EXPECT_LT(glm::distance(soldier->transform().position(), {5, 0, -12}), 1e-3f);
    ASSERT_TRUE(agent->set_destination({5, 0, -5}));
    // Four seconds at speed 3 allow 12 units. The 7 from the new place fit, but the roughly 16
    // from the old one would not, so the path must start where the object was put.
    frames(60 * 4);
    EXPECT_LT(flat_distance(soldier->transform().position(), {5, 0, -5}), 0.2f);
    EXPECT_TRUE(agent->warp({-15, 0, -15}));
    // No frame runs after warp, so it has to move the object itself, at once.
    EXPECT_LT(glm::distance(soldier->transform().position(), {-15, 0, -15}), 1e-3f);
}

TEST_F(NavEngineTest, NewGeometryRebuildsAndAgentsKeepTheirDestination) {
    agent->set_destination({10, 0, 12});
    frames(10);
    engine::GameObject* wall = eng.create_object("wall");
    wall->transform().set_position({0, 1, 12});
    auto* obstacle = wall->add_component<engine::nav::NavMeshObstacle>();
    // The wall covers x from -0.5 to 0.5 and z from 7 to 17, leaving ground open beyond both ends.
    // Its size is set before the next frame, when the rebuild is expected.
    obstacle->size = {1, 2, 10};
    frames(1);
    // The first build served set_destination; the second must come from the new obstacle within a
    // single frame.
    EXPECT_EQ(system->build_count(), 2);
    EXPECT_TRUE(agent->has_path());
    for (int i = 0; i < 60 * 12; ++i) {
        eng.step_frame();
        glm::vec3 p = soldier->transform().position();
        // Both axes must be inside for a failure, with the wall's half sizes of 0.5 and 5 each
        // reduced by 0.05.
        ASSERT_FALSE(std::abs(p.x) < 0.45f && std::abs(p.z - 12.0f) < 4.95f) << "through the wall at frame " << i;
    }
    EXPECT_LT(flat_distance(soldier->transform().position(), {10, 0, 12}), 0.2f);
}

TEST_F(NavEngineTest, DestroyedSoldierLeavesTheCrowd) {
    eng.destroy(soldier);
    // The count is read only after a frame, which gives the destruction time to take effect.
    frames(1);
    EXPECT_EQ(system->agent_count(), 0);
}

TEST_F(NavEngineTest, SceneWithoutWalkablesHasNoMeshAndSaysSoOnUse) {
    // Capturing starts before the load, so the zero expected below covers loading and two idle
    // frames as well.
    engine::log::Capture capture;
    ASSERT_TRUE(eng.load_scene_from_text("bare", R"({"objects": [
      {"name": "s", "components": [{"type": "NavMeshAgent"}]}]})"));
    frames(2);
    EXPECT_EQ(system->mesh(), nullptr);
    EXPECT_EQ(capture.count(engine::log::Level::Error), 0);
    auto* a = eng.find("s")->get_component<NavMeshAgent>();
    EXPECT_FALSE(a->set_destination({1, 0, 1}));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "set_destination"), 1);
    EXPECT_FALSE(a->has_path());
}

TEST_F(NavEngineTest, MalformedWalkableMeshIsLeftOutWithItsName) {
    engine::log::Capture capture;
    // The broken mesh has three vertices, so valid indices are 0 to 2 and its index 7 points at
    // none.
    ASSERT_TRUE(eng.load_scene_from_text("bad", R"({"objects": [
      {"name": "ground", "components": [{"type": "NavWalkable", "size": [40, 0, 40]}]},
      {"name": "broken", "components": [{"type": "NavWalkable", "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 7]}]},
      {"name": "s", "components": [{"type": "NavMeshAgent"}]}]})"));
    frames(1);
    EXPECT_EQ(capture.count(engine::log::Level::Error, "\"/broken\" was left out"), 1);
    ASSERT_NE(system->mesh(), nullptr);  // the rest still builds
    EXPECT_TRUE(eng.find("s")->get_component<NavMeshAgent>()->set_destination({5, 0, 5}));
}
