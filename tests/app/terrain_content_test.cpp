// The shipped levels' ground: one height grid that physics, the navmesh and the
// generator agree on. On every level each firing, step-out, spawn and wander
// point stands on the ground (a ray cast down meets the terrain there, the
// Terrain's own height agrees) and on the navmesh; on the harbour's levels the
// water beside the field is not walkable.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/modules.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/terrain.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_system.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/terrain_collider.h"
#include "platform/store/settings_store.h"

namespace {

constexpr float kOnGround = 0.05f;  // metres: the generator rounds positions to centimetres
constexpr float kOnMesh = 0.3f;     // the navmesh's heights are good to a few voxels (0.1 m)
constexpr float kWaterLevel = -1.2f;

class TerrainContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        app::register_all_types(engine::Registry::instance());
        engine::EngineConfig cfg;
        cfg.seed = 7;
        eng = std::make_unique<engine::Engine>(cfg);
        store = std::make_unique<engine::store::SettingsStore>(engine::store::SettingsStore::in_memory());
        eng->set_store(store.get());
        app::Options options;
        options.headless = true;
        app::install_services(*eng, options);
    }
    void TearDown() override {
        eng.reset();
        store.reset();
    }
    bool load_level(int level) {
        const engine::StaticFieldInfo* f = engine::Registry::instance().static_field("GameManager", "level_no");
        if (!f) return false;
        f->set(engine::Value(level));
        return eng->load_scene("1");
    }

    engine::log::Capture capture;
    std::unique_ptr<engine::store::SettingsStore> store;
    std::unique_ptr<engine::Engine> eng;
};

// The terrain's height under (x, z) as the physics world has it: the ray's hit
// on the ground's collider (soldiers and props above are passed through).
std::optional<float> ray_height(engine::physics::PhysicsSystem& physics, const engine::GameObject& ground, float x,
                                float z) {
    engine::physics::Ray ray{{x, 200.0f, z}, {0.0f, -1.0f, 0.0f}};
    for (const auto& hit : physics.raycast_all(ray, 400.0f))
        if (hit.object == &ground) return hit.point.y;
    return std::nullopt;
}

TEST_F(TerrainContent, EveryPointStandsOnTheOneGroundThatPhysicsTheNavmeshAndTheTerrainShare) {
    int harbours = 0;
    for (int level = 1; level <= 30; ++level) {
        const std::string at = "level " + std::to_string(level);
        ASSERT_TRUE(load_level(level)) << at;
        engine::GameObject* env = eng->find_with_tag("env");
        ASSERT_NE(env, nullptr) << at;
        engine::GameObject* ground = eng->find(env->path() + "/ground");
        ASSERT_NE(ground, nullptr) << at;
        auto* terrain = ground->get_component<engine::Terrain>();
        ASSERT_NE(terrain, nullptr) << at;
        ASSERT_TRUE(terrain->field().valid()) << at;
        ASSERT_NE(ground->get_component<engine::physics::TerrainCollider>(), nullptr) << at;
        auto* physics = eng->system<engine::physics::PhysicsSystem>();
        auto* nav = eng->system<engine::nav::NavSystem>();
        ASSERT_TRUE(physics && nav && nav->ensure_built()) << at;
        const engine::nav::NavMesh& mesh = *nav->mesh();

        // The field has relief somewhere (hills, a ridge, dunes, the quay's drop), not a flat board.
        float lowest = 1e9f, highest = -1e9f;
        for (float h : terrain->heights) lowest = std::min(lowest, h), highest = std::max(highest, h);
        EXPECT_GT(highest - lowest, 4.0f) << at;

        int points = 0;
        auto check = [&](const engine::GameObject& point) {
            const glm::vec3 p = point.transform().position();
            const std::string where = at + " " + point.path();
            const float drawn = terrain->height_at(p.x, p.z);
            EXPECT_NEAR(p.y, drawn, kOnGround) << where << " (the Terrain's height)";
            const auto hit = ray_height(*physics, *ground, p.x, p.z);
            ASSERT_TRUE(hit.has_value()) << where << ": no ground under it for rays";
            EXPECT_NEAR(*hit, drawn, 0.01f) << where << " (a ray cast down)";
            const auto on_mesh = mesh.nearest_point(p, {0.6f, 1.0f, 0.6f});
            ASSERT_TRUE(on_mesh.has_value()) << where << ": off the navmesh";
            EXPECT_NEAR(on_mesh->y, p.y, kOnMesh) << where << " (the navmesh's height)";
            ++points;
        };
        for (const char* group : {"dest_pos", "dest_wand", "spawn_points"}) {
            engine::GameObject* g = eng->find(env->path() + "/" + group);
            ASSERT_NE(g, nullptr) << at << " " << group;
            for (engine::Transform* t : g->transform().children()) {
                check(t->game_object());
                if (engine::GameObject* step = eng->find(t->game_object().path() + "/step_out")) check(*step);
            }
        }
        EXPECT_GT(points, 20) << at;

        // Water: wherever the ground lies under the harbour's surface, nothing walks.
        int wet = 0;
        const engine::HeightField& f = terrain->field();
        for (int j = 0; j <= f.rows; j += 3)
            for (int i = 0; i <= f.columns; i += 3) {
                const float x = f.origin.x + i * f.cell_size, z = f.origin.y + j * f.cell_size;
                if (f.corner(i, j) > kWaterLevel - 1.0f || std::abs(x) > 150.0f || z > 260.0f) continue;
                ++wet;
                EXPECT_FALSE(mesh.nearest_point({x, kWaterLevel, z}, {1.0f, 6.0f, 1.0f}).has_value())
                    << at << ": the water at " << x << ", " << z << " is walkable";
            }
        if (wet > 0) ++harbours;
        EXPECT_EQ(wet > 0, level % 5 == 3) << at << ": water only on the harbour's levels";
    }
    EXPECT_EQ(harbours, 6);
}

}  // namespace
