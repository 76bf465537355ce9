/*
 * Checks the life of a collider: which definitions are accepted, how its id behaves after removal,
 * which properties can be changed, and how pose, centre and scale place its shape. Effects are
 * read back through getters, ray casts, sphere overlaps and contact events. Bad input is expected
 * to leave the state as it was and to be reported in the log, so those tests open a log capture
 * just before the calls they count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Colliders = PhysicsTest;

TEST_F(Colliders, InvalidDefinitionsAreRefusedWithOneError) {
    // Three ways for a mesh to fail: vertices with no indices, an index count that is not a
    // multiple of three, and index 3 where three vertices allow only 0 to 2.
    MeshShape no_triangles;
    no_triangles.vertices = {{0, 0, 0}};
    MeshShape bad_index;
    bad_index.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bad_index.indices = {0, 1, 3};
    MeshShape partial;
    partial.vertices = bad_index.vertices;
    partial.indices = {0, 1};
    struct Case {
        const char* name;
        ColliderDef def;
        // Text that must appear in the log, so that a case cannot pass by being refused for some
        // other reason.
        const char* message;
    } cases[] = {
        {"layer 32", {.layer = 32}, "layer 32"},
        {"layer -1", {.layer = -1}, "layer -1"},
        {"negative box", {.shape = BoxShape{{1, -1, 1}}}, "box"},
        {"nan sphere", {.shape = SphereShape{std::nanf("")}}, "sphere"},
        {"negative capsule", {.shape = CapsuleShape{0.5f, -2.0f}}, "capsule"},
        {"empty mesh", {.shape = no_triangles}, "at least one triangle"},
        {"partial triangle", {.shape = partial}, "at least one triangle"},
        {"index out of range", {.shape = bad_index}, "index 3 is out of range"},
        {"infinite centre", {.center = {0, INFINITY, 0}}, "centre"},
        {"zero rotation", {.pose = {.rotation = glm::quat(0, 0, 0, 0)}}, "pose"},
    };
    for (const auto& c : cases) {
        // Opened inside the loop so that each case counts from zero and a second error for the
        // same definition would show.
        engine::log::Capture capture;
        const ColliderId id = world.create_collider(c.def);
        EXPECT_TRUE(id.is_null()) << c.name;
        EXPECT_EQ(capture.count(engine::log::Level::Error), 1) << c.name;
        EXPECT_TRUE(capture.contains(c.message)) << c.name;
    }
    // A refused definition must not leave a half-made collider behind.
    EXPECT_EQ(world.collider_count(), 0u);
}

TEST_F(Colliders, StaleIdsAreGoneAndHarmless) {
    const ColliderId a = box({0, 0, 0}, glm::vec3(1.0f), 1);
    EXPECT_TRUE(world.is_valid(a));
    world.remove_collider(a);
    EXPECT_FALSE(world.is_valid(a));
    world.remove_collider(a);  // twice is fine
    const ColliderId b = box({0, 0, 0}, glm::vec3(1.0f), 2);
    // Equal slots with different validity show that an id holds more than its slot number.
    // Comparing `index1` alone would confuse the old collider with the new one.
    EXPECT_EQ(b.index1, a.index1);  // slot reused...
    EXPECT_FALSE(world.is_valid(a));  // ...but the old id stays gone
    // Opened after the double removal, so the three errors counted are those of `set_pose`,
    // `add_force` and `owner`.
    engine::log::Capture capture;
    world.set_pose(a, {});
    world.add_force(a, {1, 0, 0});
    // A getter on a dead id falls back to a neutral value, here owner 0, and must not return the 2
    // of the collider now in that slot.
    EXPECT_EQ(world.owner(a), 0u);
    EXPECT_EQ(capture.count(engine::log::Level::Error, "gone"), 3);
    EXPECT_EQ(world.owner(b), 2u);
    EXPECT_EQ(world.collider_count(), 1u);
    EXPECT_FALSE(world.is_valid(ColliderId{}));
}

TEST_F(Colliders, PropertiesReadBack) {
    const ColliderId id = box({0, 0, 0}, glm::vec3(1.0f), 9, 3);
    EXPECT_EQ(world.layer(id), 3);
    world.set_layer(id, 8);
    EXPECT_EQ(world.layer(id), 8);
    {
        engine::log::Capture capture;
        world.set_layer(id, 40);
        EXPECT_EQ(capture.count(engine::log::Level::Error, "layer 40"), 1);
    }
    // The refused layer 40 leaves 8 in place. The ray below relies on this: masking out 8 misses
    // the box, so queries follow the changed layer.
    EXPECT_EQ(world.layer(id), 8);
    EXPECT_FALSE(world.raycast(forward_from({0, 0, -5}), 10.0f, LayerMask::all_except(8)));
    world.set_trigger(id, true);
    EXPECT_TRUE(world.is_trigger(id));
    // Called with the default mask, so only the trigger flag can be what hides the box.
    EXPECT_FALSE(world.raycast(forward_from({0, 0, -5}), 10.0f));
    world.set_enabled(id, false);
    EXPECT_FALSE(world.is_enabled(id));

    box({5, 0, 0}, glm::vec3(1.0f), 9);
    box({9, 0, 0}, glm::vec3(1.0f), 4);
    // The count of two includes the first box, now a disabled trigger: lookup by owner ignores
    // both flags.
    EXPECT_EQ(world.colliders_of(9).size(), 2u);
    EXPECT_EQ(world.colliders_of(4).size(), 1u);
}

TEST_F(Colliders, PoseRoundTripsWithCentreOffset) {
    ColliderDef def;
    // Scaled by 2 and turned 90 degrees about Z, the offset (0, 1, 0) becomes (-2, 0, 0). Added to
    // the position (3, 4, 5) it puts the collider's centre at (1, 4, 5).
    def.center = {0, 1, 0};
    def.pose.position = {3, 4, 5};
    def.pose.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    def.pose.scale = glm::vec3(2.0f);
    const ColliderId id = world.create_collider(def);
    world.add_body(id, {.use_gravity = false});
    world.step();
    // Must give back the object's own origin, not the collider's centre, so the offset has to be
    // removed again after the step.
    const Pose p = world.pose(id);
    EXPECT_NEAR(glm::distance(p.position, def.pose.position), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(p.rotation, def.pose.rotation)), 1.0f, 1e-6f);
    EXPECT_EQ(p.scale, def.pose.scale);
    // The collider itself sits 2 units along the object's rotated up axis (-X).
    const auto hit = world.raycast({{-10, 4, 5}, {1, 0, 0}}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 0.0f, 1e-3f);  // centre x = 1, half width 1
}

TEST_F(Colliders, OverlapSphereFindsTouchingCollidersOnce) {
    const ColliderId near_box = box({3, 0, 0}, glm::vec3(1.0f), 1);           // surface at x = 2
    box({6, 0, 0}, glm::vec3(1.0f), 2);                                      // surface at x = 5
    const ColliderId trigger = box({0, 3, 0}, glm::vec3(1.0f), 3, 0, true);  // surface at y = 2
    const ColliderId masked = box({-3, 0, 0}, glm::vec3(1.0f), 4, 8);
    MeshShape ground;  // a big floor: touched, though its centre is far away
    ground.vertices = {{-100, -1, -100}, {-100, -1, 100}, {100, -1, 100}, {100, -1, -100}};
    // The shared diagonal runs directly below the origin, so the test sphere touches both
    // triangles. The floor must still be reported once.
    ground.indices = {0, 1, 2, 0, 2, 3};
    ColliderDef floor;
    floor.shape = ground;
    floor.owner = 5;
    const ColliderId floor_id = world.create_collider(floor);

    // Keeps order and duplicates, so the comparisons below also check that hits come in creation
    // order and that none is repeated.
    auto ids = [](const std::vector<OverlapHit>& hits) {
        std::vector<ColliderId> out;
        for (const auto& h : hits) out.push_back(h.collider);
        return out;
    };
    // Radius 2.5 reaches surfaces at distance 2 and 1 but not the one at 5. The trigger is left
    // out by default and the box on layer 8 by the mask.
    EXPECT_EQ(ids(world.overlap_sphere({0, 0, 0}, 2.5f, LayerMask::all_except(8))),
              (std::vector<ColliderId>{near_box, floor_id}));
    EXPECT_EQ(ids(world.overlap_sphere({0, 0, 0}, 2.5f, LayerMask::all(), QueryTriggers::Collide)),
              (std::vector<ColliderId>{near_box, trigger, masked, floor_id}));
    EXPECT_TRUE(world.overlap_sphere({0, 50, 0}, 2.0f).empty());
    EXPECT_EQ(world.overlap_sphere({0, 0, 0}, 2.5f)[0].owner, 1u);
    engine::log::Capture capture;
    // A negative radius is refused with an error, unlike the empty result above, which is a normal
    // answer.
    EXPECT_TRUE(world.overlap_sphere({0, 0, 0}, -1.0f).empty());
    EXPECT_EQ(capture.count(engine::log::Level::Error), 1);
}

TEST_F(Colliders, RescalingKeepsContacts) {
    box({0, 0, 0}, glm::vec3(2.0f), 1, 0, true);
    const ColliderId ball = sphere({0, 0, 0}, 0.5f, 2);
    world.add_body(ball, {.is_kinematic = true});
    world.step();
    ASSERT_EQ(world.events().size(), 1u);
    Pose p;
    p.scale = glm::vec3(1.5f);
    // A new scale needs a new shape size. If the collider were taken out and put back for that,
    // the running contact would end and start again, and the next step would report events.
    world.set_pose(ball, p);
    world.step();
    EXPECT_TRUE(world.events().empty());
    // The probe reaches down to y = 0.7, which the new radius of 0.75 covers and the old 0.5 would
    // not. The trigger box around it is not counted by default.
    EXPECT_EQ(world.overlap_sphere({0, 0.8f, 0}, 0.1f).size(), 1u);  // radius now 0.75
}

TEST_F(Colliders, StepRejectsBadTimes) {
    const ColliderId id = box({0, 10, 0}, glm::vec3(0.5f), 1);
    world.add_body(id);
    engine::log::Capture capture;
    world.step(-0.02f);
    world.step(std::nanf(""));
    // Zero is accepted silently and moves nothing, so only the negative and the NaN step count as
    // errors.
    world.step(0.0f);
    EXPECT_EQ(capture.count(engine::log::Level::Error, "step"), 2);
    EXPECT_FLOAT_EQ(world.pose(id).position.y, 10.0f);
}

TEST(Gravity2D, IsStoredNotSimulated) {
    World world;
    EXPECT_EQ(world.gravity_2d(), glm::vec2(0.0f, -9.81f));
    world.set_gravity_2d({0.0f, 0.0f});
    EXPECT_EQ(world.gravity_2d(), glm::vec2(0.0f));
    // Clearing the 2D value must leave the 3D gravity alone; the two are stored apart.
    EXPECT_NEAR(world.gravity().y, -9.81f, 1e-6f);
}

}  // namespace
}  // namespace physics_test
