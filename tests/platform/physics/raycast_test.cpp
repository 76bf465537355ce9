/*
 * Fires rays into small scenes and checks which collider is reported, at what distance, and with
 * which normal. Most rays start at the origin and run along +Z, so an expected distance is simply
 * the z of the surface being met. Results pass through the layer mask, the trigger setting and the
 * enabled flag before the nearest is chosen. Owner numbers identify the boxes, and since no test
 * box has owner 0, that value can stand for a miss.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Raycast = PhysicsTest;

TEST_F(Raycast, NearestHitWithPointNormalAndDistance) {
    const ColliderId near_box = box({0, 0, 10}, glm::vec3(1.0f), 1);
    box({0, 0, 20}, glm::vec3(1.0f), 2);
    const auto hit = world.raycast(forward_from({0, 0, 0}), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near_box);
    EXPECT_EQ(hit->owner, 1u);
    // The box is centred at z = 10 with half size 1, so its near face is at 9. The normal points
    // back towards the ray.
    EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 9.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(Raycast, NearestHitDoesNotDependOnCreationOrder) {
    // Each box carries its z as owner, and the order is deliberately mixed so that neither
    // creation order nor its reverse gives the right answer.
    for (int z : {40, 10, 30, 20}) box({0, 0, float(z)}, glm::vec3(1.0f), std::uint64_t(z));
    const auto hit = world.raycast(forward_from({0, 0, 0}), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->owner, 10u);

    const auto all = world.raycast_all(forward_from({0, 0, 0}), 100.0f);
    ASSERT_EQ(all.size(), 4u);
    // `raycast_all` must sort by distance: owners 10, 20, 30, 40 although 40 was created first.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].owner, 10u * (i + 1));
}

TEST_F(Raycast, MasksAndDistance) {
    box({0, 0, 10}, glm::vec3(1.0f), 1, /*layer=*/8);
    box({0, 0, 20}, glm::vec3(1.0f), 2, /*layer=*/0);
    struct Case {
        const char* name;
        LayerMask mask;
        // The near faces are at z = 9 and z = 19. With layer 8 masked out, 15 therefore falls
        // short and 19.5 reaches, while an infinite length is valid and a length of zero hits
        // nothing.
        float distance;
        std::uint64_t owner;  // 0: no hit
    } cases[] = {
        {"everything", LayerMask::all(), 100.0f, 1},
        {"skip layer 8", LayerMask::all_except(8), 100.0f, 2},
        {"only layer 8", LayerMask::only({8}), 100.0f, 1},
        {"other layers only", LayerMask::only({1, 2}), 100.0f, 0},
        {"nothing", LayerMask::none(), 100.0f, 0},
        {"too short", LayerMask::all_except(8), 15.0f, 0},
        {"just long enough", LayerMask::all_except(8), 19.5f, 2},
        {"infinite", LayerMask::all(), std::numeric_limits<float>::infinity(), 1},
        {"zero length", LayerMask::all(), 0.0f, 0},
    };
    for (const auto& c : cases) {
        const auto hit = world.raycast(forward_from({0, 0, 0}), c.distance, c.mask);
        // A miss is turned into owner 0 so that hits and misses share one comparison.
        EXPECT_EQ(hit ? hit->owner : 0u, c.owner) << c.name;
    }
}

TEST_F(Raycast, TriggersAreSkippedUnlessAsked) {
    box({0, 0, 5}, glm::vec3(1.0f), 1, 0, /*trigger=*/true);
    box({0, 0, 10}, glm::vec3(1.0f), 2);
    EXPECT_EQ(world.raycast(forward_from({0, 0, 0}), 100.0f)->owner, 2u);
    EXPECT_EQ(world.raycast(forward_from({0, 0, 0}), 100.0f, LayerMask::all(), QueryTriggers::Collide)->owner, 1u);
    // The list form applies the same default and leaves the trigger out.
    EXPECT_EQ(world.raycast_all(forward_from({0, 0, 0}), 100.0f).size(), 1u);
}

TEST_F(Raycast, RayStartingInsideAColliderPassesThroughIt) {
    // The camera sits inside the player's own collider.
    sphere({0, 0, 0}, 1.0f, 1);
    // A second shape around the starting point, so that more than one enclosing collider has to be
    // passed, and of a different kind than the sphere.
    box({0, 0, 0}, glm::vec3(0.5f), 2);
    box({0, 0, 10}, glm::vec3(1.0f), 3);
    const auto hit = world.raycast(forward_from({0, 0, 0}), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->owner, 3u);
}

TEST_F(Raycast, RemovedAndDisabledCollidersAreNotHit) {
    const ColliderId a = box({0, 0, 5}, glm::vec3(1.0f), 1);
    const ColliderId b = box({0, 0, 10}, glm::vec3(1.0f), 2);
    box({0, 0, 15}, glm::vec3(1.0f), 3);
    world.remove_collider(a);
    // Disabling can be undone and removal cannot: after `b` is enabled again it is hit, while `a`,
    // which would be nearer, stays gone.
    world.set_enabled(b, false);
    EXPECT_EQ(world.raycast(forward_from({0, 0, 0}), 100.0f)->owner, 3u);
    world.set_enabled(b, true);
    EXPECT_EQ(world.raycast(forward_from({0, 0, 0}), 100.0f)->owner, 2u);
}

TEST_F(Raycast, FollowsPoseCentreAndScale) {
    ColliderDef def;
    def.shape = BoxShape{glm::vec3(0.5f)};
    def.center = {0, 0, -1};  // one unit behind the object's origin, before scale
    def.owner = 7;
    const ColliderId id = world.create_collider(def);
    Pose pose;
    pose.position = {0, 0, 20};
    pose.scale = glm::vec3(2.0f);  // box 2 units wide, centred at z = 18
    // No step follows, so queries must see the new pose at once.
    world.set_pose(id, pose);
    auto hit = world.raycast(forward_from({0, 0, 0}), 100.0f);
    ASSERT_TRUE(hit);
    // Scale applies to the offset as well as to the size: 20 - 1 * 2 = 18 for the centre, minus a
    // half size of 0.5 * 2 = 1, gives 17.
    EXPECT_NEAR(hit->distance, 17.0f, 1e-3f);
    // Turned half round, the offset points the other way: centre at z = 22.
    pose.rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    world.set_pose(id, pose);
    hit = world.raycast(forward_from({0, 0, 0}), 100.0f);
    ASSERT_TRUE(hit);
    // The centre moves to 20 + 2 = 22 and the near face to 21. A rotation that ignored the offset
    // would still give 17.
    EXPECT_NEAR(hit->distance, 21.0f, 1e-3f);
    // The scaled box reaches only to x = 1, so a ray at 2.5 passes beside it.
    EXPECT_FALSE(world.raycast(forward_from({2.5f, 0, 0}), 100.0f));
}

TEST_F(Raycast, ShapesAreHitAtTheirSurface) {
    struct Case {
        const char* name;
        Shape shape;
        glm::vec3 scale;
        // Centre at z = 10 minus the scaled extent along Z. A sphere stays round and takes its
        // largest scale, 1 * 3, even from Y, giving 7. A capsule stands along Y and takes the
        // larger of x and z, 0.5 * 2, giving 9. A box scales per axis, 0.5 * 6, giving 7.
        float distance;
    } cases[] = {
        {"sphere", SphereShape{2.0f}, glm::vec3(1.0f), 8.0f},
        {"sphere scaled by largest axis", SphereShape{1.0f}, {1.0f, 3.0f, 1.0f}, 7.0f},
        {"capsule side", CapsuleShape{0.5f, 4.0f}, glm::vec3(1.0f), 9.5f},
        {"capsule radius scales with x/z", CapsuleShape{0.5f, 4.0f}, {2.0f, 1.0f, 1.0f}, 9.0f},
        {"box scaled", BoxShape{glm::vec3(0.5f)}, {1.0f, 1.0f, 6.0f}, 7.0f},
    };
    for (const auto& c : cases) {
        World w;
        ColliderDef def;
        def.shape = c.shape;
        def.pose.position = {0, 0, 10};
        def.pose.scale = c.scale;
        // Stops at a refused shape, since the misses that followed would hide the real cause.
        ASSERT_TRUE(w.create_collider(def)) << c.name;
        const auto hit = w.raycast(forward_from({0, 0, 0}), 100.0f);
        ASSERT_TRUE(hit) << c.name;
        // Bullet meets curved surfaces to within a few millimetres.
        EXPECT_NEAR(hit->distance, c.distance, 5e-3f) << c.name;
    }
}

TEST_F(Raycast, MeshFacesAreHitFromTheFrontUnlessDoubleSided) {
    // A square in the plane z = 10 whose front faces -Z (towards the origin).
    MeshShape mesh;
    mesh.vertices = {{-1, 1, 10}, {1, 1, 10}, {1, -1, 10}, {-1, -1, 10}};
    // The order of the corners decides the front: for 0, 1, 2 the edges (2, 0, 0) and (2, -2, 0)
    // have a cross product along -Z. Reversing it would turn the square round.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    ColliderDef def;
    def.shape = mesh;
    def.owner = 5;
    world.create_collider(def);
    const auto front = world.raycast(forward_from({0, 0, 0}), 100.0f);
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->distance, 10.0f, 1e-4f);
    EXPECT_NEAR(front->normal.z, -1.0f, 1e-4f);
    // Same square from behind: the ray passes through the back of a one-sided face.
    EXPECT_FALSE(world.raycast({{0, 0, 20}, {0, 0, -1}}, 100.0f));

    mesh.double_sided = true;
    def.shape = mesh;
    // A separate world keeps the one-sided square from taking part in this cast.
    World two_sided;
    two_sided.create_collider(def);
    const auto back = two_sided.raycast({{0, 0, 20}, {0, 0, -1}}, 100.0f);
    ASSERT_TRUE(back);
    // The corners are unchanged, so the normal is turned to suit the side that was hit: -Z from
    // the front, +Z from the back.
    EXPECT_NEAR(back->normal.z, 1.0f, 1e-4f);  // facing the ray
}

TEST_F(Raycast, BadRayFindsNothingWithAnError) {
    // A sound ray from z = -5 along +Z would hit this box, so the empty results come from the
    // refusal and not from an empty scene.
    box({0, 0, 0}, glm::vec3(1.0f), 1);
    engine::log::Capture capture;
    EXPECT_FALSE(world.raycast({{0, 0, -5}, {0, 0, 0}}, 100.0f));
    EXPECT_FALSE(world.raycast({{0, 0, -5}, {0, 0, std::nanf("")}}, 100.0f));
    EXPECT_TRUE(world.raycast_all({{0, 0, -5}, {0, 0, 0}}, 100.0f).empty());
    // One error per call, from `raycast` and `raycast_all` alike. A zero direction and a NaN are
    // both refused because neither can be normalised.
    EXPECT_EQ(capture.count(engine::log::Level::Error, "ray cast"), 3);
}

}  // namespace
}  // namespace physics_test
