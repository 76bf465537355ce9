// The terrain as drawn: the mesh's corners sit at the grid's heights (the same
// triangles physics and the navmesh use), slopes are tinted, and a
// TerrainRenderer puts one item in the frame at its object's pose; a bed under
// water may be left undrawn. Also the
// water sheet: a plane split into cells, so per-vertex fog stays right on it.
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/terrain.h"
#include "platform/log/log.h"
#include "platform/render/primitives.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/render/terrain_renderer.h"
#include "platform/render/texture_gen.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace engine::render;

namespace {

TEST(TerrainMesh, CornersSitAtTheGridsHeightsAndSlopesAreTinted) {
    HeightField f{{-10, -10}, 10.0f, 2, 2, {0, 0, 0, 0, 0, 8, 0, 0, 0}};  // a steep knoll in the middle
    const MeshData m = terrain_mesh(f, {0.5f, 0.4f, 0.3f});
    EXPECT_EQ(m.triangle_count(), 8u);
    float darkest = 1.0f;
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.position.y, f.height_at(v.position.x, v.position.z), 1e-5f);
        EXPECT_GT(v.normal.y, 0.0f);  // every face looks up
        darkest = std::min(darkest, v.colour.r);
    }
    EXPECT_LT(darkest, 0.6f);  // the knoll's flanks take the steep colour
    const MeshData flat = terrain_mesh(HeightField{{0, 0}, 5.0f, 1, 1, {0, 0, 0, 0}}, {0.5f, 0.4f, 0.3f});
    for (const Vertex& v : flat.vertices) EXPECT_GT(v.colour.r, 0.9f);
    // A bed under water is left out: only the triangles touching the knoll stay.
    HeightField bed{{-10, -10}, 10.0f, 2, 2, {-5, -5, -5, -5, 1, -5, -5, -5, -5}};
    EXPECT_EQ(terrain_mesh(bed, glm::vec3(1.0f)).triangle_count(), 8u);
    EXPECT_EQ(terrain_mesh(bed, glm::vec3(1.0f), -2.0f).triangle_count(), 6u);
    EXPECT_EQ(terrain_mesh(bed, glm::vec3(1.0f), 2.0f).triangle_count(), 0u);
}

TEST(WaterSheet, APlaneSplitsIntoCellsAndTheWaterTextureIsMade) {
    const MeshData plane = make_plane({100, 1, 80}, UvMode::Metres, 4);
    EXPECT_EQ(plane.triangle_count(), 32u);
    for (const Vertex& v : plane.vertices) EXPECT_NEAR(v.normal.y, 1.0f, 1e-6f);
    EXPECT_NEAR(plane.bounds_max().x - plane.bounds_min().x, 100.0f, 1e-4f);
    std::string error;
    EXPECT_TRUE(generate_texture("water", &error).has_value()) << error;
}

TEST(TerrainRendererScene, PutsOneItemAtItsObjectsPoseAndNoneWithoutATerrain) {
    log::set_stderr_enabled(false);
    Registry& r = Registry::instance();
    register_render_types(r);
    if (!r.find("Terrain"))
        r.component<Terrain>("Terrain")
            .field("origin", &Terrain::origin)
            .field("cell_size", &Terrain::cell_size)
            .field("columns", &Terrain::columns)
            .field("rows", &Terrain::rows)
            .field("heights", &Terrain::heights);
    Engine eng;
    RenderSystem& rs = install_render(eng);
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects": [
      {"name": "ground", "position": [0, -2, 5], "components": [
        {"type": "Terrain", "cell_size": 4, "columns": 1, "rows": 1, "heights": [0, 1, 2, 3]},
        {"type": "TerrainRenderer", "texture": "ground_grass"}]},
      {"name": "bare", "components": [{"type": "TerrainRenderer"}]}]})"));
    eng.step_frame();
    Frame frame;
    RenderList list;
    rs.build_frame(frame, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_FALSE(list.items[0].cast_shadows);
    EXPECT_NEAR(list.items[0].model[3].y, -2.0f, 1e-6f);
    EXPECT_NEAR(list.items[0].model[3].z, 5.0f, 1e-6f);
}

}  // namespace
