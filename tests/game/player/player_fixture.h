// A headless engine with the player and enemy components and the test
// stand-ins registered, an in-memory settings store, a HUD, a main camera and a
// player carrying player_damage_controller with its damage overlay.
#pragma once

#include <gtest/gtest.h>

#include "game/core/play_state.h"
#include "game/enemies/enemies_module.h"
#include "game/player/player_damage_controller.h"
#include "game/player/player_module.h"
#include "support/game_stand_ins.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

class PlayerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        game::register_enemies_types(r);
        game::register_player_types(r);
        stubs::register_all(r);
        stubs::Counters::reset();
        game::reset_play_state();
        eng.set_store(&store);
    }

    /// The HUD, the camera and the player with its overlay; `level` is the level number.
    void build_level(int level = 1) {
        stubs::Counters::level_no = level;
        game::play_state.level_no = level;
        auto* g = eng.create_object("ingamegui");
        g->set_tag("ingamegui");
        gui = g->add_component<stubs::InGameGUI>();
        camera = eng.create_object("camera");
        camera->set_tag("MainCamera");
        sounds = camera->add_component<stubs::CameraSounds>();
        overlay = eng.create_object("damage_flash");
        overlay->add_component<engine::ui::ScreenTexture>()->colour = {0.8f, 0.1f, 0.1f, 0.6f};
        player = eng.create_object("player");
        player->set_tag("Player");
        health = player->add_component<game::player_damage_controller>();
        health->damage_shower_texture = overlay;
        eng.step_frame();
    }
    void run(float seconds) {
        int frames = int(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) eng.step_frame();
    }

    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    engine::Engine eng{engine::EngineConfig{PLAYER_FIXTURES, 3, true}};
    stubs::InGameGUI* gui = nullptr;
    stubs::CameraSounds* sounds = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* player = nullptr;
    game::player_damage_controller* health = nullptr;
};
