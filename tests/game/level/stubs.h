// Test-only stand-ins for the parts of the game the level flow talks to:
// a Recorder that notes every message it answers (soldiers, vehicles, voice
// lines, ads, camera), the interface (registered as "InGameGUI") and a text
// label (the engine's Text). Plus the fixture that boots an engine over
// the fixture assets.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ad_gates.h"
#include "game/core/play_state.h"
#include "game/core/core_module.h"
#include "game/level/GameManager.h"
#include "game/level/level_module.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/render/render_module.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_module.h"

namespace test {

#define LEVEL_TEST_HEAR(msg)                                                                     \
    void msg(engine::Value v) {                                                                  \
        std::string line = std::string(#msg) + (v.is_none() ? "" : ":" + v.to_string());        \
        heard.push_back(line);                                                                   \
        all().push_back(game_object().name() + "." + line);                                      \
    }

class Recorder : public engine::Component {
public:
    std::vector<std::string> heard;
    /// Every message any Recorder answered, as "object.message[:arg]", in order.
    static std::vector<std::string>& all() {
        static std::vector<std::string> v;
        return v;
    }
    bool heard_it(const std::string& line) const {
        return std::find(heard.begin(), heard.end(), line) != heard.end();
    }
    LEVEL_TEST_HEAR(my_spawn_id)
    LEVEL_TEST_HEAR(set_spawn_id)
    LEVEL_TEST_HEAR(start_shooting)
    LEVEL_TEST_HEAR(play_kill_them_all)
    LEVEL_TEST_HEAR(play_mission_accomplished)
    LEVEL_TEST_HEAR(play_generic_mission_fail)
    LEVEL_TEST_HEAR(play_wave_sound)
    LEVEL_TEST_HEAR(play_click_sound)
    LEVEL_TEST_HEAR(custom_start)
    LEVEL_TEST_HEAR(show_banner)
    LEVEL_TEST_HEAR(hide_banner)
    LEVEL_TEST_HEAR(show_vantro_ad_dev)
    /// A soldier's death as the enemies would report it.
    void die() {
        game::GameManager::soldier_killed += 1;
        game_object().set_tag("dead_soldier");
        engine().destroy(&game_object());
    }
};

/// The interface's end-of-level message.
class StubGui : public engine::Component {
public:
    std::vector<bool> ended;     // each "game_is_ended" status
    std::vector<double> ended_at;  // game clock when it arrived
    void game_is_ended(bool status) {
        ended.push_back(status);
        ended_at.push_back(engine().time().time);
    }
};

/// The switches of the ads gates, as their owners will set them.
struct Gates {
    static inline bool banner = false;
    static inline bool level_start = false;
};

/// The ads gates answered from the switches above.
struct GateAnswers : game::AdGates {
    bool banner_released() const override { return Gates::banner; }
    bool level_start_released() const override { return Gates::level_start; }
};

inline void register_stubs() {
    auto& r = engine::Registry::instance();
    game::register_core_types(r);
    game::register_level_types(r);
    r.component<Recorder>("Recorder")
        .op("my_spawn_id", &Recorder::my_spawn_id)
        .op("set_spawn_id", &Recorder::set_spawn_id)
        .op("start_shooting", &Recorder::start_shooting)
        .op("play_kill_them_all", &Recorder::play_kill_them_all)
        .op("play_mission_accomplished", &Recorder::play_mission_accomplished)
        .op("play_generic_mission_fail", &Recorder::play_generic_mission_fail)
        .op("play_wave_sound", &Recorder::play_wave_sound)
        .op("play_click_sound", &Recorder::play_click_sound)
        .op("custom_start", &Recorder::custom_start)
        .op("show_banner", &Recorder::show_banner)
        .op("hide_banner", &Recorder::hide_banner)
        .op("show_vantro_ad_dev", &Recorder::show_vantro_ad_dev)
        .op("die", &Recorder::die);
    r.component<StubGui>("InGameGUI")
        .op("game_is_ended", &StubGui::game_is_ended);
    engine::ui::register_ui_types(r);
    engine::render::register_render_types(r);
    static const GateAnswers gates;
    game::install_ad_gates(&gates);
}

/// Boots an engine over the fixture assets with a clean slate of statics.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        register_stubs();
        game::reset_play_state();
        Recorder::all().clear();
        Gates::banner = Gates::level_start = false;
    }
    void boot(uint64_t seed = 1) {
        eng.reset();
        engine::EngineConfig cfg;
        cfg.assets_dir = LEVEL_FIXTURES;
        cfg.seed = seed;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_store(&store);
    }
    bool load(const std::string& json) { return eng->load_scene_from_text("t", json); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) eng->step_frame();
    }
    template <class T>
    T* on(const char* path) {
        engine::GameObject* o = eng->find(path);
        return o ? o->get_component<T>() : nullptr;
    }
    std::vector<std::string> all_matching(const std::string& part) const {
        std::vector<std::string> out;
        for (auto& l : Recorder::all())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace test
