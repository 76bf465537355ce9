// Navmesh building and queries: holes under obstacles, paths around them, slopes,
// islands, and bad input that is refused without losing what was already added.
#include "nav_fixtures.h"

#include "platform/log/log.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

using namespace engine::nav;
using nav_test::ground_with_box;

TEST(NavMesh, FlatGroundBuildsAndReportsCost) {
    // A zero half extent on X tells the helper to add no box, leaving bare ground.
    auto mesh = ground_with_box(20.0f, {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->polygon_count(), 0);
    EXPECT_GE(mesh->build_ms(), 0.0);
    // The rectangle goes in as two triangles.
    EXPECT_EQ(mesh->stats().walkable_triangles, 2);
    // Asked 1.5 above the ground: the point keeps its X and Z and drops to the surface.
    auto p = mesh->nearest_point({3.0f, 1.5f, -4.0f});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 3.0f, 1e-3f);
    EXPECT_NEAR(p->y, 0.0f, 0.01f);
    EXPECT_NEAR(p->z, -4.0f, 1e-3f);
}

TEST(NavMesh, BoxCarvesAHoleAndPathsGoAround) {
    const glm::vec3 box{2.0f, 1.0f, 2.0f};
    auto mesh = ground_with_box(20.0f, box);
    ASSERT_TRUE(mesh);

    // The centre of the box is not walkable: the nearest point is beyond its side plus the agent radius.
    auto p = mesh->nearest_point({0.5f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
    ASSERT_TRUE(p);
    // Only one axis has to clear the box. The 0.3 is a little under the agent radius of 0.4.
    EXPECT_TRUE(std::abs(p->x) >= box.x + 0.3f || std::abs(p->z) >= box.z + 0.3f) << p->x << "," << p->z;

    Path path = mesh->find_path({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(path.found);
    EXPECT_FALSE(path.partial);
    ASSERT_GE(path.points.size(), 3u);  // must bend around the box
    EXPECT_GT(path.length(), 20.0f);
    EXPECT_NEAR(path.points.front().x, -10.0f, 1e-3f);
    EXPECT_NEAR(path.points.back().x, 10.0f, 1e-3f);
    for (size_t i = 1; i < path.points.size(); ++i) {
        // The corners of a path can lie outside the box while the line between them cuts through
        // it, so midpoints are checked.
        glm::vec3 mid = (path.points[i - 1] + path.points[i]) * 0.5f;
        EXPECT_TRUE(nav_test::outside_box(mid, box)) << mid.x << "," << mid.z;
    }
}

TEST(NavMesh, BothPartitionsRouteAroundTheBox) {
    for (Partition partition : {Partition::Watershed, Partition::Monotone}) {
        NavMeshSettings settings;
        settings.partition = partition;
        NavMeshBuilder b(settings);
        b.add_walkable_rect({-20, -20}, {20, 20});
        b.add_box_obstacle({0, 1, 0}, {2, 1, 2});
        auto r = b.build();
        ASSERT_TRUE(r) << r.error;
        Path path = r.mesh->find_path({-10, 0, 0}, {10, 0, 0});
        ASSERT_TRUE(path.found);
        EXPECT_GT(path.length(), 20.0f);
        // Rounding the corners at 2.4, which is half the box plus a radius of 0.4, takes about
        // 7.97 + 4.8 + 7.97 = 20.7. A path much over that takes a needless detour.
        EXPECT_LT(path.length(), 22.0f);
    }
}

TEST(NavMesh, RotatedBoxCarvesItsOwnFootprint) {
    NavMeshBuilder b;
    b.add_walkable_rect({-20, -20}, {20, 20});
    // A long thin wall turned 90 degrees: it now runs along Z.
    b.add_box_obstacle({0, 1, 0}, {8.0f, 1.0f, 0.5f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto r = b.build();
    ASSERT_TRUE(r) << r.error;
    // After the turn the wall covers 0.5 either side on X and 8 on Z, so this point is inside it
    // and the small search box must not reach the mesh beside it. Were the rotation ignored, this
    // query and the next would swap results.
    auto on_wall = r.mesh->nearest_point({0, 0, 5}, {0.5f, 2, 0.5f});
    EXPECT_FALSE(on_wall.has_value());
    auto beside = r.mesh->nearest_point({5, 0, 0}, {0.5f, 2, 0.5f});
    EXPECT_TRUE(beside.has_value());
}

TEST(NavMesh, SlopesSteeperThanTheLimitAreNotWalkable) {
    struct Case { float degrees; bool walkable; };
    for (Case c : {Case{20.0f, true}, Case{40.0f, true}, Case{55.0f, false}, Case{70.0f, false}}) {
        NavMeshBuilder b;
        // The slab runs 20 along X, so this height gives the wanted angle: about 7.3 for 20
        // degrees, 28.6 for 55. Half goes below zero and half above.
        const float rise = 20.0f * std::tan(glm::radians(c.degrees));
        const glm::vec3 v[4] = {{-10, -rise / 2, -5}, {-10, -rise / 2, 5}, {10, rise / 2, 5}, {10, rise / 2, -5}};
        const std::uint32_t tris[6] = {0, 1, 2, 0, 2, 3};
        // Steep triangles are accepted here; slope is judged in build(), which then has no
        // walkable area left and fails.
        ASSERT_TRUE(b.add_walkable(v, tris));
        engine::log::Capture capture;
        auto r = b.build();
        EXPECT_EQ(bool(r), c.walkable) << c.degrees << " degrees: " << r.error;
    }
}

TEST(NavMesh, EitherWindingIsWalkable) {
    const glm::vec3 v[4] = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    const std::uint32_t cw[6] = {0, 1, 2, 0, 2, 3};
    const std::uint32_t ccw[6] = {0, 2, 1, 0, 3, 2};
    // The arrays decay to pointers in this list and lose their length, hence the explicit 6 for
    // the span below.
    for (auto* tris : {cw, ccw}) {
        NavMeshBuilder b;
        ASSERT_TRUE(b.add_walkable(v, std::span<const std::uint32_t>(tris, 6)));
        auto r = b.build();
        EXPECT_TRUE(r) << r.error;
    }
}

TEST(NavMesh, UnreachableGoalGivesAPartialPath) {
    NavMeshBuilder b;
    b.add_walkable_rect({-20, -5}, {-2, 5});
    b.add_walkable_rect({2, -5}, {20, 5});  // an island across a gap
    auto r = b.build();
    ASSERT_TRUE(r) << r.error;
    Path path = r.mesh->find_path({-10, 0, 0}, {10, 0, 0});
    // Both goal and start are on the mesh, so a path is found, but it is flagged partial and ends
    // on the starting side. The left ground stops at x = -2.
    ASSERT_TRUE(path.found);
    EXPECT_TRUE(path.partial);
    EXPECT_LT(path.points.back().x, -1.0f);
}

TEST(NavMesh, PointsFarFromTheMeshFindNothing) {
    auto mesh = ground_with_box();
    EXPECT_FALSE(mesh->nearest_point({500, 0, 500}).has_value());
    EXPECT_FALSE(mesh->nearest_point({std::nanf(""), 0, 0}).has_value());
    // Differs from the island case: this goal has no mesh near it at all, so there is no path, not
    // even a partial one.
    Path path = mesh->find_path({-10, 0, -10}, {500, 0, 500});
    EXPECT_FALSE(path.found);
    EXPECT_TRUE(path.points.empty());
}

TEST(NavMesh, LargeLevelSpansManyTiles) {
    NavMeshBuilder b;
    b.add_walkable_rect({-150, -150}, {150, 150});
    // Twenty boxes in a row along z = 0, from x = -140 to 126, with gaps of 12 between them.
    for (int i = 0; i < 20; ++i) b.add_box_obstacle({-140.0f + 14.0f * i, 1, 0}, {1, 1, 1});
    auto r = b.build();
    ASSERT_TRUE(r) << r.error;
    EXPECT_GT(r.stats.tile_count, 50);
    Path path = r.mesh->find_path({-145, 0, -145}, {145, 0, 145});
    ASSERT_TRUE(path.found);
    EXPECT_FALSE(path.partial);
    // The straight diagonal is about 410.1. The box with i = 10 sits at the origin, right on that
    // line, but stepping around it adds far less than the tolerance of 2.
    EXPECT_NEAR(path.length(), std::sqrt(2.0f) * 290.0f, 2.0f);
}

TEST(NavMeshBuilder, BadGeometryIsRefusedAndLosesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const glm::vec3 good[3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const glm::vec3 bad_vertex[3] = {{0, 0, 0}, {0, nan, 1}, {1, 0, 0}};
    const std::uint32_t tri[3] = {0, 1, 2};
    // With three vertices the valid indices are 0 to 2, so 3 is the first one past the end.
    const std::uint32_t past_end[3] = {0, 1, 3};
    const std::uint32_t short_list[2] = {0, 1};
    struct Case {
        const char* name;
        std::span<const glm::vec3> verts;
        std::span<const std::uint32_t> indices;
        const char* message;
    };
    const Case cases[] = {
        {"index past the end", good, past_end, "past the 3 vertices"},
        {"not whole triangles", good, short_list, "not a multiple of 3"},
        {"vertex not finite", bad_vertex, tri, "not finite"},
    };
    for (const Case& c : cases) {
        NavMeshBuilder b;
        b.add_walkable_rect({-5, -5}, {5, 5});
        b.add_box_obstacle({0, 1, 0}, {1, 1, 1});
        engine::log::Capture capture;
        EXPECT_FALSE(b.add_walkable(c.verts, c.indices)) << c.name;
        EXPECT_FALSE(b.add_obstacle(c.verts, c.indices)) << c.name;
        // The same bad list is offered once as ground and once as obstacle, so two errors are due.
        EXPECT_EQ(capture.count(engine::log::Level::Error, c.message), 2) << c.name;
        EXPECT_EQ(b.walkable_triangle_count(), 2) << c.name;
        // A box is six sides of two triangles. Unchanged counts show that a refused list is
        // dropped whole, not added up to its bad entry.
        EXPECT_EQ(b.obstacle_triangle_count(), 12) << c.name;
        EXPECT_TRUE(b.build()) << c.name;
    }
    NavMeshBuilder b;
    engine::log::Capture capture;
    // A negative half extent is refused before a single triangle is stored.
    EXPECT_FALSE(b.add_box_obstacle({0, 0, 0}, {-1, 1, 1}));
    EXPECT_EQ(b.obstacle_triangle_count(), 0);
}

TEST(NavMeshBuilder, BuildsThatCannotWorkFailWithAReason) {
    struct Case {
        const char* name;
        NavMeshSettings settings;
        // The two flags choose what the builder is given: ground adds the walkable square, cover
        // adds a box over it.
        bool ground;
        bool cover;
        const char* message;
    };
    NavMeshSettings zero_cell;
    zero_cell.cell_size = 0.0f;
    NavMeshSettings tiny_tiles;
    tiny_tiles.tile_size = 4;
    const Case cases[] = {
        {"no geometry", {}, false, false, "no walkable geometry"},
        {"zero cell size", zero_cell, true, false, "cell size"},
        {"tile size", tiny_tiles, true, false, "tile size"},
        {"all covered", {}, true, true, "no walkable area"},
    };
    for (const Case& c : cases) {
        NavMeshBuilder b(c.settings);
        if (c.ground) b.add_walkable_rect({-5, -5}, {5, 5});
        // Reaches 6 from the centre where the ground reaches 5, so nothing walkable is left.
        if (c.cover) b.add_box_obstacle({0, 1, 0}, {6, 1, 6});
        engine::log::Capture capture;
        auto r = b.build();
        EXPECT_FALSE(r) << c.name;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.name << ": " << r.error;
        // The reason is both returned in the result and logged, and logged just once.
        EXPECT_EQ(capture.count(engine::log::Level::Error, c.message), 1) << c.name;
    }
}
