// A headless engine with physics, animation and the enemy-fire, vehicle and
// bird components registered, test stand-ins for the player, the display, the
// camera's sound effects and soldiers, and the templates of fixtures/.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/look_control.h"
#include "game/core/play_state.h"
#include "game/enemies/enemies_module.h"
#include "game/enemies/vehicles/vehicles_module.h"
#include "game/level/GameManager.h"
#include "game/level/level_module.h"
#include "game/level/play_mode.h"
#include "platform/anim/anim_module.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"

namespace vstub {

/// Base of the stand-ins that record what they were asked.
struct Recorder : engine::Component {
    std::vector<std::string> calls;
    int count(const std::string& what) const {
        int n = 0;
        for (auto& c : calls) n += (c == what);
        return n;
    }
};

/// The player's health and gun, as far as enemies reach them.
struct Player : Recorder {
    std::vector<float> damage;
    void make_damage(float d) { damage.push_back(d); }
    void kill_the_player() { calls.push_back("kill_the_player"); }
    void hide_gun() { calls.push_back("hide_gun"); }
};

/// The display on "ingamegui".
struct InGameGUI : engine::Component {
    int Mode = 0;
};

/// The sound effects on the main camera.
struct CameraSounds : Recorder {
    void play_under_heavy_fire() { calls.push_back("play_under_heavy_fire"); }
};

/// A soldier that notes the explosions it is told about.
struct Soldier : Recorder {
    std::vector<glm::vec3> blasts;
    void explode(glm::vec3 at) { blasts.push_back(at); }
};

/// A vehicle weapon that only notes "start_firing".
struct Weapon : Recorder {
    void start_firing() { calls.push_back("start_firing"); }
};

/// The player's look controller.
/// The player's look control, as the game knows it from below the weapons.
struct MouseLook : game::look_control {};

/// The overlay's interface image.
using Image = engine::ui::Image;

/// Stands in for the effect controller, noting each request with its argument.
struct EffectProbe : engine::Component {
    std::vector<engine::Component*> requests;
    void start_the_effect(engine::Component* a) { requests.push_back(a); }
};

/// Stands in for a bird, noting each "start_killing_player".
struct BirdProbe : Recorder {
    void start_killing_player() { calls.push_back("start_killing_player"); }
};

inline void register_all(engine::Registry& r) {
    r.component<Player>("PlayerStub")
        .op("make_damage", &Player::make_damage)
        .op("kill_the_player", &Player::kill_the_player)
        .op("hide_gun", &Player::hide_gun);
    r.component<InGameGUI>("InGameGUI").field("Mode", &InGameGUI::Mode);
    r.component<CameraSounds>("CameraSoundsStub")
        .op("play_under_heavy_fire", &CameraSounds::play_under_heavy_fire);
    r.component<Soldier>("SoldierStub").op("explode", &Soldier::explode);
    r.component<Weapon>("WeaponStub").op("start_firing", &Weapon::start_firing);
    r.component<MouseLook>("vehicles_stub_look");
    r.component<EffectProbe>("EffectProbe").op("start_the_effect", &EffectProbe::start_the_effect);
    r.component<BirdProbe>("BirdProbe")
        .op("start_killing_player", &BirdProbe::start_killing_player);
}

}  // namespace vstub

class VehiclesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        engine::physics::register_physics_types(r);
        engine::anim::register_anim_types(r);
        engine::ui::register_ui_types(r);
        game::register_level_types(r);
        game::register_enemies_types(r);
        game::register_enemies_vehicles_types(r);
        vstub::register_all(r);
        game::reset_play_state();
        game::GameManager::level_no = 1;
        game::reset_play_state();
        game::play_mode::Mode = game::play_mode::running;
        physics = &engine::physics::install_physics(eng);
        engine::anim::install_anim(eng);
    }
    void TearDown() override { game::reset_play_state(); }

    /// Loads a scene and fails the test on a load error.
    void load(const std::string& json) { ASSERT_TRUE(eng.load_scene_from_text("t", json)); }

    /// The player stand-in tagged "Player" at `pos`, with a box collider of edge `size`.
    vstub::Player* add_player(glm::vec3 pos, float size = 6.0f) {
        auto* o = eng.create_object("player");
        o->set_tag("Player");
        o->transform().set_position(pos);
        auto* box = static_cast<engine::physics::BoxCollider*>(o->add_component("BoxCollider"));
        box->size = glm::vec3(size);
        return o->add_component<vstub::Player>();
    }
    /// The main camera with its sound effects and shake.
    engine::GameObject* add_camera(glm::vec3 pos = {0, 0, 0}) {
        auto* o = eng.create_object("camera");
        o->set_tag("MainCamera");
        o->transform().set_position(pos);
        camera_sounds = o->add_component<vstub::CameraSounds>();
        o->add_component("camera_shake");
        return o;
    }
    engine::GameObject* spawn(const char* tmpl, glm::vec3 pos = {0, 0, 0}) {
        return eng.instantiate(eng.load_template(tmpl), pos, glm::quat(1, 0, 0, 0));
    }
    engine::GameObject* find(const char* path) {
        engine::GameObject* o = eng.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step_frame();
    }
    void run(float seconds) { frames(int(seconds * 60.0f + 0.5f)); }

    engine::Engine eng{engine::EngineConfig{VEHICLE_FIXTURES, 11, true}};
    engine::physics::PhysicsSystem* physics = nullptr;
    vstub::CameraSounds* camera_sounds = nullptr;
};
