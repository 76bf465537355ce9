// Test-only stand-ins for what the interface talks to: a Recorder that notes
// every message it answers (ads, camera sounds, loading screen, item shop,
// player), the ad gates and the main menu's country switch, and a test enemy
// that moves only while the fight runs. The labels, images and the store
// controller are the real ones. Plus the fixture that boots an engine with an
// in-memory settings store.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ad_gates.h"
#include "game/core/play_state.h"
#include "game/level/GameManager.h"
#include "game/level/enemy_spawner.h"
#include "game/level/play_mode.h"
#include "game/player/player_module.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_module.h"
#include "game/ui/ui_services.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"

namespace uitest {

// Gives the interface a small world to talk to and records what it says there. The macro turns a
// message name into a handler that appends a line to `heard`; register_stubs binds those handlers
// and the stub fields to the names used by the scene text and by messages. UiTest registers them,
// resets the game's statics and boots an engine on its in-memory store, after which a case loads
// the scene, sends messages and reads the stubs back. Registration has to come before loading,
// because the scene names its component types as strings.
#define UI_TEST_HEAR(msg)                                                                  \
    void msg(engine::Value v) {                                                            \
        heard.push_back(std::string(#msg) + (v.is_none() ? "" : ":" + v.to_string()));     \
    }

class Recorder : public engine::Component {
public:
    std::vector<std::string> heard;
    int count(const std::string& line) const { return int(std::count(heard.begin(), heard.end(), line)); }
    UI_TEST_HEAR(play_click_sound)
    UI_TEST_HEAR(play_mission_accomplish_sound)
    UI_TEST_HEAR(play_request_air_strike)
    UI_TEST_HEAR(show_banner)
    UI_TEST_HEAR(hide_banner)
    UI_TEST_HEAR(start_ad)
    UI_TEST_HEAR(start_loading)
    UI_TEST_HEAR(start_loading_loaded)
    UI_TEST_HEAR(set_prev_panel)
    UI_TEST_HEAR(SwitchGun)
    UI_TEST_HEAR(share_game)
    UI_TEST_HEAR(use_medic_kit)
};

/// A soldier that walks forward only while the fight runs (it reads the play
/// mode by its registered name, as the enemies do).
class PatrolStub : public engine::Component {
public:
    void update() override {
        // The mode is looked up by name on every update, so a change takes effect in the next
        // frame. If the field is not registered the soldier stands still.
        const auto* s = engine::Registry::instance().static_field("InGameGUI", "Mode");
        // Mode 0 is the running fight. Speed is one unit per second of game time along z, so ten
        // frames at 1/60 s move it by about 0.167.
        if (s && s->get().as_int() == 0) transform().translate({0, 0, engine().time().delta_time});
    }
};

/// The banner's release-date gate, as the tests set it (the country override is play_state.ignore_country).
struct Gates : game::AdGates {
    bool banner = false;
    bool banner_released() const override { return banner; }
};

inline void register_stubs() {
    auto& r = engine::Registry::instance();
    game::register_ui_types(r);
    r.component<Recorder>("Recorder")
        .op("play_click_sound", &Recorder::play_click_sound)
        .op("play_mission_accomplish_sound", &Recorder::play_mission_accomplish_sound)
        .op("play_request_air_strike", &Recorder::play_request_air_strike)
        .op("show_banner", &Recorder::show_banner)
        .op("hide_banner", &Recorder::hide_banner)
        .op("start_ad", &Recorder::start_ad)
        .op("start_loading", &Recorder::start_loading)
        .op("start_loading_loaded", &Recorder::start_loading_loaded)
        .op("set_prev_panel", &Recorder::set_prev_panel)
        .op("SwitchGun", &Recorder::SwitchGun)
        .op("share_game", &Recorder::share_game)
        .op("use_medic_kit", &Recorder::use_medic_kit);
    engine::ui::register_ui_types(r);
    game::register_player_types(r);
    r.component<PatrolStub>("PatrolStub");
}

/// A level's interface: the HUD, pause, results panels, prompts, loading
/// screen and item shop, with the camera, ads object, player and store stubs.
inline const char* kLevelScene = R"({"objects":[
 {"name":"ingamegui","tag":"ingamegui","components":[{"type":"InGameGUI",
   "loading_obj":"/loading","store_panel":"/shop","ingame_penel":"/ingamegui/hud",
   "pause_panel":"/ingamegui/pause","level_success_panel":"/ingamegui/win","level_fail_panel":"/ingamegui/fail",
   "rate_us_panel":"/ingamegui/rate","scrath_panel":"/ingamegui/scratch","share_us_panel":"/ingamegui/share",
   "doubled_panel":"/ingamegui/doubled","share_added_coins":"/ingamegui/share_added",
   "double_coins_text":"/ingamegui/doubled/amount","air_strike_count":"/ingamegui/hud/air",
   "medi_kit_count":"/ingamegui/hud/medic","health_value_count":"/ingamegui/hud/health",
   "enemies_killed_count":"/ingamegui/hud/kills","game_end_total_coins":"/ingamegui/win/coins",
   "game_end_enimies_killed_count":"/ingamegui/win/kills","out_of_rockets":"/ingamegui/hud/out_of_rockets",
   "rocket_count_left":"/ingamegui/hud/rockets","but":"/ingamegui/hud/switch",
   "gunner_sprite":"icon_rifle","rocket_sprite":"icon_rocket"}],
  "children":[
   {"name":"hud","children":[
     {"name":"air","components":[{"type":"Text"}]},
     {"name":"medic","components":[{"type":"Text"}]},
     {"name":"health","components":[{"type":"Text"}]},
     {"name":"kills","components":[{"type":"Text"}]},
     {"name":"out_of_rockets","active":false},
     {"name":"rockets","active":false,"components":[{"type":"Text"}]},
     {"name":"switch","components":[{"type":"Image","sprite":"icon_rifle"}]}]},
   {"name":"pause","active":false},
   {"name":"win","active":false,"children":[
     {"name":"coins","components":[{"type":"Text"}]},
     {"name":"kills","components":[{"type":"Text"}]}]},
   {"name":"fail","active":false},
   {"name":"rate","active":false,"components":[{"type":"rate_us_panel"}]},
   {"name":"scratch"},
   {"name":"share","active":false,"components":[{"type":"share_panel","added_coins_panel":"/ingamegui/share_added"}]},
   {"name":"doubled","active":false,"children":[{"name":"amount","components":[{"type":"Text"}]}]},
   {"name":"share_added","active":false}]},
 {"name":"camera","tag":"MainCamera","components":[{"type":"Recorder"}]},
 {"name":"ads","tag":"ads_obj","components":[{"type":"Recorder"}]},
 {"name":"loading","active":false,"components":[{"type":"Recorder"}]},
 {"name":"shop","active":false,"components":[{"type":"Recorder"}]},
 {"name":"player","tag":"Player","components":[{"type":"Recorder"}]},
 {"name":"stock","tag":"store_item_controller","components":[{"type":"store_item_controller"}]},
 {"name":"soldier","components":[{"type":"PatrolStub"}]}]})";

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        register_stubs();
        game::reset_play_state();
        gates.banner = true;
        game::install_ad_gates(&gates);
        boot();
    }
    void TearDown() override {
        eng.reset();
        game::install_ad_gates(nullptr);
        game::install_main_menu_info(nullptr);  // a test may install a main menu
    }
    void boot(uint64_t seed = 1) {
        eng.reset();
        engine::EngineConfig cfg;
        cfg.seed = seed;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_store(&store);
    }
    bool load(const std::string& json) { return eng->load_scene_from_text("t", json); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) eng->step_frame();
    }
    engine::GameObject* obj(const char* path) { return eng->find(path); }
    template <class T>
    T* on(const char* path) {
        engine::GameObject* o = eng->find(path);
        return o ? o->get_component<T>() : nullptr;
    }
    std::string text(const char* path) {
        auto* t = on<engine::ui::Text>(path);
        return t ? t->text : std::string("<no label>");
    }
    bool shown(const char* path) {
        auto* o = obj(path);
        return o && o->active_self();
    }

    game::InGameGUI* gui() { return on<game::InGameGUI>("/ingamegui"); }
    Recorder* rec(const char* path) { return on<Recorder>(path); }
    /// Loads the level interface and runs its first frame.
    void load_level() {
        // The scene must load before any frame runs. A failed ASSERT leaves this helper, not the
        // test that called it.
        ASSERT_TRUE(load(kLevelScene));
        steps(1);
    }
    /// Ends the level and lets every scheduled step (prompts, mode) run.
    void end_level(bool victory) {
        obj("/ingamegui")->send_message("game_is_ended", engine::Value(victory));
        // 70 frames are about 1.167 s, enough to pass the one-second wait before the mode becomes
        // over.
        steps(70);
    }

    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
    Gates gates;
};

}  // namespace uitest
