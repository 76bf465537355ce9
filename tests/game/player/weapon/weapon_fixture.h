// A headless engine with physics and animation, the weapon components and the
// test stand-ins registered, an in-memory settings store, a main camera looking
// down +Z from the origin, the interface, the announcer and a player carrying
// the weapon holder with one or more weapons. Soldiers are boxes with a
// recording stand-in, placed on the Z axis in front of the camera.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/play_state.h"
#include "game/core/bullet_manager.h"
#include "game/core/core_module.h"
#include "game/core/game_data.h"
#include "game/level/GameManager.h"
#include "game/level/play_mode.h"
#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/FPSInputController.h"
#include "game/player/weapon/Gun.h"
#include "game/player/weapon/GunHanddle.h"
#include "game/player/weapon/weapon_module.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/animation_component.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_module.h"
#include "platform/render/render_components.h"
#include "platform/store/settings_store.h"

namespace stubs {

/// Base of the receivers that record the names of the operations called on them.
struct Recorder : engine::Component {
    std::vector<std::string> calls;
    int count(const std::string& what) const {
        int n = 0;
        for (auto& c : calls) n += (c == what);
        return n;
    }
};

/// The in-level interface on "ingamegui".
struct Gui : Recorder {
    std::vector<int> rockets_left;
    std::vector<int> weapon_numbers;
    void update_rocket_count_left(int n) { rockets_left.push_back(n); }
    void set_weapon_number(int n) { weapon_numbers.push_back(n); }
};

/// The announcer on "interactive_sound".
struct Voice : Recorder {
    void play_head_shot() { calls.push_back("play_head_shot"); }
    void play_dont_waste_bulet() { calls.push_back("play_dont_waste_bulet"); }
    void barrel_shot_sound() { calls.push_back("barrel_shot_sound"); }
    void play_request_air_support() { calls.push_back("play_request_air_support"); }
    void play_golden_shot() { calls.push_back("play_golden_shot"); }
};

/// A soldier's or vehicle's health side.
struct Target : Recorder {
    std::vector<float> damage;
    std::vector<double> air_strike_times;
    void damage_is(engine::Value v) { damage.push_back(v.as_float()); }
    void golden_shot_stop_navmesh_agent() { calls.push_back("golden_shot_stop_navmesh_agent"); }
    void die_with_barrel_explosion() { calls.push_back("die_with_barrel_explosion"); }
    void die_with_air_strike() {
        calls.push_back("die_with_air_strike");
        air_strike_times.push_back(engine::Engine::current().time().time);
    }
};

/// A level music player.
struct Music : Recorder {
    void change_music(int n) { calls.push_back("change_music " + std::to_string(n)); }
};

/// The golden-bullet template's stand-in: records the two messages the weapon sends it.
struct GoldenStub : Recorder {
    glm::vec3 final_target{0.0f};
    engine::ObjectRef final_gb;
    void set_final_target(glm::vec3 p) { final_target = p; }
    void set_final_gb(engine::GameObject* o) { final_gb = o; }
};

inline void register_all(engine::Registry& r) {
    r.component<Gui>("InGameGUI")
        .op("update_rocket_count_left", &Gui::update_rocket_count_left)
        .op("set_weapon_number", &Gui::set_weapon_number);
    r.component<Voice>("test_voice")
        .op("play_head_shot", &Voice::play_head_shot)
        .op("play_dont_waste_bulet", &Voice::play_dont_waste_bulet)
        .op("barrel_shot_sound", &Voice::barrel_shot_sound)
        .op("play_request_air_support", &Voice::play_request_air_support)
        .op("play_golden_shot", &Voice::play_golden_shot);
    r.component<Target>("test_target")
        .op("damage_is", &Target::damage_is)
        .op("golden_shot_stop_navmesh_agent", &Target::golden_shot_stop_navmesh_agent)
        .op("die_with_barrel_explosion", &Target::die_with_barrel_explosion)
        .op("die_with_air_strike", &Target::die_with_air_strike);
    r.component<Music>("test_music").op("change_music", &Music::change_music);
    r.component<GoldenStub>("test_golden")
        .op("set_final_target", &GoldenStub::set_final_target)
        .op("set_final_gb", &GoldenStub::set_final_gb);
}

}  // namespace stubs

class WeaponFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        game::register_core_types(r);
        game::register_weapon_types(r);
        engine::physics::register_physics_types(r);
        engine::anim::register_anim_types(r);
        stubs::register_all(r);
        // The fixture's level is being played: the buttons' requests reach the weapon.
        game::reset_play_state();
        game::play_mode::can_fire = true;
        eng.set_store(&store);
        engine::physics::install_physics(eng);
        engine::anim::install_anim(eng);

        camera = eng.create_object("camera");
        camera->set_tag("MainCamera");
        view = camera->add_component<engine::render::CameraComponent>();
        auto* g = eng.create_object("ingamegui");
        g->set_tag("ingamegui");
        gui = g->add_component<stubs::Gui>();
        auto* v = eng.create_object("announcer");
        v->set_tag("interactive_sound");
        voice = v->add_component<stubs::Voice>();
    }

    /// The player with a holder and `count` weapons (child i = weapon number i).
    void build_player(int count = 2) {
        player = eng.create_object("player");
        player->set_tag("Player");
        player->set_layer(8);
        motor = player->add_component<game::FPSController>();
        holder = player->add_component<game::GunHanddle>();
        holder->FPScamera = camera;
        input = player->add_component<game::FPSInputController>();
        for (int i = 0; i < count; ++i) {
            auto* w = eng.create_object("weapon_" + std::to_string(i), player);
            auto* a = w->add_component<engine::anim::AnimationComponent>();
            for (const char* clip : {"Idle", "Shoot", "Reload", "Bolt"})
                a->player().add_clip(std::make_shared<engine::anim::Clip>(clip, 0.5f, engine::anim::WrapMode::Once,
                                                                          std::vector<engine::anim::Track>{}));
            auto* gun = w->add_component<game::Gun>();
            gun->player_bullet = eng.load_template("player_bullet");
            gun->golden_bullet_obj = eng.load_template("golden_stub");
            guns.push_back(gun);
        }
    }

    /// A soldier (or, with another tag, anything) box at distance z on the view axis.
    stubs::Target* add_target(float z, const std::string& tag = "enemy_soldier", glm::vec3 offset = {0, 0, 0}) {
        auto* o = eng.create_object(tag + "_" + std::to_string(targets.size()));
        o->set_tag(tag);
        o->transform().set_position(glm::vec3(0, 0, z) + offset);
        o->add_component<engine::physics::BoxCollider>()->size = {1, 2, 1};
        auto* t = o->add_component<stubs::Target>();
        targets.push_back(t);
        return t;
    }

    void run(float seconds) {
        int frames = int(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) eng.step_frame();
    }

    game::Gun& gun() { return *holder->CurrentGun; }

    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    engine::Engine eng{engine::EngineConfig{WEAPON_FIXTURES, 7, true}};
    engine::GameObject* camera = nullptr;
    engine::render::CameraComponent* view = nullptr;
    stubs::Gui* gui = nullptr;
    stubs::Voice* voice = nullptr;
    engine::GameObject* player = nullptr;
    game::FPSController* motor = nullptr;
    game::GunHanddle* holder = nullptr;
    game::FPSInputController* input = nullptr;
    std::vector<game::Gun*> guns;
    std::vector<stubs::Target*> targets;
};
