// A headless level for soldier movement: flat walkable ground, the player and
// the main camera, wander points on "dest_wand" and firing points on
// "dest_pos", navigation and animation installed, and test animator
// controllers whose states change only when a test plays them. Plus a stand-in
// enemy bullet and the golden-bullet flag.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/core/play_state.h"
#include "game/enemies/aimed_shot.h"
#include "game/enemies/enemies_module.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/enemies/movement/enemy_movement1.h"
#include "game/enemies/movement/enemy_movement2.h"
#include "game/enemies/movement/movement_module.h"
#include "game/level/dest_positions.h"
#include "game/level/level_module.h"
#include "game/level/position_distributor.h"
#include "game/level/target_properties.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_module.h"

namespace movement_test {

/// The golden-bullet camera flag: the play state's.
struct Golden {
    static inline bool& is_golden_bullet = game::play_state.golden_bullet;
};

/// Stand-in for the enemy bullet: only records where it was aimed.
struct BulletStub : game::aimed_shot {
    static inline std::vector<BulletStub*> made;
    void awake() override { made.push_back(this); }
};

inline void register_all() {
    auto& r = engine::Registry::instance();
    engine::register_nav_types(r);
    engine::register_anim_types(r);
    game::register_level_types(r);
    game::register_enemies_types(r);
    game::register_enemies_movement_types(r);
    r.component<BulletStub>("enemy_bullet_mover").field<glm::vec3>("target", &BulletStub::target);
}

// Wander points w0..w3 on a ring of 10 around the origin; firing points:
// f_block_a, f_block_b (blockers), f_pillar_a, f_pillar_b (pillars with side
// points 4 units aside), f_plain (no properties). Tests choose which firing
// points the level hands out.
constexpr const char* kLevel = R"({"objects": [
  {"name": "ground", "components": [{"type": "NavWalkable", "size": [80, 0, 80]}]},
  {"name": "player", "tag": "Player", "position": [0, 0, 30]},
  {"name": "camera", "tag": "MainCamera", "position": [0, 2, 30]},
  {"name": "w0", "position": [10, 0, 0]}, {"name": "w1", "position": [0, 0, 10]},
  {"name": "w2", "position": [-10, 0, 0]}, {"name": "w3", "position": [0, 0, -10]},
  {"name": "f_block_a", "position": [-6, 0, 14],
   "components": [{"type": "target_properties", "is_blocker": true}]},
  {"name": "f_block_b", "position": [6, 0, 14],
   "components": [{"type": "target_properties", "is_blocker": true}]},
  {"name": "side_a", "position": [-14, 0, 18]},
  {"name": "f_pillar_a", "position": [-10, 0, 18],
   "components": [{"type": "target_properties", "is_pillar": true, "pillar_new_destination": "/side_a"}]},
  {"name": "side_b", "position": [14, 0, 18]},
  {"name": "f_pillar_b", "position": [10, 0, 18],
   "components": [{"type": "target_properties", "is_pillar": true, "pillar_new_destination": "/side_b"}]},
  {"name": "f_plain", "position": [0, 0, 20]},
  {"name": "dest_pos", "tag": "dest_pos",
   "components": [{"type": "dest_positions", "dest_pos": ["/f_block_a", "/f_block_b"]}]},
  {"name": "dest_wand", "tag": "dest_wand",
   "components": [{"type": "position_distributor", "wandering_pos": ["/w0", "/w1", "/w2", "/w3"]}]}
]})";

class MovementFixture : public ::testing::Test {
  protected:
    /// `assets_dir`: the test controllers and templates, or the game's own assets.
    explicit MovementFixture(std::string assets_dir = MOVEMENT_FIXTURES)
        : eng(engine::EngineConfig{std::move(assets_dir), 11, true}) {}

    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        register_all();
        Golden::is_golden_bullet = false;
        BulletStub::made.clear();
        game::reset_play_state();
        engine::install_nav(eng);
        engine::install_anim(eng);
        ASSERT_TRUE(eng.load_scene_from_text("level", kLevel));
        eng.step_frame();  // the allocators set up on their first frame
    }
    void TearDown() override { engine::log::set_stderr_enabled(true); }

    engine::GameObject* obj(const char* name) { return eng.find(name); }
    glm::vec3 pos(const char* name) { return obj(name)->transform().position(); }
    /// Firing points handed out from now on (before any soldier asked).
    void firing_points(std::vector<const char*> names) {
        auto* d = obj("dest_pos")->get_component<game::dest_positions>();
        d->dest_pos.clear();
        for (auto* n : names) d->dest_pos.push_back(obj(n));
        d->pos_free_lock_fired.clear();
        d->set_up();
    }
    engine::GameObject* spawn(const char* tmpl, glm::vec3 at) {
        return eng.instantiate(eng.load_template(tmpl), at, glm::quat(1, 0, 0, 0));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step_frame();
    }
    /// Steps until `done` holds, at most `seconds` of game time; true when it held.
    bool run_until(const std::function<bool()>& done, float seconds = 20.0f) {
        for (int i = 0, n = int(seconds * 60.0f); i < n; ++i) {
            if (done()) return true;
            eng.step_frame();
        }
        return done();
    }
    static engine::anim::AnimatorComponent* animator(engine::GameObject* soldier) {
        return soldier->get_component_in_children<engine::anim::AnimatorComponent>();
    }
    static engine::nav::NavMeshAgent* agent(engine::GameObject* soldier) {
        return soldier->get_component<engine::nav::NavMeshAgent>();
    }
    static float flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

    engine::Engine eng;
};

}  // namespace movement_test
