// Agents on the crowd: reaching a destination around an obstacle, stopping,
// resetting, avoiding each other, freezing at dt 0, off-mesh destinations,
// disabling, warping and the stopping distance.
#include "nav_fixtures.h"

#include "platform/log/log.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <vector>

using namespace engine::nav;
using nav_test::run;

namespace {

// One frame at 60 a second. Loops that count frames follow from it: 60 * 20 frames are 20 seconds
// of walking.
constexpr float kDt = 1.0f / 60.0f;
const glm::vec3 kBox{2.0f, 1.0f, 2.0f};

// The crowd is built from the mesh and declared after it, so it is destroyed first; keep the
// members in this order.
class CrowdTest : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = nav_test::ground_with_box(20.0f, kBox);
        ASSERT_TRUE(mesh);
        crowd = std::make_unique<Crowd>(*mesh);
    }
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
};

// Distance over the ground alone, so a small difference in height does not count as being away
// from a goal.
float flat_distance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

}  // namespace

TEST_F(CrowdTest, ReachesADestinationAroundABoxWithFallingRemainingDistance) {
    AgentId a = crowd->add_agent({-10, 0, 0.2f});
    ASSERT_TRUE(crowd->is_on_mesh(a));
    const glm::vec3 goal{10, 0, 0};
    ASSERT_TRUE(crowd->set_destination(a, goal));
    EXPECT_TRUE(crowd->has_path(a));
    const float first = crowd->remaining_distance(a);
    EXPECT_GT(first, 20.0f);  // around the box, more than the straight line
    EXPECT_LT(first, 30.0f);

    float last = first;
    bool arrived = false;
    for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
        crowd->update(kDt);
        glm::vec3 p = crowd->position(a);
        ASSERT_TRUE(nav_test::outside_box(p, kBox)) << "frame " << frame << " at " << p.x << "," << p.z;
        // Looks four times a second, at frames 14, 29 and so on. The distance may wobble by 0.05
        // between two looks but must not climb beyond that.
        if (frame % 15 == 14) {
            float now = crowd->remaining_distance(a);
            EXPECT_LE(now, last + 0.05f) << "frame " << frame;
            last = now;
        }
        // Being near is not enough: the agent must also be almost still, so walking across the
        // goal does not count as arriving.
        arrived = flat_distance(p, goal) < 0.2f && glm::length(crowd->velocity(a)) < 0.05f;
    }
    EXPECT_TRUE(arrived) << crowd->position(a).x << "," << crowd->position(a).z;
    EXPECT_LT(crowd->remaining_distance(a), 0.2f);
    EXPECT_TRUE(crowd->has_path(a));  // arrival keeps the path until it is reset
    // Yaw 0 faces +Z and 90 faces +X. The wide tolerance allows for a last leg that comes in at a
    // slant from beside the box.
    EXPECT_NEAR(crowd->yaw(a), 90.0f, 30.0f);  // last leg walks toward +X
}

TEST_F(CrowdTest, WalksAtItsSpeed) {
    // The walk is 30 long, and 2 s at speed 2 plus 1 s at speed 4 covers at most 8, so both speeds
    // are read in mid-walk, well before any slowing at the goal.
    AgentId a = crowd->add_agent({-15, 0, 10}, AgentParams{.speed = 2.0f});
    crowd->set_destination(a, {15, 0, 10});
    run(*crowd, 2.0f);
    EXPECT_NEAR(glm::length(crowd->velocity(a)), 2.0f, 0.05f);
    // The new speed applies to the walk under way; no new destination is needed.
    crowd->set_speed(a, 4.0f);
    EXPECT_FLOAT_EQ(crowd->speed(a), 4.0f);
    run(*crowd, 1.0f);
    EXPECT_NEAR(glm::length(crowd->velocity(a)), 4.0f, 0.05f);
}

TEST_F(CrowdTest, StoppedAgentStaysPutAndResumes) {
    AgentId a = crowd->add_agent({-15, 0, 10});
    crowd->set_destination(a, {15, 0, 10});
    run(*crowd, 1.0f);
    ASSERT_GT(glm::length(crowd->velocity(a)), 1.0f);

    // Zeroed velocity then stop: halts at once.
    crowd->set_velocity(a, glm::vec3(0.0f));
    // Without the zeroed velocity the agent would roll on while braking, as the next test shows,
    // and the position held below would not be its resting place.
    crowd->stop(a);
    EXPECT_TRUE(crowd->is_stopped(a));
    const glm::vec3 held = crowd->position(a);
    run(*crowd, 3.0f);
    EXPECT_LT(glm::distance(crowd->position(a), held), 1e-3f);
    EXPECT_EQ(crowd->velocity(a), glm::vec3(0.0f));
    EXPECT_TRUE(crowd->has_path(a));
    // Planned afresh from where it stands: polygon corridors may bend a little.
    EXPECT_GE(crowd->remaining_distance(a), 15.0f - held.x - 0.05f);
    // If the agent stood at x = -12, for example, the straight way would be 27 and the accepted
    // range 26.95 to 28.35.
    EXPECT_LE(crowd->remaining_distance(a), (15.0f - held.x) * 1.05f);

    // A destination given while stopped does not start it.
    ASSERT_TRUE(crowd->set_destination(a, {15, 0, 12}));
    run(*crowd, 1.0f);
    EXPECT_LT(glm::distance(crowd->position(a), held), 1e-3f);

    // Resuming walks to the destination given during the stop, z 12, and not to the earlier one at
    // z 10.
    crowd->resume(a);
    EXPECT_FALSE(crowd->is_stopped(a));
    run(*crowd, 15.0f);
    EXPECT_LT(flat_distance(crowd->position(a), {15, 0, 12}), 0.2f);
}

TEST_F(CrowdTest, StopAloneBrakesAtTheAccelerationThenStaysPut) {
    AgentId a = crowd->add_agent({-15, 0, 10}, AgentParams{.speed = 4.0f, .acceleration = 8.0f});
    crowd->set_destination(a, {15, 0, 10});
    // At acceleration 8 the agent needs 0.5 s to reach speed 4, so after 2 s it is at full speed
    // when told to stop.
    run(*crowd, 2.0f);
    const glm::vec3 at_stop = crowd->position(a);
    crowd->stop(a);
    run(*crowd, 1.0f);
    const glm::vec3 braked = crowd->position(a);
    // The bound comes to 16 / 16 + 0.2 = 1.2. Braking takes 4 / 8 = 0.5 s, so the second just run
    // is enough to come to rest.
    EXPECT_LT(glm::distance(braked, at_stop), 4.0f * 4.0f / (2.0f * 8.0f) + 0.2f);  // v^2 / 2a
    EXPECT_LT(glm::length(crowd->velocity(a)), 1e-3f);
    run(*crowd, 2.0f);
    EXPECT_LT(glm::distance(crowd->position(a), braked), 1e-3f);
}

TEST_F(CrowdTest, ResetPathForgetsTheDestination) {
    AgentId a = crowd->add_agent({-15, 0, 10});
    crowd->set_destination(a, {15, 0, 10});
    run(*crowd, 1.0f);
    crowd->reset_path(a);
    EXPECT_FALSE(crowd->has_path(a));
    EXPECT_FALSE(crowd->destination(a).has_value());
    // With no path the remaining distance reads 0, the same as on arrival, so callers need
    // has_path to tell the two apart.
    EXPECT_EQ(crowd->remaining_distance(a), 0.0f);
    // Resetting the path may leave speed to shed, so the agent gets a second to settle before its
    // resting place is taken.
    run(*crowd, 1.0f);
    const glm::vec3 rest = crowd->position(a);
    run(*crowd, 2.0f);
    EXPECT_LT(glm::distance(crowd->position(a), rest), 1e-3f);
    EXPECT_LT(rest.x, 0.0f);
}

TEST_F(CrowdTest, TwoAgentsCrossingDoNotOverlap) {
    struct Case { glm::vec3 a_from, a_to, b_from, b_to; };
    // In the second case both agents are 8 away from the crossing point (0, 12), so at equal speed
    // they would meet there at the same moment if neither gave way.
    const Case cases[] = {
        {{-10, 0, 10}, {10, 0, 10}, {10, 0, 10}, {-10, 0, 10}},      // head on
        {{-8, 0, 12}, {8, 0, 12}, {0, 0, 4}, {0, 0, 18}},            // at right angles
    };
    for (const Case& c : cases) {
        // A crowd for each case keeps the agents of one case out of the way of the next; the mesh
        // is shared.
        Crowd local(*mesh);
        AgentId a = local.add_agent(c.a_from);
        AgentId b = local.add_agent(c.b_from);
        local.set_destination(a, c.a_to);
        local.set_destination(b, c.b_to);
        float closest = std::numeric_limits<float>::infinity();
        for (int frame = 0; frame < 60 * 15; ++frame) {
            local.update(kDt);
            // Checked on every frame, because two agents passing through each other may overlap
            // for only a few.
            closest = std::min(closest, flat_distance(local.position(a), local.position(b)));
        }
        EXPECT_GE(closest, 0.8f * 0.95f);  // two radii of 0.4, a little slack for collision resolution
        EXPECT_LT(flat_distance(local.position(a), c.a_to), 0.3f);
        EXPECT_LT(flat_distance(local.position(b), c.b_to), 0.3f);
    }
}

// Standing agents (no destination, stopped, or holding at their destination)
// do not steer around others: a walker goes around them, and nobody walks
// through anybody. Only agents walking with another one near sample velocities.
TEST_F(CrowdTest, WalkersGoAroundStandingAgentsWhichDoNotSteer) {
    enum class Stand { NoDestination, Stopped, Holding };
    for (Stand how : {Stand::NoDestination, Stand::Stopped, Stand::Holding}) {
        Crowd local(*mesh);
        const glm::vec3 spot{0, 0, 10};
        // The holding agent has to walk 3 units to the spot and arrive, while the other two are
        // placed on it. The 3 seconds below let it get there and settle.
        AgentId stander = local.add_agent(how == Stand::Holding ? glm::vec3(-3, 0, 10) : spot);
        if (how != Stand::NoDestination) local.set_destination(stander, spot);
        if (how == Stand::Stopped) local.stop(stander);
        run(local, 3.0f);
        const glm::vec3 stood = local.position(stander);
        EXPECT_EQ(local.avoiding_count(), 0);

        // Straight through the standing agent's spot.
        AgentId walker = local.add_agent({-12, 0, 10});
        local.set_destination(walker, {12, 0, 10});
        float closest = std::numeric_limits<float>::infinity();
        // One maximum covers the whole walk, the other only frames with the two more than 6 apart.
        // Together they show that sampling happens near another agent and at no other time.
        int most_avoiding = 0, lone_avoiding = 0;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            local.update(kDt);
            const float d = flat_distance(local.position(walker), local.position(stander));
            closest = std::min(closest, d);
            most_avoiding = std::max(most_avoiding, local.avoiding_count());
            if (d > 6.0f) lone_avoiding = std::max(lone_avoiding, local.avoiding_count());
        }
        EXPECT_GE(closest, 0.8f * 0.95f) << int(how);
        // Exactly 1 matters in both directions: 0 would mean the walker never sampled, 2 that the
        // standing agent steered as well.
        EXPECT_EQ(most_avoiding, 1) << int(how);  // the walker, while near
        EXPECT_EQ(lone_avoiding, 0) << int(how);  // nobody, while apart
        EXPECT_LT(flat_distance(local.position(walker), {12, 0, 10}), 0.3f) << int(how);
        // The standing agent may be nudged a little by collisions, but must not leave its place.
        EXPECT_LT(flat_distance(local.position(stander), stood), 0.5f) << int(how);
    }
}

// Soldiers sent to the same firing point: they crowd round it without
// overlapping, and once they all stand nobody samples any more.
TEST_F(CrowdTest, AgentsSentToOnePointStandRoundItApart) {
    Crowd local(*mesh);
    const glm::vec3 point{8, 0, 12};
    std::vector<AgentId> agents;
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: x runs over -12, -10 and -8, and z is 6 or 18. Agent 4, for example,
        // starts at (-10, 18).
        AgentId a = local.add_agent({-12.0f + float(i % 3) * 2.0f, 0, 6.0f + float(i / 3) * 12.0f});
        local.set_destination(a, point);
        agents.push_back(a);
    }
    float closest = std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        local.update(kDt);
        for (size_t i = 0; i < agents.size(); ++i)
            for (size_t j = i + 1; j < agents.size(); ++j)
                closest = std::min(closest, flat_distance(local.position(agents[i]), local.position(agents[j])));
    }
    // The limit is 0.72, looser than the 0.76 used for pairs, since six agents press towards one
    // point.
    EXPECT_GE(closest, 0.8f * 0.9f);
    for (AgentId a : agents) {
        EXPECT_LT(flat_distance(local.position(a), point), 3.0f);
        // The ones that could not reach the point itself halt where the others let them.
        local.stop(a);
    }
    run(local, 2.0f);
    EXPECT_EQ(local.avoiding_count(), 0);
}

TEST_F(CrowdTest, NoTimeNoMovement) {
    AgentId a = crowd->add_agent({-15, 0, 10});
    crowd->set_destination(a, {15, 0, 10});
    run(*crowd, 0.5f);
    const glm::vec3 before = crowd->position(a);
    const glm::vec3 velocity = crowd->velocity(a);
    // Zero, negative and not-a-number steps must all leave the agent untouched. The comparisons
    // below are exact, so even a tiny drift over the 300 updates would show.
    for (float dt : {0.0f, -0.1f, std::nanf("")})
        for (int i = 0; i < 100; ++i) crowd->update(dt);
    EXPECT_EQ(crowd->position(a), before);
    EXPECT_EQ(crowd->velocity(a), velocity);
    EXPECT_TRUE(crowd->has_path(a));
}

TEST_F(CrowdTest, DestinationsOffTheMeshSnapOrFail) {
    AgentId a = crowd->add_agent({-15, 0, 10});
    // Above the ground and inside the box's hole: snapped to the mesh.
    ASSERT_TRUE(crowd->set_destination(a, {10, 3, 10}));
    EXPECT_NEAR(crowd->destination(a)->y, 0.0f, 0.01f);
    ASSERT_TRUE(crowd->set_destination(a, {0, 0, 0.5f}));
    // The box is grown by 0.3 for this check: the snapped point must lie clear of the walls, not
    // just outside them.
    EXPECT_TRUE(nav_test::outside_box(*crowd->destination(a), kBox + glm::vec3(0.3f)));

    // Far away or not a number: refused, the last destination stays.
    const glm::vec3 kept = *crowd->destination(a);
    // Too far sideways, too far up, and not a number. Height 3 was still snapped to the ground
    // above, but 50 is out of reach.
    for (glm::vec3 far : {glm::vec3(500, 0, 500), glm::vec3(0, 50, 0), glm::vec3(std::nanf(""), 0, 0)}) {
        EXPECT_FALSE(crowd->set_destination(a, far));
        EXPECT_EQ(*crowd->destination(a), kept);
        EXPECT_TRUE(crowd->has_path(a));
    }
    run(*crowd, 15.0f);
    EXPECT_LT(flat_distance(crowd->position(a), kept), 0.2f);
}

TEST_F(CrowdTest, DisabledAgentKeepsItsSettingsButNotItsPath) {
    AgentId a = crowd->add_agent({-15, 0, 10}, AgentParams{.speed = 2.5f, .stopping_distance = 1.0f});
    crowd->set_destination(a, {15, 0, 10});
    run(*crowd, 1.0f);
    const glm::vec3 where = crowd->position(a);
    // Disabling takes the agent off the mesh and drops its path and velocity, while its position
    // and parameters stay for when it is enabled again.
    crowd->set_enabled(a, false);
    EXPECT_FALSE(crowd->is_enabled(a));
    EXPECT_FALSE(crowd->is_on_mesh(a));
    EXPECT_FALSE(crowd->has_path(a));
    EXPECT_EQ(crowd->velocity(a), glm::vec3(0.0f));
    {
        // The capture lives only in this block, so it counts the error from this one refused call.
        engine::log::Capture capture;
        EXPECT_FALSE(crowd->set_destination(a, {0, 0, 10}));
        EXPECT_EQ(capture.count(engine::log::Level::Error, "set_destination"), 1);
    }
    run(*crowd, 1.0f);
    EXPECT_EQ(crowd->position(a), where);

    crowd->set_enabled(a, true);
    EXPECT_TRUE(crowd->is_on_mesh(a));
    EXPECT_FLOAT_EQ(crowd->speed(a), 2.5f);
    EXPECT_FLOAT_EQ(crowd->stopping_distance(a), 1.0f);
    EXPECT_LT(glm::distance(crowd->position(a), where), 1e-3f);
    // The old destination does not come back with the agent, so it has to be given again.
    EXPECT_TRUE(crowd->set_destination(a, {15, 0, 10}));
}

TEST_F(CrowdTest, StoppingDistanceEndsTheWalkEarly) {
    AgentId a = crowd->add_agent({-15, 0, 10}, AgentParams{.stopping_distance = 3.0f});
    crowd->set_destination(a, {15, 0, 10});
    run(*crowd, 15.0f);
    const float left = flat_distance(crowd->position(a), {15, 0, 10});
    EXPECT_LE(left, 3.0f);
    // The lower bound shows that the agent halted because of its stopping distance and did not
    // walk on towards the goal.
    EXPECT_GT(left, 2.0f);
    EXPECT_LT(glm::length(crowd->velocity(a)), 0.01f);
    EXPECT_TRUE(crowd->has_path(a));
    // The remaining distance runs to the destination itself, not to the stopping circle: an agent
    // halted 2.9 away reads about 2.9, not 0.
    EXPECT_NEAR(crowd->remaining_distance(a), left, 0.05f);
}

TEST_F(CrowdTest, WarpMovesAtOnceAndKeepsTheDestination) {
    AgentId a = crowd->add_agent({-15, 0, 10});
    crowd->set_destination(a, {15, 0, 10});
    // The warp lands across the mesh from the old route, so the path must be found again from the
    // new place for the walk below to arrive.
    ASSERT_TRUE(crowd->warp(a, {10, 0, -10}));
    EXPECT_LT(glm::distance(crowd->position(a), {10, 0, -10}), 1e-3f);
    EXPECT_TRUE(crowd->has_path(a));
    {
        engine::log::Capture capture;
        // A refused warp warns and changes nothing, as the unchanged position below confirms.
        EXPECT_FALSE(crowd->warp(a, {400, 0, 0}));
        EXPECT_EQ(capture.count(engine::log::Level::Warning, "not close enough"), 1);
    }
    EXPECT_LT(glm::distance(crowd->position(a), {10, 0, -10}), 1e-3f);
    run(*crowd, 10.0f);
    EXPECT_LT(flat_distance(crowd->position(a), {15, 0, 10}), 0.2f);
}

TEST_F(CrowdTest, AgentOffTheMeshWaitsForAWarp) {
    engine::log::Capture capture;
    // Adding an agent far from the mesh still gives a valid handle, so callers must check
    // is_on_mesh as well as valid. Until a warp places it, the agent refuses destinations.
    AgentId a = crowd->add_agent({300, 0, 300});
    EXPECT_TRUE(crowd->valid(a));
    EXPECT_FALSE(crowd->is_on_mesh(a));
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "not close enough"), 1);
    EXPECT_FALSE(crowd->set_destination(a, {0, 0, 10}));
    EXPECT_TRUE(crowd->warp(a, {-5, 0, 10}));
    EXPECT_TRUE(crowd->is_on_mesh(a));
    EXPECT_TRUE(crowd->set_destination(a, {5, 0, 10}));
}

TEST_F(CrowdTest, RemovedAgentsHandleIsGone) {
    AgentId a = crowd->add_agent({-15, 0, 10});
    crowd->remove_agent(a);
    EXPECT_FALSE(crowd->valid(a));
    EXPECT_EQ(crowd->agent_count(), 0);
    // Calls through a handle that is gone return false or 0 or do nothing, and removing it twice
    // is allowed.
    EXPECT_FALSE(crowd->set_destination(a, {0, 0, 10}));
    EXPECT_FALSE(crowd->has_path(a));
    EXPECT_EQ(crowd->remaining_distance(a), 0.0f);
    crowd->stop(a);
    crowd->remove_agent(a);
    AgentId b = crowd->add_agent({-15, 0, 10});
    EXPECT_EQ(b.index, a.index);  // slot reused, handle still distinct
    // The index alone does not identify an agent. Were the handles equal, the old one would now
    // control the new agent in the same slot.
    EXPECT_NE(b, a);
    EXPECT_FALSE(crowd->valid(a));
    EXPECT_TRUE(crowd->valid(b));
    EXPECT_FALSE(crowd->valid(AgentId{}));
}

TEST_F(CrowdTest, FacesWhereItWalksAtItsAngularSpeed) {
    AgentId a = crowd->add_agent({-15, 0, -10}, AgentParams{.angular_speed = 90.0f});
    // The yaw is set by hand so that the turn has a known size, 90 degrees.
    crowd->set_yaw(a, 0.0f);  // facing +Z, the walk goes to +X
    crowd->set_destination(a, {15, 0, -10});
    run(*crowd, 0.5f);
    // Half a second at 90 degrees a second turns at most 45, with 1 degree of slack. The lower
    // bound shows that the turn is under way, and the remaining 45 need only another 0.5 s of the
    // 1.5 s that follow.
    EXPECT_LE(crowd->yaw(a), 45.0f + 1.0f);
    EXPECT_GT(crowd->yaw(a), 20.0f);
    run(*crowd, 1.5f);
    EXPECT_NEAR(crowd->yaw(a), 90.0f, 1.0f);
    // The rotation must agree with the yaw: at 90 degrees it carries the agent's own forward, +Z,
    // onto +X.
    glm::vec3 forward = crowd->rotation(a) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}
