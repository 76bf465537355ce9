/*
 * Builds small worlds of box and mesh colliders, gives them bodies, steps time and compares the
 * resulting poses and velocities with values worked out by hand. The usual path is collider, then
 * `add_body`, then a force or a new pose, then steps, because a body attaches to an existing
 * collider id. Tests using the fixture get a fresh `world`, while the table tests and the
 * determinism run make their own so that cases cannot touch one another. Refused input is observed
 * through captured log messages.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, GravityMovesDynamicBodiesOnly) {
    // The three boxes stand 5 units apart on X so that they never meet. They differ only in how
    // they are driven: gravity, outside control, or dynamic with gravity off.
    const ColliderId falling = box({0, 10, 0}, glm::vec3(0.5f), 1);
    const ColliderId kinematic = box({5, 10, 0}, glm::vec3(0.5f), 2);
    const ColliderId floating = box({10, 10, 0}, glm::vec3(0.5f), 3);
    world.add_body(falling);
    world.add_body(kinematic, {.is_kinematic = true});
    world.add_body(floating, {.use_gravity = false});
    steps(50);  // one second
    // Fifty steps of 0.02 s that update speed before position drop 9.81 * 0.0004 * 1275 = 5.00
    // units, against 4.905 in the exact formula. The 0.15 tolerance covers that gap of about 0.1.
    EXPECT_NEAR(world.pose(falling).position.y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(world.velocity(falling).y, -9.81f, 0.01f);
    EXPECT_FLOAT_EQ(world.pose(kinematic).position.y, 10.0f);
    EXPECT_FLOAT_EQ(world.pose(floating).position.y, 10.0f);

    // The moved list carries dynamic bodies only.
    ASSERT_EQ(world.moved_bodies().size(), 2u);
    // The floating body is listed although its height has not changed, so presence in the list
    // means dynamic, not displaced. Index 0 and 1 also pin the order.
    EXPECT_EQ(world.moved_bodies()[0].owner, 1u);
    EXPECT_EQ(world.moved_bodies()[1].owner, 3u);
}

TEST_F(Bodies, KinematicSwitchDropsABodyOnlyOnceFreed) {
    const ColliderId soldier = box({0, 10, 0}, glm::vec3(0.5f), 1);
    world.add_body(soldier, {.is_kinematic = true});
    // If this impulse were stored instead of dropped, it would fling the body upwards after the
    // switch below and the final height check would fail.
    world.add_force(soldier, {0, 1000, 0}, ForceMode::Impulse);  // ignored while kinematic
    steps(10);
    EXPECT_FLOAT_EQ(world.pose(soldier).position.y, 10.0f);
    world.set_kinematic(soldier, false);
    EXPECT_FALSE(world.is_kinematic(soldier));
    steps(10);
    // Ten steps from rest drop 9.81 * 0.0004 * 55 = 0.216 units, ending near 9.784. The limit of
    // 9.8 is close, so fewer steps would not pass it.
    EXPECT_LT(world.pose(soldier).position.y, 9.8f);
}

TEST_F(Bodies, GravitySwitchAndWorldGravity) {
    const ColliderId body = box({0, 0, 0}, glm::vec3(0.5f), 1);
    world.add_body(body, {.use_gravity = false});
    // World gravity changes after the body was added with its own gravity off. The change must not
    // reach that body, hence z stays 0 over the next ten steps.
    world.set_gravity({0, 0, 5});
    steps(10);
    EXPECT_FLOAT_EQ(world.pose(body).position.z, 0.0f);
    // Switching gravity on must pick up the current world value rather than the one in force at
    // `add_body`: 50 steps * 0.02 s * 5 gives a speed of 5 along Z.
    world.set_use_gravity(body, true);
    EXPECT_TRUE(world.use_gravity(body));
    steps(50);
    EXPECT_NEAR(world.velocity(body).z, 5.0f, 0.01f);
}

TEST_F(Bodies, ForceModes) {
    // With mass 2 and push 10, the four modes separate on two questions, whether mass divides the
    // push and whether step time scales it: 0.1, 0.2, 5 and 10.
    struct Case {
        ForceMode mode;
        float mass;
        glm::vec3 push;
        float expected_speed;  // along x after one step
    } cases[] = {
        {ForceMode::Force, 2.0f, {10, 0, 0}, 10.0f / 2.0f * kFixedStep},
        {ForceMode::Acceleration, 2.0f, {10, 0, 0}, 10.0f * kFixedStep},
        {ForceMode::Impulse, 2.0f, {10, 0, 0}, 5.0f},
        {ForceMode::VelocityChange, 2.0f, {10, 0, 0}, 10.0f},
    };
    for (const auto& c : cases) {
        World w;
        ColliderDef def;
        const ColliderId id = w.create_collider(def);
        // Damping is zero because the second check expects exactly the speed of the first; any
        // drag would lower it between the two steps.
        w.add_body(id, {.mass = c.mass, .use_gravity = false, .linear_damping = 0.0f});
        w.add_force(id, c.push, c.mode);
        w.step();
        EXPECT_NEAR(w.velocity(id).x, c.expected_speed, 1e-4f) << int(c.mode);
        w.step();  // continuous forces last one step only
        EXPECT_NEAR(w.velocity(id).x, c.expected_speed, 1e-4f) << int(c.mode);
    }
}

TEST_F(Bodies, TorqueSpinsAboutTheGivenAxis) {
    const ColliderId id = box({0, 0, 0}, glm::vec3(0.5f), 1);
    world.add_body(id, {.use_gravity = false, .angular_damping = 0.0f});
    world.add_torque(id, {0, 3, 0}, ForceMode::VelocityChange);
    // Read without a step in between: a velocity change takes effect at the call, not at the next
    // `step`.
    EXPECT_NEAR(world.angular_velocity(id).y, 3.0f, 1e-5f);
    // Clears the 3 units of spin left by the first torque, so the impulse below is measured from
    // rest.
    world.set_angular_velocity(id, {0, 0, 0});
    world.add_torque(id, {0, 1, 0}, ForceMode::Impulse);
    const glm::vec3 spin = world.angular_velocity(id);
    EXPECT_GT(spin.y, 0.0f);
    EXPECT_NEAR(spin.x, 0.0f, 1e-6f);
    // Unit cube of 1 kg: inertia 1/6 about each axis.
    EXPECT_NEAR(spin.y, 6.0f, 0.05f);
}

TEST_F(Bodies, ExplosionPushesAwayAndFadesWithDistance) {
    // Bodies on the +X axis at growing distance from a blast at the origin, radius 10.
    struct Case {
        float x;
        float upwards;
        // With an upwards value the push is aimed as if the blast lay that far below its real
        // centre: for x = 5 and upwards = 5 the offset is (5, 5, 0), a 45 degree lift.
        glm::vec3 direction;  // expected direction of the push (normalised)
        // Falls off linearly as 1 - distance / radius, so x = 2 gives 0.8 and x = 9 gives 0.1. The
        // lifted case still expects 0.5, so distance is measured to the real centre; the lowered
        // one would be 7.07 away and give about 0.29.
        float strength;       // expected fraction of the full force
    } cases[] = {
        {2.0f, 0.0f, {1, 0, 0}, 0.8f},
        {5.0f, 0.0f, {1, 0, 0}, 0.5f},
        {9.0f, 0.0f, {1, 0, 0}, 0.1f},
        {12.0f, 0.0f, {0, 0, 0}, 0.0f},  // outside the radius
        {5.0f, 5.0f, glm::normalize(glm::vec3(1, 1, 0)), 0.5f},  // lifted by the modifier
    };
    for (const auto& c : cases) {
        World w;
        ColliderDef def;
        def.pose.position = {c.x, 0, 0};
        const ColliderId id = w.create_collider(def);
        w.add_body(id, {.mass = 1.0f, .use_gravity = false});
        w.add_explosion_force(id, 100.0f, {0, 0, 0}, 10.0f, c.upwards, ForceMode::VelocityChange);
        const glm::vec3 v = w.velocity(id);
        EXPECT_NEAR(glm::length(v), 100.0f * c.strength, 1e-3f) << c.x;
        // Outside the radius the velocity is zero and normalising it would give NaN, so direction
        // is compared only where a push is expected.
        if (c.strength > 0.0f) {
            EXPECT_NEAR(glm::dot(glm::normalize(v), c.direction), 1.0f, 1e-5f) << c.x;
        }
    }
}

TEST_F(Bodies, ExplosionWithZeroRadiusPushesAtFullForce) {
    const ColliderId id = box({0, 0, 50}, glm::vec3(0.5f), 1);
    world.add_body(id, {.use_gravity = false});
    // A falloff of 1 - distance / radius has no value at radius 0. That radius means no falloff
    // and no limit, so a body 50 units away receives the whole 10.
    world.add_explosion_force(id, 10.0f, {0, 0, 0}, 0.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(world.velocity(id).z, 10.0f, 1e-4f);
}

TEST_F(Bodies, KinematicBodyPushesDynamicOnes) {
    const ColliderId pusher = box({0, 0, 0}, glm::vec3(0.5f), 1);
    const ColliderId crate = box({0, 0, 1.2f}, glm::vec3(0.5f), 2);
    world.add_body(pusher, {.is_kinematic = true});
    world.add_body(crate, {.use_gravity = false});
    // The facing sides start 0.2 apart, so contact comes after about four moves of 0.05. Counting
    // from 1 makes the first step a real move, as the pusher already stands at 0.
    for (int i = 1; i <= 25; ++i) {
        Pose p;
        p.position = {0, 0, 0.05f * float(i)};
        // The pose is set before each step so that the step can turn the displacement into a
        // speed, which is what carries the crate along.
        world.set_pose(pusher, p);
        world.step();
    }
    EXPECT_NEAR(world.velocity(pusher).z, 2.5f, 0.01f);  // 0.05 units per 0.02 s
    // The pusher ends at z = 1.25 with its front at 1.75, so a crate clear of it would be centred
    // at 2.25 or beyond. The limit of 1.9 leaves room for overlap in the solver.
    EXPECT_GT(world.pose(crate).position.z, 1.9f);
}

TEST_F(Bodies, BadBodiesAreRefusedWithAnError) {
    const ColliderId id = box({0, 0, 0}, glm::vec3(0.5f), 1);
    engine::log::Capture capture;
    EXPECT_FALSE(world.add_body(id, {.mass = 0.0f}));
    EXPECT_FALSE(world.add_body(id, {.mass = -1.0f}));
    // An id that no collider was created for. Like the two bad masses, it must be refused with one
    // error, making three in total.
    EXPECT_FALSE(world.add_body(ColliderId{99, 0}));
    EXPECT_FALSE(world.has_body(id));
    EXPECT_EQ(capture.count(engine::log::Level::Error), 3);

    ASSERT_TRUE(world.add_body(id, {.mass = 3.0f}));
    // A bad mass on an existing body is dropped and the earlier value of 3 stays in force.
    world.set_mass(id, std::nanf(""));
    EXPECT_FLOAT_EQ(world.mass(id), 3.0f);
    world.remove_body(id);
    EXPECT_FALSE(world.has_body(id));
    // Removing a body leaves its collider in place, which then counts as static.
    EXPECT_TRUE(world.is_valid(id));
}

TEST_F(Bodies, ConcaveMeshStaysKinematic) {
    MeshShape mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh.indices = {0, 1, 2};
    ColliderDef def;
    def.shape = mesh;
    def.pose.position = {0, 5, 0};
    const ColliderId id = world.create_collider(def);
    engine::log::Capture capture;
    // The body is accepted despite the dynamic default; it is only turned kinematic, with a single
    // warning, so callers must not read success as "will fall".
    ASSERT_TRUE(world.add_body(id));
    EXPECT_TRUE(world.is_kinematic(id));
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "concave mesh"), 1);
    steps(10);
    EXPECT_FLOAT_EQ(world.pose(id).position.y, 5.0f);

    // A convex mesh falls like any body.
    mesh.convex = true;
    // The shape was assigned before `convex` changed, so it has to be assigned again for the new
    // collider to see the flag.
    def.shape = mesh;
    const ColliderId hull = world.create_collider(def);
    world.add_body(hull);
    EXPECT_FALSE(world.is_kinematic(hull));
    steps(10);
    EXPECT_LT(world.pose(hull).position.y, 5.0f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// The same scripted run gives bit-identical poses: headless replays depend on it.
TEST(Determinism, SameScriptSameWorld) {
    // Builds, runs and samples a complete world, so two calls share nothing and any difference
    // between them comes from the simulation itself.
    auto run = [] {
        World w;
        ColliderDef ground;
        ground.shape = BoxShape{{20, 1, 20}};
        ground.pose.position = {0, -1, 0};
        w.create_collider(ground);
        std::vector<ColliderId> crates;
        for (int i = 0; i < 20; ++i) {
            ColliderDef def;
            // Five columns by four rows, each crate higher than the last: number 7 lands at x =
            // 1.4, y = 8.7, z = 0.6. The varied tilt and mass give a busy pile with many contacts.
            def.pose.position = {float(i % 5) * 0.7f, 1.0f + float(i) * 1.1f, float(i / 5) * 0.6f};
            def.pose.rotation = glm::angleAxis(float(i) * 0.3f, glm::normalize(glm::vec3(1, 2, 3)));
            crates.push_back(w.create_collider(def));
            w.add_body(crates.back(), {.mass = 1.0f + float(i)});
        }
        for (int s = 0; s < 200; ++s) {
            if (s == 50) w.add_explosion_force(crates[3], 300.0f, {0, 0, 0}, 20.0f, 1.0f, ForceMode::Impulse);
            w.step();
        }
        std::vector<float> state;
        for (ColliderId id : crates) {
            const Pose p = w.pose(id);
            // Five floats per crate, in creation order. Of the rotation, w and x are sampled.
            state.insert(state.end(), {p.position.x, p.position.y, p.position.z, p.rotation.w, p.rotation.x});
        }
        return state;
    };
    // Exact float equality is intended; a tolerance would hide small drift that grows over a
    // longer replay.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace physics_test
