// A swept sphere finds what a fast projectile's path crosses between two
// frames, including targets a thin ray would slip past.
#include <gtest/gtest.h>

#include <limits>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using SphereCast = PhysicsTest;

TEST_F(SphereCast, FindsEverythingOnTheWayNearestFirstWithTheCentreDistance) {
    box({0, 0, 20}, glm::vec3(1.0f), 2);
    box({0, 0, 10}, glm::vec3(1.0f), 1);
    const auto hits = world.sphere_cast_all(forward_from({0, 0, 0}), 0.5f, 100.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].owner, 1u);
    EXPECT_EQ(hits[1].owner, 2u);
    // The centre stops half a radius short of the face at z = 9; it touches there.
    EXPECT_NEAR(hits[0].distance, 8.5f, 0.05f);
    EXPECT_NEAR(hits[0].point.z, 9.0f, 0.05f);
}

TEST_F(SphereCast, TheRadiusDecidesANearMissAndTheLengthEndsTheSweep) {
    box({1.3f, 0, 10}, glm::vec3(1.0f), 1);  // its side is 0.3 off the line
    struct Case {
        const char* name;
        float radius;
        float distance;
        bool hit;
    } cases[] = {
        {"a ray passes beside it", 0.0f, 100.0f, false},
        {"a thin sphere passes beside it", 0.2f, 100.0f, false},
        {"a wider sphere grazes it", 0.4f, 100.0f, true},
        {"a sweep that ends short of it", 0.4f, 8.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!world.sphere_cast_all(forward_from({0, 0, 0}), c.radius, c.distance).empty(), c.hit) << c.name;
}

TEST_F(SphereCast, SkipsTriggersUnlessAskedAndWhatItStartsIn) {
    sphere({0, 0, 10}, 1.0f, 1, /*trigger=*/true);
    box({0, 0, 0}, glm::vec3(1.0f), 2);  // the sweep starts inside this one
    EXPECT_TRUE(world.sphere_cast_all(forward_from({0, 0, 0}), 0.1f, 100.0f).empty());
    const auto hits = world.sphere_cast_all(forward_from({0, 0, 0}), 0.1f, 100.0f, LayerMask::all(),
                                            QueryTriggers::Collide);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].owner, 1u);
}

TEST_F(SphereCast, BadInputFindsNothing) {
    box({0, 0, 10}, glm::vec3(1.0f), 1);
    EXPECT_TRUE(world.sphere_cast_all({{0, 0, 0}, {0, 0, 0}}, 0.1f, 100.0f).empty());
    EXPECT_TRUE(world.sphere_cast_all(forward_from({0, 0, 0}), std::numeric_limits<float>::infinity(), 100.0f).empty());
    EXPECT_TRUE(world.sphere_cast_all(forward_from({0, 0, 0}), 0.1f, -1.0f).empty());
}

}  // namespace
}  // namespace physics_test
