// The ground's height grid (core/terrain.h) and its collider: rays land where
// the grid says the surface is, on a steep grid too, at the object's pose;
// a grid whose sizes disagree is refused with one error naming the object.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/core/terrain.h"
#include "platform/physics/terrain_collider.h"
#include "scene_fixture.h"

namespace physics_test {
namespace {

using Scene = SceneTest;

// A 4 x 3 grid of 10 m cells, one steep corner: the two triangles of a cell
// differ there, so a query that split the cell the other way would be off.
constexpr const char* kGround = R"({"objects":[
    {"name":"ground", "position":[OFFSET], "components":[
        {"type":"Terrain", "origin":[-20,-15], "cell_size":10, "columns":4, "rows":3,
         "heights":[0,0,0,0,0,  0,1,2,1,0,  0,2,9,2,0,  0,0,1,0,0]},
        {"type":"TerrainCollider"}]}
]})";

std::string ground(const char* offset) {
    std::string s = kGround;
    s.replace(s.find("OFFSET"), 6, offset);
    return s;
}

TEST(HeightField, InterpolatesOnTheTrianglesOfEachCell) {
    engine::HeightField f{{0, 0}, 2.0f, 1, 1, {0.0f, 4.0f, 0.0f, 0.0f}};  // corner (1, 0) raised
    ASSERT_TRUE(f.valid());
    struct Case {
        float x, z, h;
    } cases[] = {
        {0, 0, 0}, {2, 0, 4}, {2, 2, 0}, {0, 2, 0},
        {1.5f, 0.5f, 2.0f},  // below the diagonal: in the triangle with the raised corner
        {0.5f, 1.5f, 0.0f},  // above it: the flat triangle
        {1, 1, 0},           // on the diagonal
        {-5, 0, 0}, {9, 0, 4},  // outside: the nearest edge's height
    };
    for (const auto& c : cases) EXPECT_NEAR(f.height_at(c.x, c.z), c.h, 1e-5f) << c.x << ", " << c.z;
    std::string why;
    EXPECT_FALSE((engine::HeightField{{0, 0}, 2.0f, 2, 1, {0, 0, 0, 0}}).valid(&why));
    EXPECT_NE(why.find("heights has 4 values"), std::string::npos) << why;
    EXPECT_FALSE((engine::HeightField{{0, 0}, 0.0f, 1, 1, {0, 0, 0, 0}}).valid());
    EXPECT_FALSE((engine::HeightField{{0, 0}, 1.0f, 1, 1, {0, 0, 0, NAN}}).valid());
}

TEST_F(Scene, RaysLandOnTheTerrainWhereItsGridSaysAtTheObjectsPose) {
    load(ground("3,2,-4").c_str());
    frames(1);
    auto* terrain = object("/ground").get_component<engine::Terrain>();
    ASSERT_NE(terrain, nullptr);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> ux(-19.5f, 19.5f), uz(-14.5f, 14.5f);
    for (int i = 0; i < 200; ++i) {
        const float x = ux(rng), z = uz(rng);
        const auto hit = physics->raycast({{x + 3, 50, z - 4}, {0, -1, 0}}, 100.0f);
        ASSERT_TRUE(hit) << x << ", " << z;
        EXPECT_EQ(hit->object->name(), "ground");
        EXPECT_NEAR(hit->point.y, terrain->height_at(x, z) + 2.0f, 1e-3f) << x << ", " << z;
    }
    // The peak, and a ray along the ground that meets the hill's flank.
    EXPECT_NEAR(physics->raycast({{3, 50, 1}, {0, -1, 0}}, 100.0f)->point.y, 11.0f, 1e-3f);
    const auto flank = physics->raycast({{-17, 4, -4}, {1, 0, 0}}, 100.0f);
    ASSERT_TRUE(flank);
    EXPECT_LT(flank->point.x, 3.0f);
}

TEST_F(Scene, AGridWhoseSizesDisagreeIsRefusedWithOneErrorNamingTheObject) {
    engine::log::Capture capture;
    load(R"({"objects":[{"name":"bad_ground", "components":[
        {"type":"Terrain", "cell_size":5, "columns":2, "rows":2, "heights":[0,0,0,0]},
        {"type":"TerrainCollider"}]}]})");
    frames(2);
    EXPECT_FALSE(physics->raycast({{1, 10, 1}, {0, -1, 0}}, 100.0f));
    int errors = 0;
    for (const auto& l : capture.lines())
        if (l.level == engine::log::Level::Error) {
            ++errors;
            EXPECT_NE(l.text.find("/bad_ground"), std::string::npos) << l.text;
            EXPECT_NE(l.text.find("(columns + 1) * (rows + 1) = 9"), std::string::npos) << l.text;
        }
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace physics_test
