// A headless engine with the enemy components, the engine's animation,
// physics and renderer components and the test stand-ins registered, the
// animation and physics systems installed, the soldier templates and clips of
// fixtures/, a HUD and an announcer.
#pragma once

#include <gtest/gtest.h>

#include "game/enemies/enemies_module.h"
#include "support/game_stand_ins.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/animation_component.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"

class EnemyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        game::register_enemies_types(r);
        engine::anim::register_anim_types(r);
        engine::physics::register_physics_types(r);
        engine::render::register_render_types(r);
        stubs::register_all(r);
        stubs::Counters::reset();
        engine::anim::install_anim(eng);
        engine::physics::install_physics(eng);
    }

    /// The HUD object tagged "ingamegui".
    stubs::InGameGUI* add_gui() {
        auto* o = eng.create_object("ingamegui");
        o->set_tag("ingamegui");
        return o->add_component<stubs::InGameGUI>();
    }
    /// The announcer tagged "interactive_sound".
    stubs::Voice* add_voice() {
        auto* o = eng.create_object("voice");
        o->set_tag("interactive_sound");
        return o->add_component<stubs::Voice>();
    }
    engine::GameObject* spawn(const char* tmpl, glm::vec3 pos = {0, 0, 0},
                              glm::vec3 euler = {0, 0, 0}) {
        return eng.instantiate(eng.load_template(tmpl), pos, engine::euler_to_quat(euler));
    }
    void run(float seconds) {
        int frames = int(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) eng.step_frame();
    }

    engine::Engine eng{engine::EngineConfig{ENEMY_FIXTURES, 7, true}};
};
