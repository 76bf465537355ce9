// Walking on a terrain: a NavWalkable with `terrain` set bakes its object's
// height grid, only the cells inside its rectangle, at the grid's heights; a
// walkable that asks for a terrain its object lacks is left out with an error.
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/terrain.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_module.h"
#include "platform/nav/nav_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// 60 x 60 m of 5 m cells rolling by up to a metre and a half, with a pit at
// x > 20 that lies outside the walkable rectangle (x from -20 to 20).
std::string scene() {
    std::string heights;
    for (int j = 0; j <= 12; ++j)
        for (int i = 0; i <= 12; ++i) {
            const float x = -30.0f + 5.0f * i, z = -30.0f + 5.0f * j;
            const float h = x > 20.0f ? -6.0f : 1.5f * std::sin(x / 9.0f) * std::cos(z / 11.0f);
            heights += (heights.empty() ? "" : ",") + std::to_string(h);
        }
    return R"({"objects": [{"name": "ground", "position": [0, 3, 0], "components": [
        {"type": "Terrain", "origin": [-30, -30], "cell_size": 5, "columns": 12, "rows": 12, "heights": [)" +
           heights + R"(]},
        {"type": "NavWalkable", "size": [40, 0, 50], "terrain": true}]}]})";
}

class NavTerrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        engine::Registry& r = engine::Registry::instance();
        engine::register_nav_types(r);
        if (!r.find("Terrain"))
            r.component<engine::Terrain>("Terrain")
                .field("origin", &engine::Terrain::origin)
                .field("cell_size", &engine::Terrain::cell_size)
                .field("columns", &engine::Terrain::columns)
                .field("rows", &engine::Terrain::rows)
                .field("heights", &engine::Terrain::heights);
        system = &engine::install_nav(eng);
    }
    void TearDown() override { engine::log::set_stderr_enabled(true); }

    engine::Engine eng;
    engine::nav::NavSystem* system = nullptr;
};

TEST_F(NavTerrainTest, TheMeshLiesOnTheTerrainInsideItsRectangleOnly) {
    ASSERT_TRUE(eng.load_scene_from_text("t", scene()));
    ASSERT_TRUE(system->ensure_built());
    const engine::nav::NavMesh& mesh = *system->mesh();
    const engine::Terrain* terrain = eng.find("ground")->get_component<engine::Terrain>();
    for (float x = -18.0f; x <= 18.0f; x += 3.3f)
        for (float z = -23.0f; z <= 23.0f; z += 3.7f) {
            const float y = terrain->height_at(x, z) + 3.0f;
            const auto p = mesh.nearest_point({x, y, z}, {0.2f, 2.0f, 0.2f});
            ASSERT_TRUE(p.has_value()) << x << ", " << z;
            EXPECT_NEAR(p->y, y, 0.25f) << x << ", " << z;
        }
    // Past the rectangle's side (the pit) and its far end: no mesh.
    EXPECT_FALSE(mesh.nearest_point({25.0f, -3.0f, 0.0f}, {2.0f, 4.0f, 2.0f}).has_value());
    EXPECT_FALSE(mesh.nearest_point({0.0f, 3.0f, 28.5f}, {1.0f, 4.0f, 1.0f}).has_value());
    // A path climbs the rolls from one end to the other.
    const auto path = mesh.find_path({-15, terrain->height_at(-15, -20) + 3, -20}, {15, terrain->height_at(15, 20) + 3, 20});
    EXPECT_TRUE(path.found);
    EXPECT_FALSE(path.partial);
}

TEST_F(NavTerrainTest, AWalkableWithoutATerrainIsLeftOutWithAnError) {
    engine::log::Capture capture;
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects": [
        {"name": "floor", "components": [{"type": "NavWalkable", "size": [20, 0, 20]}]},
        {"name": "hill", "components": [{"type": "NavWalkable", "size": [20, 0, 20], "terrain": true}]}]})"));
    system->ensure_built();
    std::string errors;
    for (const auto& l : capture.lines())
        if (l.level == engine::log::Level::Error) errors += l.text + "\n";
    EXPECT_NE(errors.find("\"/hill\" walks on a terrain, but its object has none"), std::string::npos) << errors;
    // The flat floor still makes its mesh.
    ASSERT_NE(system->mesh(), nullptr);
    EXPECT_TRUE(system->mesh()->nearest_point({0, 0, 0}, {0.5f, 1.0f, 0.5f}).has_value());
}

}  // namespace
