// The interface as the game ships it (assets/templates/ingame_gui.json and
// env_presets.json): every reference resolves, the buttons reach their
// operations, and the console scenarios play through it: pause then resume, a
// victory that stores the coins and unlocks the next level, a failure that
// stores nothing, and every level's own sky and fog. (The main menu's level
// list is tested with the menus, main_menu_test.cpp.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ads/Share.h"
#include "game/ads/ads_module.h"
#include "game/core/play_state.h"
#include "game/audio/audio_module.h"
#include "game/level/GameManager.h"
#include "game/level/level_module.h"
#include "game/menus/loading_text.h"
#include "game/menus/menus_module.h"
#include "game/player/weapon/weapon_module.h"
#include "game/scenery/scenery_module.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_module.h"
#include "game/ui/ui_services.h"
#include "game/localisation/localisation_module.h"
#include "platform/anim/anim_module.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "platform/share/share_plugin.h"
#include "platform/store/settings_store.h"
#include "platform/text/right_to_left.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"

namespace {

// Counts the click sounds that the buttons ask for. load_level puts it on the object tagged
// MainCamera.
class Sounds : public engine::Component {
public:
    int clicks = 0;
    void play_click_sound() { ++clicks; }
};

// Sharing as the program wires it: the scene's Share, which hands the text to
// the installed share service.
class SceneSharing : public game::SharingService {
public:
    bool share_game(engine::Engine& e) override {
        game::Share* s = e.find_object_of_type<game::Share>();
        return s && s->share_game();
    }
};

class InterfaceContentTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::share::install_plugin(nullptr);
        game::install_sharing(nullptr);
    }
    void SetUp() override {
        game::install_sharing(&sharing);
        engine::share::install_plugin(&shares);  // the recording stand-in: every share happens
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        game::register_level_types(r);
        game::register_game_audio_types(r);  // the voice-line captions
        game::register_ui_types(r);
        game::register_localisation_types(r);  // the captions' language changers
        game::register_menus_types(r);
        game::register_ads_types(r);  // the results panel's double-coins button
        game::register_scenery_types(r);
        engine::anim::register_anim_types(r);  // the interface's clips
        game::register_weapon_types(r);  // the HUD's fire button, scope button and clip display
        engine::ui::register_ui_types(r);  // the labels, images and buttons the interface drives
        engine::render::register_render_types(r);  // the level's look sets the scene's RenderSettings
        r.component<Sounds>("Sounds").op("play_click_sound", &Sounds::play_click_sound);
        game::reset_play_state();
        engine::EngineConfig cfg;
        cfg.assets_dir = LONGSHOT_ASSETS_DIR;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_store(&store);
    }
    void load_level(int level) {
        game::GameManager::level_no = level;
        ASSERT_TRUE(eng->load_scene_from_text("1", R"({"objects":[
          {"template":"ingame_gui","components":[{"type":"GameManager"}]},
          {"name":"camera","tag":"MainCamera","components":[{"type":"Sounds"}]}]})"));
        eng->step_frame();
    }
    void click(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* b = o->get_component<engine::ui::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->target) << path;
        b->click();
    }
    std::string text(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        return o && o->get_component<engine::ui::Text>() ? o->get_component<engine::ui::Text>()->text : "<none>";
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        return o && o->active_in_hierarchy();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) eng->step_frame();
    }
    game::InGameGUI* gui() { return eng->find("/ingamegui")->get_component<game::InGameGUI>(); }

    SceneSharing sharing;
    engine::share::RecordingSharePlugin shares;
    // Declared before the engine, which holds a pointer to it: members are destroyed in reverse
    // order, so the store outlives the engine.
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace

TEST_F(InterfaceContentTest, EveryPanelIsWiredAndOnlyTheHudShowsAtStart) {
    load_level(1);
    auto* g = gui();
    // Each reference must resolve to an object, including those inside panels that are inactive at
    // this point.
    for (const engine::ObjectRef* r :
         {&g->loading_obj, &g->ingame_penel, &g->pause_panel, &g->level_success_panel, &g->level_fail_panel,
          &g->rate_us_panel, &g->scrath_panel, &g->share_us_panel, &g->doubled_panel, &g->share_added_coins,
          &g->double_coins_text, &g->air_strike_count, &g->medi_kit_count, &g->health_value_count,
          &g->enemies_killed_count, &g->game_end_total_coins, &g->game_end_enimies_killed_count,
          &g->out_of_rockets, &g->rocket_count_left, &g->but})
        EXPECT_TRUE(*r);
    EXPECT_TRUE(shown("/ingamegui/hud"));
    for (const char* p : {"pause", "win", "fail", "rate", "share", "doubled", "share_added", "loading"})
        EXPECT_FALSE(shown(std::string("/ingamegui/") + p)) << p;
    EXPECT_EQ(text("/ingamegui/hud/health"), "100");
    EXPECT_EQ(eng->find_with_tag("double_coins"), nullptr);  // inactive until the victory panel shows
}

TEST_F(InterfaceContentTest, PauseThenResumeThroughTheButtons) {
    load_level(1);
    // No frame is stepped between a click and its checks, so the mode, time scale and panels must
    // change within the click itself.
    click("/ingamegui/hud/pause");
    EXPECT_EQ(game::InGameGUI::Mode, 1);
    EXPECT_EQ(eng->time().time_scale, 0.0f);
    EXPECT_TRUE(shown("/ingamegui/pause"));
    click("/ingamegui/pause/card/resume");
    EXPECT_EQ(game::InGameGUI::Mode, 0);
    EXPECT_EQ(eng->time().time_scale, 1.0f);
    EXPECT_TRUE(shown("/ingamegui/hud"));
    // One sound for pause and one for resume.
    EXPECT_EQ(eng->find("/camera")->get_component<Sounds>()->clicks, 2);
}

TEST_F(InterfaceContentTest, VictoryStoresTheCoinsAndUnlocksTheNextLevel) {
    store.set_int("total_coins", 10);
    store.set_int("levels_unlocked", 4);
    load_level(4);
    game::GameManager::humvee_destroyed = 3;
    eng->find("/ingamegui")->send_message("game_is_ended", engine::Value(true));
    steps(70);
    EXPECT_EQ(store.get_int("total_coins"), 25);
    EXPECT_EQ(store.get_int("levels_unlocked"), 5);
    EXPECT_TRUE(shown("/ingamegui/win"));
    EXPECT_EQ(text("/ingamegui/win/card/coins"), "15");
    EXPECT_TRUE(shown("/ingamegui/rate"));  // not rated yet
    click("/ingamegui/rate/card/later");
    EXPECT_FALSE(shown("/ingamegui/rate"));
    EXPECT_NE(eng->find_with_tag("double_coins"), nullptr);
    click("/ingamegui/win/card/share");
    EXPECT_EQ(shares.calls.size(), 1u);  // one press, one share
    EXPECT_EQ(store.get_int("total_coins"), 125);
    EXPECT_TRUE(shown("/ingamegui/share_added"));
    click("/ingamegui/share_added/card/ok");
    click("/ingamegui/win/card/next");
    EXPECT_EQ(game::GameManager::level_no, 5);
    EXPECT_TRUE(shown("/ingamegui/loading"));
}

TEST_F(InterfaceContentTest, FailureStoresNothingAndOffersARetry) {
    store.set_int("total_coins", 10);
    store.set_int("levels_unlocked", 4);
    load_level(4);
    // Five kills give the failed level a score, so the unchanged 10 coins show that a failure pays
    // nothing even when there was something to count.
    game::GameManager::soldier_killed = 5;
    eng->find("/ingamegui")->send_message("game_is_ended", engine::Value(false));
    steps(70);
    EXPECT_EQ(store.get_int("total_coins"), 10);
    EXPECT_EQ(store.get_int("levels_unlocked"), 4);
    EXPECT_TRUE(shown("/ingamegui/fail"));
    EXPECT_EQ(text("/ingamegui/fail/card/kills"), "<none>");  // the kill count is on the victory card only
    click("/ingamegui/fail/card/restart");
    EXPECT_TRUE(shown("/ingamegui/loading"));
}

TEST_F(InterfaceContentTest, EveryLevelGetsAValidPresetAndFogInRange) {
    const engine::TypeInfo* meta = engine::Registry::instance().find("env_start_meta");
    ASSERT_NE(meta, nullptr);
    for (int level = 1; level <= 30; ++level) {
        game::GameManager::level_no = level;
        ASSERT_TRUE(eng->load_scene_from_text("1", R"({"objects":[{"template":"env_presets"},
          {"name":"sky","components":[{"type":"RenderSettings","fog_density":0,"ambient_color":[0,0,0,0],
            "fog_color":[0,0,0,0]}]}]})"));
        eng->step_frame();
        const auto* sky = eng->find("/sky")->get_component<engine::render::RenderSettings>();
        EXPECT_GE(sky->fog_density, 0.003f) << level;
        EXPECT_LE(sky->fog_density, 0.005f) << level;
        EXPECT_EQ(sky->fog_colour, sky->ambient_light) << level;
        EXPECT_GT(sky->ambient_light.a, 0.0f) << level;
        auto comps = eng->find_components(*meta);
        ASSERT_EQ(comps.size(), 1u);
        int p = meta->field("chosen_preset")->get(*comps[0]).as_int();
        EXPECT_GE(p, 0) << level;
        EXPECT_LT(p, 7) << level;
    }
}

// The level's loading screen as shipped: its label and the texts it writes
// itself read in the language chosen before it shows (Arabic shaped), and in
// English while none is chosen.
TEST_F(InterfaceContentTest, TheLoadingScreenReadsInTheChosenLanguage) {
    const auto ar = [](const char* s) { return engine::text::shape_right_to_left(s); };
    struct Case {
        int language;
        std::string word, completed;
    };
    const Case cases[] = {
        {0, "LOADING", "Wait! Loading Completed"},
        {1, "LOADING", "Wait! Loading Completed"},
        {4, "ЗАГРУЗКА", "Подождите! Загрузка завершена"},
        {5, "جار التحميل", "انتظر! اكتمل التحميل"},
        {9, "ロード中", "お待ちください！ロード完了"},
    };
    for (const Case& c : cases) {
        store.set_int("language_selected", c.language);
        load_level(1);
        eng->find("/ingamegui/loading")->set_active(true);
        const bool arabic = c.language == 5;
        EXPECT_EQ(text("/ingamegui/loading/text"), arabic ? ar(c.word.c_str()) : c.word) << c.language;
        std::vector<std::string> seen;
        for (int i = 0; i < 24; ++i) {
            eng->step_frame();
            if (seen.empty() || seen.back() != text("/ingamegui/loading/text")) seen.push_back(text("/ingamegui/loading/text"));
        }
        std::vector<std::string> want;
        for (const char* dots : {"", " .", " ..", " ..."})
            want.push_back(arabic ? ar((c.word + dots).c_str()) : c.word + dots);
        EXPECT_EQ(seen, want) << c.language;
        game::loading_text* screen = eng->find("/ingamegui/loading")->get_component<game::loading_text>();
        screen->loaded = true;
        steps(8);
        EXPECT_EQ(text("/ingamegui/loading/text"), arabic ? ar(c.completed.c_str()) : c.completed) << c.language;
        EXPECT_EQ(screen->done_text.size(), 10u);
    }
}
