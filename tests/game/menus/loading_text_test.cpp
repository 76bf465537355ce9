// The loading screen: its text cycle, the percentage, the fifteen-frame hold
// at "99%", the switch to the next scene, a scene that cannot be loaded, and
// the interface's restart, home and next buttons going through it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/play_state.h"
#include "game/level/GameManager.h"
#include "game/menus/loading_text.h"
#include "game/menus/menus_module.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_module.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/text/right_to_left.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"

namespace {

// Gives the click sound a receiver; these tests do not count the clicks.
class ClickSink : public engine::Component {
public:
    void play_click_sound() {}
};

class LoadingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        game::register_ui_types(r);
        game::register_menus_types(r);
        engine::ui::register_ui_types(r);
        r.component<ClickSink>("ClickSink").op("play_click_sound", &ClickSink::play_click_sound);
        game::reset_play_state();
        engine::EngineConfig cfg;
        cfg.assets_dir = MENUS_FIXTURES;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_store(&store);
        ASSERT_TRUE(eng->load_scene("1"));
        eng->step_frame();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) eng->step_frame();
    }
    std::string text(const char* path) {
        auto* o = eng->find(path);
        auto* t = o ? o->get_component<engine::ui::Text>() : nullptr;
        return t ? t->text : std::string("<gone>");
    }
    float bar() { return eng->find("/loading/bar")->get_component<engine::ui::Image>()->fill_amount; }
    game::loading_text* screen() { return eng->find("/loading")->get_component<game::loading_text>(); }
    game::InGameGUI* gui() { return eng->find("/ingamegui")->get_component<game::InGameGUI>(); }

    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace

TEST_F(LoadingTextTest, TextCyclesEveryEightFramesFromEnable) {
    eng->find("/loading")->set_active(true);
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        eng->step_frame();
        seen.push_back(text("/loading/text"));
    }
    // seen[0] is the text after the first frame, so the first change, on the eighth frame, appears
    // at index 7.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(seen[size_t(i)], "LOADING") << i;
    const char* cycle[] = {"LOADING .", "LOADING ..", "LOADING ..."};
    // Each text lasts eight frames: index 7 gives 0 and "LOADING .", index 15 gives 1 and "LOADING
    // ..", and index 31 gives 3 % 3 = 0, back to the first.
    for (int i = 7; i < 40; ++i) EXPECT_EQ(seen[size_t(i)], cycle[((i - 7) / 8) % 3]) << i;
    // Enabling the loading screen also hides the HUD.
    EXPECT_FALSE(eng->find("/hud")->active_self());
}

TEST_F(LoadingTextTest, ReadySceneIsHeldAtNinetyNinePercentForFifteenFramesThenSwitched) {
    eng->find("/loading")->set_active(true);
    eng->find("/loading")->send_message("start_loading", engine::Value("main_menu"));
    std::vector<std::string> percents;
    for (int i = 0; i < 40 && eng->active_scene() != "main_menu"; ++i) {
        eng->step_frame();
        if (eng->active_scene() == "main_menu") break;
        percents.push_back(text("/loading/percent"));
        if (percents.back() == "99%") {
            EXPECT_FLOAT_EQ(bar(), 0.98f);
        }
        if (percents.back() == "Done") {
            EXPECT_FLOAT_EQ(bar(), 1.0f);
        }
    }
    ASSERT_EQ(eng->active_scene(), "main_menu");
    EXPECT_NE(eng->find("menu_root"), nullptr);
    EXPECT_EQ(std::count(percents.begin(), percents.end(), "99%"), 15);
    EXPECT_EQ(std::count(percents.begin(), percents.end(), "50%"), 1);
    // The fifteenth "99%" is followed by one whole frame that shows "Done" and a
    // full bar (so it is drawn), and the scene switches at the end of the next.
    ASSERT_GE(percents.size(), 2u);
    EXPECT_EQ(percents[percents.size() - 2], "99%");
    EXPECT_EQ(percents.back(), "Done");
}

// The screen's own texts by language, Arabic shaped; a language whose table
// cannot be read keeps the English word, with one error line naming the table.
TEST_F(LoadingTextTest, OwnTextsFollowTheLanguageAndAnUnreadableTableKeepsTheEnglishWord) {
    engine::log::Capture log;
    store.set_int("language_selected", 5);
    screen()->done_text = {"Done", "Done", "完成", "Bitti", "Готово", "تم", "Listo", "Xong", "Selesai", "完了"};
    screen()->completed_text = {"-", "-", "-", "-", "-", "انتظر! اكتمل التحميل"};
    eng->find("/loading")->set_active(true);
    steps(8);
    EXPECT_EQ(text("/loading/text"), "LOADING .");
    EXPECT_EQ(log.count(engine::log::Level::Error, "language table"), 1);
    screen()->loaded = true;
    steps(8);
    EXPECT_EQ(text("/loading/text"), engine::text::shape_right_to_left("انتظر! اكتمل التحميل"));
    // A list without an entry for the language leaves the English text.
    store.set_int("language_selected", 9);
    eng->find("/loading")->set_active(false);
    eng->find("/loading")->set_active(true);
    screen()->loaded = true;
    steps(8);
    EXPECT_EQ(text("/loading/text"), "Wait! Loading Completed");
    store.set_int("language_selected", 5);
    eng->find("/loading")->set_active(false);
    eng->find("/loading")->set_active(true);
    eng->find("/loading")->send_message("start_loading", engine::Value("main_menu"));
    std::string last;
    for (int i = 0; i < 40 && eng->active_scene() != "main_menu"; ++i) {
        eng->step_frame();
        if (eng->active_scene() != "main_menu") last = text("/loading/percent");
    }
    EXPECT_EQ(eng->active_scene(), "main_menu");
    EXPECT_EQ(last, engine::text::shape_right_to_left("تم"));
}

TEST_F(LoadingTextTest, RestartReloadsTheActiveScene) {
    game::GameManager::level_no = 2;
    // Moves the health away from its starting value, so the 100 read after the restart proves that
    // the interface was built anew.
    gui()->health_changes(50);
    gui()->restart_btn_pressed();
    // Thirty frames cover the fifteen-frame hold and the loading around it.
    steps(30);
    EXPECT_EQ(eng->active_scene(), "1");
    EXPECT_EQ(gui()->player_health, 100);  // a fresh interface
    EXPECT_TRUE(eng->find("/hud")->active_self());
    // The level number is static, so reloading the scene must leave it alone; otherwise a restart
    // would lead to another level.
    EXPECT_EQ(game::GameManager::level_no, 2);
}

TEST_F(LoadingTextTest, NextLevelLoadsTheMenuWithTheNextLevelNumber) {
    game::GameManager::level_no = 6;
    eng->step_frame();
    // The interface has its own level_no besides the static one in GameManager; both are 6 here,
    // and the button must leave 7 in the static one.
    gui()->level_no = 6;
    gui()->next_button_pressed();
    steps(30);
    EXPECT_EQ(eng->active_scene(), "main_menu");
    EXPECT_EQ(game::GameManager::level_no, 7);
}

TEST_F(LoadingTextTest, PauseThenHomeUnfreezesAndLoadsTheMenu) {
    gui()->paused_btn_pressed();
    EXPECT_EQ(eng->time().time_scale, 0.0f);
    gui()->home_btn_pressed();
    // The time scale is restored by the button call itself, before any frame runs, so the menu is
    // not entered with a frozen clock.
    EXPECT_EQ(eng->time().time_scale, 1.0f);
    steps(30);
    EXPECT_EQ(eng->active_scene(), "main_menu");
}

TEST_F(LoadingTextTest, SceneThatCannotBeLoadedGivesTheLevelBack) {
    // Collects the log lines written from here on, so the error naming the scene can be counted.
    engine::log::Capture cap;
    eng->find("/loading")->set_active(true);
    screen()->start_loading("no_such_scene");
    steps(3);
    EXPECT_EQ(eng->active_scene(), "1");
    EXPECT_GE(cap.count(engine::log::Level::Error, "no_such_scene"), 1);
    // After the failure the loading screen closes and the HUD returns, with scene "1" still
    // active, so the player is not left on a screen that never finishes.
    EXPECT_FALSE(eng->find("/loading")->active_self());
    EXPECT_TRUE(eng->find("/hud")->active_self());
}
