// The start-up scene and the main menu as shipped (assets/scenes/startup.json
// and main_menu.json) in the program's engine: the first-start defaults and
// the consent, the timed bar for several stored factors, the debug build's
// testing mode, the menu's first panel, the level and mission locks, the
// switches, the sensitivity slider, the scroll to the newest level, the exit
// prompt and the desktop settings.
#include <gtest/gtest.h>

#include "game/ads/read_date.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/application.h"
#include "app/autoplay.h"
#include "app/modules.h"
#include "app/options.h"
#include "game/core/ad_gates.h"
#include "game/core/app_platform.h"
#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "game/menus/levelSelection_Scroll.h"
#include "game/menus/main_menu_1.h"
#include "game/menus/menu_keys.h"
#include "game/menus/menu_services.h"
#include "game/menus/sensitivity_value.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace {

/// Records what the settings ask of the window.
class FakeDisplay : public game::DesktopDisplay {
  public:
    // The -1 values mean that no call has come yet. A bool stored here gives 0 or 1, so a test can
    // tell "never asked" from "asked for a window".
    int fullscreen = -1;
    float volume = -1.0f;
    void set_fullscreen(bool on) override { fullscreen = on; }
    void set_master_volume(float v) override { volume = v; }
};

// Each test gets its own engine, store and fake display. The tests act through the helpers: they
// write keys into the store, load a shipped scene, press buttons by their path and then read the
// store, the shown objects and the globals. The engine holds only the address of the store, so a
// test may assign a fresh store to the member in mid-test and the engine works on that one from
// then on.
class MenusTest : public ::testing::Test {
  protected:
    // The play state and app_info are globals that outlive a test, so both are cleared before the
    // engine is built. A test that wants a debug build sets app_info after this and before it
    // loads the scene.
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        app::register_all_types(engine::Registry::instance());
        game::reset_play_state();
        game::app_info = {};
        engine::EngineConfig cfg;
        cfg.seed = 7;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_store(&store);
        app::Options options;
        options.headless = true;
        app::install_services(*eng, options);
        game::install_desktop_display(&display);
    }
    // The display is a member of the fixture while the installed pointer is global, so the pointer
    // is cleared before the fixture goes away. Clearing app_info keeps a debug_build set by one
    // test out of the next.
    void TearDown() override {
        game::install_desktop_display(nullptr);
        eng.reset();
        game::app_info = {};
    }
    // One frame is stepped after the load, so callers look at a scene that has already run its
    // first frame. A failed ASSERT leaves only this helper: the failure is recorded, and the
    // calling test goes on.
    void load(const char* scene) {
        ASSERT_TRUE(eng->load_scene(scene)) << scene;
        eng->step_frame();
    }
    // The scenes here run at 60 frames per second, so steps(120) is two seconds of play.
    void steps(int n) {
        for (int i = 0; i < n; ++i) eng->step_frame();
    }
    // False for a path that finds nothing as well as for a hidden object, and an object under a
    // hidden parent counts as hidden too.
    bool shown(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        return o && o->active_in_hierarchy();
    }
    // Calls the button's click directly, with no pointer position involved, but first insists that
    // the button is visible and enabled, so a test cannot press what a player could not. No frame
    // is stepped: what a test reads straight after a click was done within the click itself.
    void click(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* b = o->get_component<engine::ui::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->is_active_and_enabled()) << path << " is hidden";
        b->click();
    }
    std::string text(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        auto* t = o ? o->get_component<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A sorted set makes the comparison independent of the order in which the store lists its
    // keys.
    std::set<std::string> key_names() {
        std::set<std::string> out;
        for (const auto& k : store.keys()) out.insert(k.name);
        return out;
    }
    /// The main menu with the language already chosen, on its main panel.
    void load_menu(int levels_unlocked = 1) {
        // Both keys go in before the load because the menu decides on its opening panel while it
        // starts. Without language_selected it could open on the languages, and main_panel's
        // buttons would be hidden from click().
        store.set_int("levels_unlocked", levels_unlocked);
        store.set_int("language_selected", 1);
        load("main_menu");
    }
    game::main_menu_1* menu() { return eng->find("/menu")->get_component<game::main_menu_1>(); }

    // Declared before eng, so it is destroyed after the engine that points to it.
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    FakeDisplay display;
    std::unique_ptr<engine::Engine> eng;
};

// The level number, 1 to 30, is appended: level 7's button is ".../content/level_7".
const char* const kLevels = "/menu/levels/list/content/level_";

}  // namespace

TEST_F(MenusTest, FirstStartWritesExactlyTheDefaultsAndAsksForConsentOnce) {
    load("startup");
    // Comparing whole sets catches an extra key as well as a missing one. A new default written at
    // the first start has to be added here.
    EXPECT_EQ(key_names(), (std::set<std::string>{
                               "which_country", "consent_taken_or_not", "fake_loading_time_factor",
                               "total_coins", "sen_value", "rocket_count", "air_strike_count",
                               "medic_pack_count", "grenade_count", "tut", "rate_us_pressed",
                               "music_value", "sound_value",
                               // the start-up scene's date checker starts its own switch
                               "dev_rel"}));
    EXPECT_EQ(store.get_int("total_coins"), 10);
    EXPECT_EQ(store.get_int("medic_pack_count"), 2);
    EXPECT_EQ(store.get_int("air_strike_count"), 1);
    EXPECT_EQ(store.get_int("rocket_count"), 1);
    EXPECT_FLOAT_EQ(store.get_float("sen_value"), 0.5f);
    EXPECT_FLOAT_EQ(store.get_float("fake_loading_time_factor"), 6.0f);
    EXPECT_EQ(store.get_string("which_country"), "");
    EXPECT_TRUE(shown("/startup/dialog"));
    EXPECT_FALSE(shown("/startup/loading_panel"));
    // Unanswered, the dialog keeps the player here.
    steps(600);
    // 600 frames are ten seconds, longer than the 360 frames that the default factor of 6 takes. A
    // bar running behind the dialog would have left the scene by now.
    EXPECT_EQ(eng->active_scene(), "startup");
    // The ads object and the date checker are top-level now; the checker's holder is gone.
    EXPECT_NE(eng->find("ads_obj"), nullptr);
    EXPECT_NE(eng->find("date_checker"), nullptr);
    EXPECT_EQ(eng->find("/startup_objects/date_holder"), nullptr);

    click("/startup/dialog/card/accept");
    // The same value 2 is what the next test stores beforehand to get past the dialog.
    EXPECT_EQ(store.get_int("consent_taken_or_not"), 2);
    EXPECT_FALSE(shown("/startup/dialog"));
    EXPECT_TRUE(shown("/startup/loading_panel"));
}

TEST_F(MenusTest, LaterStartsRunTheBarForTheStoredFactorThenShowTheMenu) {
    // (stored factor, frames the bar runs at 60 per second)
    // A damaged value (not a number, endless) does not keep the player there.
    const std::pair<float, int> cases[] = {{6.0f, 360},
                                           {2.5f, 150},
                                           {0.0f, 1},
                                           {std::numeric_limits<float>::quiet_NaN(), 1},
                                           {std::numeric_limits<float>::infinity(), 1}};
    // All rounds share one engine: each ends in main_menu, and the next loads startup again with a
    // new factor.
    for (auto [factor, frames] : cases) {
        store.set_int("consent_taken_or_not", 2);
        store.set_int("total_coins", 0);  // a returning player's zero stays
        // Stored before the load, since this start's bar has to run with it.
        store.set_float("fake_loading_time_factor", factor);
        load("startup");
        EXPECT_FALSE(shown("/startup/dialog")) << factor;
        EXPECT_TRUE(shown("/startup/loading_panel")) << factor;
        int ran = 0;
        // The cap of 1000 frames, well above the longest expected run of 360, ends the loop if the
        // bar never finishes.
        while (eng->active_scene() == "startup" && ran < 1000) {
            eng->step_frame();
            ++ran;
        }
        EXPECT_EQ(eng->active_scene(), "main_menu") << factor;
        // The expected count is the factor times 60, so 2.5 gives 150. The margin of 2 allows for
        // the frame that load() has already stepped and for rounding at the end of the bar, so 148
        // to 152 pass.
        EXPECT_NEAR(ran, frames, 2) << factor;
        EXPECT_EQ(store.get_int("total_coins"), 0) << factor;
    }
}

TEST_F(MenusTest, DebugBuildOpensTheGatesAndStartsRich) {
    game::app_info.debug_build = true;
    // debug_build has to be set by now, because the start-up scene acts on it while it loads and
    // runs its first frame.
    load("startup");
    EXPECT_EQ(store.get_int("total_coins"), 999999);
    EXPECT_TRUE(game::main_menu_1::ignore_country);
    EXPECT_TRUE(game::banner_gate_open());
    store.set_string("which_country", "Pakistan");
    // This country closes the gate when the override is off, as the next test shows. An open gate
    // here therefore proves that ignore_country wins over the stored country.
    EXPECT_TRUE(game::country_gate_open(&store));
}

// Three starts in a row: an empty store, an emptied store with the restricted country, and one
// with the flag set that asks for the level list. Each load builds the menu anew, so only the
// store and the globals carry over.
TEST_F(MenusTest, TheMenuOpensOnTheLanguagesOnlyOnAFirstStartWhereTheCountryGateIsOpen) {
    // First start, open country: the languages, and language 1 stored before the choice.
    load("main_menu");
    EXPECT_TRUE(shown("/menu/languages"));
    EXPECT_FALSE(shown("/menu/main_panel"));
    EXPECT_EQ(store.get_int("language_selected"), 1);
    EXPECT_EQ(store.get_int("levels_unlocked"), 1);
    EXPECT_TRUE(shown("/env"));
    click("/menu/languages/card/language_4");
    EXPECT_EQ(store.get_int("language_selected"), 4);
    EXPECT_TRUE(shown("/menu/main_panel"));
    EXPECT_EQ(text("/menu/languages/card/language_4"),
              "\u0420\u0443\u0441\u0441\u043a\u0438\u0439");

    // The restricted country with the override off: no panel, no key.
    store = engine::store::SettingsStore::in_memory();
    // The store was replaced in place, so language 4 from the first part is gone and the menu
    // again sees a first start. Only the country differs.
    store.set_string("which_country", "Pakistan");
    load("main_menu");
    EXPECT_FALSE(shown("/menu/languages"));
    EXPECT_TRUE(shown("/menu/main_panel"));
    // Asks for the key itself, since a value read back could not tell a key that was never written
    // from one that holds the default.
    EXPECT_FALSE(store.has_key("language_selected"));

    // "Next level" asked for the level list: shown once, then the flag is spent.
    game::play_state.make_weapon_selection = true;
    load("main_menu");
    EXPECT_TRUE(shown("/menu/levels"));
    EXPECT_FALSE(shown("/menu/main_panel"));
    EXPECT_FALSE(game::play_state.make_weapon_selection);
    // The flag was cleared by the load before, so this one opens without the list. If the flag
    // stayed set, each return to the menu would land on the levels.
    load("main_menu");
    EXPECT_FALSE(shown("/menu/levels"));
}

TEST_F(MenusTest, LevelAndMissionButtonsFollowTheLevelsUnlocked) {
    // (levels unlocked, open level buttons, open missions)
    const int cases[][3] = {{1, 1, 1}, {7, 7, 1}, {30, 30, 2}};
    // Levels count from 1 and missions from 0. With 30 levels unlocked, missions 0 and 1 are open
    // and mission 2 stays locked.
    for (auto [unlocked, open, missions] : cases) {
        load_menu(unlocked);
        click("/menu/main_panel/play");
        for (int n = 1; n <= 30; ++n) {
            const std::string at = kLevels + std::to_string(n);
            // Both children are checked for each button, so one that shows both states, or
            // neither, fails. With 7 unlocked, levels 1 to 7 show "unlocked" and 8 to 30 show
            // "locked".
            EXPECT_EQ(shown(at + "/unlocked"), n <= open) << unlocked << " level " << n;
            EXPECT_EQ(shown(at + "/locked"), n > open) << unlocked << " level " << n;
        }
        for (int m = 0; m < 3; ++m) {
            const std::string at = "/menu/levels/missions/mission_" + std::to_string(m);
            EXPECT_EQ(shown(at + "/unlocked"), m < missions) << unlocked << " mission " << m;
            EXPECT_EQ(shown(at + "/locked"), m >= missions) << unlocked << " mission " << m;
        }
    }
}

TEST_F(MenusTest, MusicAndSoundSwitches) {
    load_menu();
    click("/menu/main_panel/settings");
    // The switches' state texts are read only after the panel has been open for a frame.
    steps(1);
    const std::string music = "/menu/settings/card/music";
    EXPECT_EQ(text(music + "/state"), "YES");
    click(music);
    // The stored word is the opposite of the label: "yes" under "Music" means muted, so the switch
    // then reads "NO" and music_mute is true. "Sound" and "Audio" are stored the same way round.
    EXPECT_EQ(store.get_string("Music"), "yes");
    EXPECT_TRUE(game::play_state.music_mute);
    EXPECT_EQ(eng->find(music)->get_component<engine::ui::Image>()->texture,
              "icon_circle");  // image_2
    EXPECT_EQ(text(music + "/state"), "NO");
    click(music);
    EXPECT_EQ(store.get_string("Music"), "no");
    EXPECT_EQ(text(music + "/state"), "YES");

    // The all-sound buttons write "Sound" but not "Audio": the effects switch does not follow.
    const std::string effects = "/menu/settings/card/effects";
    click("/menu/settings/card/sound_off");
    EXPECT_EQ(store.get_string("Sound"), "yes");
    EXPECT_FALSE(store.has_key("Audio"));
    EXPECT_TRUE(game::play_state.sound_mute);
    EXPECT_EQ(text(effects + "/state"), "YES");
    click("/menu/settings/card/sound_on");
    EXPECT_EQ(store.get_string("Sound"), "no");
    EXPECT_FALSE(store.has_key("Audio"));
    click(effects);
    EXPECT_EQ(store.get_string("Audio"), "yes");
    EXPECT_EQ(text(effects + "/state"), "NO");

    // Shown again later, each switch starts from its own setting.
    store.set_string("Music", "yes");
    // The clicks above left Music at "no" and Audio at "yes". Both are now turned round, so a
    // switch that kept its old state or read the other's key would show the wrong word.
    store.set_string("Audio", "no");
    load_menu();
    click("/menu/main_panel/settings");
    steps(1);
    EXPECT_EQ(text(music + "/state"), "NO");
    EXPECT_EQ(text(effects + "/state"), "YES");
}

// The store holds twice the slider's value, and never less than 0.1. The slider at 1.0 stores 2.0.
// At 0.0 the product 0 is raised to 0.1, and the slider itself is moved back to half of that,
// 0.05.
TEST_F(MenusTest, SensitivitySliderStoresTwiceItsValueWithinBounds) {
    store.set_float("sen_value", 0.5f);
    load_menu();
    click("/menu/main_panel/settings");
    steps(1);
    auto* slider =
        eng->find("/menu/settings/card/sensitivity")->get_component<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(slider->value, 0.25f);  // the stored 0.5, halved
    slider->set_value(1.0f);
    EXPECT_FLOAT_EQ(store.get_float("sen_value"), 2.0f);
    // The play state follows in the same call, with no frame in between, so the new sensitivity
    // holds at once.
    EXPECT_FLOAT_EQ(game::play_state.look_sensitivity, 2.0f);
    slider->set_value(0.0f);
    EXPECT_FLOAT_EQ(store.get_float("sen_value"), 0.1f);
    EXPECT_FLOAT_EQ(slider->value, 0.05f);
    EXPECT_FLOAT_EQ(game::play_state.look_sensitivity, 0.1f);
}

TEST_F(MenusTest, TheListScrollsToTheNewestLevelThenKeepsWithinItsEnds) {
    // One level in the middle of the list and the last one, where the end of the list also comes
    // into play.
    for (int newest : {7, 30}) {
        load_menu(newest);
        click("/menu/main_panel/play");
        auto* scroll = eng->find("/menu/levels/list")->get_component<game::levelSelection_Scroll>();
        int frames = 0;
        // start_scroll stays set while the list is on its way. The cap of 3600 frames, one minute,
        // ends the wait if it never arrives.
        while (scroll->start_scroll && frames < 60 * 60) {
            eng->step_frame();
            ++frames;
        }
        EXPECT_FALSE(scroll->start_scroll) << newest;
        // The newest level's button is over the centre marker (its box touches it).
        const float at = scroll->list_x() + 180.0f * float(newest - 1);
        // Buttons stand 180 apart, so level n lies at list_x + 180 * (n - 1). For level 7 that
        // means a list_x near -1080. The limit of 105 is less than one spacing: a list that
        // stopped centred on level 6 would leave level 7 at 180 and fail.
        EXPECT_LT(std::abs(at), 75.0f + 10.0f + 20.0f) << newest;
        const float held = scroll->list_x();
        steps(120);
        EXPECT_NEAR(scroll->list_x(), held, 0.5f) << newest;  // within the ends nothing moves it
    }
    // Dragged past the first button, it springs back.
    auto* scroll = eng->find("/menu/levels/list")->get_component<game::levelSelection_Scroll>();
    eng->find("/menu/levels/list/content")->transform().set_local_position({400.0f, 0.0f, 0.0f});
    // At list_x 0 the first button is on the centre, so 400 is more than two buttons too far to
    // the right. Two seconds must be enough to bring the list back.
    steps(120);
    EXPECT_LT(scroll->list_x(), 5.0f);
    // Hidden, every level gets its box back.
    click("/menu/levels/back");
    // No frame is stepped after the click, so the boxes have to be back as soon as the list is
    // hidden.
    for (int n = 1; n <= 30; ++n)
        EXPECT_NE(eng->find(kLevels + std::to_string(n))->get_component<game::scroll_box>(),
                  nullptr)
            << n;
}

TEST_F(MenusTest, EscapeOrExitOpensTheExitPromptAndItsAnswersWork) {
    load_menu();
    auto* keys = eng->find("/menu")->get_component<game::menu_keys>();
    EXPECT_FALSE(shown("/menu/exit_prompt"));
    // Escape works as a toggle here: the first press opens the prompt and the second closes it. As
    // with click(), no frame is needed for either.
    keys->escape_pressed();
    EXPECT_TRUE(shown("/menu/exit_prompt"));
    keys->escape_pressed();
    EXPECT_FALSE(shown("/menu/exit_prompt"));
    // A click on the card does nothing; beside it, the prompt closes (as NO does).
    click("/menu/main_panel/exit");
    // The card carries a button of its own, apart from the one on the prompt behind it. click()
    // needs one on both objects.
    click("/menu/exit_prompt/card");
    EXPECT_TRUE(shown("/menu/exit_prompt"));
    click("/menu/exit_prompt");
    EXPECT_FALSE(shown("/menu/exit_prompt"));
    click("/menu/main_panel/exit");
    click("/menu/exit_prompt/card/no");
    EXPECT_FALSE(shown("/menu/exit_prompt"));
    keys->escape_pressed();
    click("/menu/exit_prompt/card/yes");
    // YES only raises a request to quit. The engine is still alive, so the test can read it.
    EXPECT_TRUE(eng->quit_requested());
}

// The states that game code writes follow the chosen language too (Russian here:
// the tables' YES, NO, ON and OFF).
TEST_F(MenusTest, SwitchStatesReadInTheChosenLanguage) {
    load_menu();
    // load_menu() stores language 1, so the choice of 4 has to follow it. It comes before the
    // panel opens, and the states written at that moment must already use it.
    store.set_int("language_selected", 4);
    click("/menu/main_panel/settings");
    steps(1);
    const std::string c = "/menu/settings/card/";
    EXPECT_EQ(text(c + "music/state"), "ДА");         // ДА
    EXPECT_EQ(text(c + "fullscreen"), "ВЫКЛ");  // ВЫКЛ
    click(c + "music");
    EXPECT_EQ(text(c + "music/state"), "НЕТ");   // НЕТ
    click(c + "fullscreen");
    EXPECT_EQ(text(c + "fullscreen"), "ВКЛ");        // ВКЛ
}

TEST_F(MenusTest, DesktopSettingsApplyAtOnceAndPersist) {
    load_menu();
    click("/menu/main_panel/settings");
    steps(1);
    const std::string c = "/menu/settings/card/";
    EXPECT_EQ(text(c + "fullscreen"), "OFF");
    click(c + "fullscreen");
    EXPECT_EQ(store.get_string("desktop_fullscreen"), "yes");
    // The display was asked within the click. The value 1 cannot be left over from the start,
    // which was -1.
    EXPECT_EQ(display.fullscreen, 1);
    EXPECT_EQ(text(c + "fullscreen"), "ON");
    click(c + "window");
    EXPECT_EQ(store.get_string("desktop_window_size"), "1600x900");
    click(c + "captions");
    // Captions store "no" for off, unlike "Music" and "Sound", where "yes" is the silent state.
    EXPECT_EQ(store.get_string("Captions"), "no");
    // However large one step is, the fourth click must leave the offset at 10 and not beyond it.
    for (int i = 0; i < 4; ++i) click(c + "fov_up");
    EXPECT_FLOAT_EQ(store.get_float("desktop_fov_offset"), 10.0f);  // at most +10
    EXPECT_EQ(text(c + "fov"), "+10");
    eng->find(c + "volume")->get_component<engine::ui::Slider>()->set_value(0.4f);
    EXPECT_FLOAT_EQ(store.get_float("desktop_master_volume"), 0.4f);
    // One set_value call reaches both the store and the display, so the volume is heard at once
    // and is kept for the next start.
    EXPECT_FLOAT_EQ(display.volume, 0.4f);
    // Shown again later, the panel reads what was stored.
    load_menu();
    // load_menu() writes only the unlocked levels and the language. Whatever the rebuilt panel
    // shows for the other settings comes from the keys stored by the clicks above.
    click("/menu/main_panel/settings");
    steps(1);
    EXPECT_EQ(text(c + "fullscreen"), "ON");
    EXPECT_EQ(text(c + "window"), "1600x900");
    EXPECT_EQ(text(c + "captions"), "OFF");
    EXPECT_FLOAT_EQ(eng->find(c + "volume")->get_component<engine::ui::Slider>()->value, 0.4f);
}

TEST_F(MenusTest, TheProgramStartsInTheStartUpSceneUnlessALevelIsNamed) {
    app::Options plain;
    ASSERT_TRUE(app::load_first_scene(*eng, plain));
    EXPECT_EQ(eng->active_scene(), "startup");
    app::Options level;
    level.level = 4;
    ASSERT_TRUE(app::load_first_scene(*eng, level));
    // The scene's name is not the level's number: level 4 is played in scene "1", and
    // play_state.level_no says which level it is.
    EXPECT_EQ(eng->active_scene(), "1");
    EXPECT_EQ(game::play_state.level_no, 4);
}

// Needs no engine, so it does without the fixture: parse_options works on the arguments alone.
TEST(MenusOptions, PlatformAndDebug) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string platform;
    };
    const Case cases[] = {
        {{}, true, "desktop"},
        {{"--platform", "android"}, true, "android"},
        {{"--platform", "ios"}, true, "ios"},
        {{"--platform", "desktop"}, true, "desktop"},
        {{"--platform", "windows"}, false, ""},
        {{"--platform"}, false, ""},
    };
    // Options and error are new in each round, so one refused argument list cannot colour the
    // next.
    for (const Case& c : cases) {
        app::Options o;
        std::string error;
        EXPECT_EQ(app::parse_options(c.args, o, error), c.ok)
            << (c.args.empty() ? "" : c.args.back());
        // On a refusal the platform field is not looked at. What counts is that the message names
        // the option at fault, for an unknown value as well as for a missing one.
        if (c.ok)
            EXPECT_EQ(o.platform, c.platform);
        else
            EXPECT_NE(error.find("--platform"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);  // one line
        EXPECT_FALSE(o.debug);
    }
    app::Options o;
    std::string error;
    ASSERT_TRUE(app::parse_options({"--debug", "--level", "3"}, o, error));
    EXPECT_TRUE(o.debug);
}

TEST_F(MenusTest, DebugSwitchesOfTheStartUpComponent) {
    // (doNotIncreaseCoins, doNotAlterDateChecker, coins, date gates open)
    const std::tuple<bool, bool, int, bool> cases[] = {
        {false, false, 999999, true}, {true, false, 20, true}, {false, true, 999999, false}};
    game::app_info.debug_build = true;
    // A day after the test release year (2010) and before the shipped one (2016).
    game::release_date_gate::today = [] { return game::UtcDate{1, 1, 2015}; };
    // With the date fixed in 2015, the gates tell which release year is in use: 2010 has passed
    // and opens them, 2016 is still to come and keeps them shut.
    for (auto [fewer_coins, keep_dates, coins, open] : cases) {
        // These two flags are statics and survive a scene load. Left set by the first case, they
        // would open the gates in the third, which expects them closed.
        game::read_date::dev_release = game::read_date_starter::dev_release = false;
        // An empty store makes each round a first start, so the coins checked below are the ones
        // this round wrote.
        store = engine::store::SettingsStore::in_memory();
        game::reset_play_state();
        // The scene is put together as text because the two switches are fields of the component.
        // They are pasted in as the JSON words true and false, and date_checker finds the dates
        // object by its path.
        const std::string scene =
            std::string(R"({"objects":[{"name":"holder","children":[{"name":"dates",
           "components":[{"type":"read_date"},{"type":"read_date_starter"}]}]},
          {"name":"start","components":[{"type":"preloadingscene","date_checker":"/holder/dates",
           "doNotIncreaseCoins":)") +
            (fewer_coins ? "true" : "false") + R"(,"doNotAlterDateChecker":)" +
            (keep_dates ? "true" : "false") + "}]}]}";
        ASSERT_TRUE(eng->load_scene_from_text("startup", scene));
        eng->step_frame();
        EXPECT_EQ(store.get_int("total_coins"), coins);
        EXPECT_EQ(game::banner_gate_open(), open);
        // Expected in all three cases: neither switch has a say over the country override.
        EXPECT_TRUE(game::main_menu_1::ignore_country);
    }
    // A release build: 10 coins, the gates as they were, the country gate kept.
    game::app_info.debug_build = false;
    store = engine::store::SettingsStore::in_memory();
    game::reset_play_state();
    game::read_date::dev_release = game::read_date_starter::dev_release = false;
    load("startup");
    EXPECT_EQ(store.get_int("total_coins"), 10);
    EXPECT_FALSE(game::banner_gate_open());
    // The last round of the loop left this true, so a release start must not simply inherit it.
    EXPECT_FALSE(game::main_menu_1::ignore_country);
    // The fixture does not touch this hook, so the test clears it itself. Otherwise later tests
    // would go on living in 2015.
    game::release_date_gate::today = nullptr;
}

TEST_F(MenusTest, AttractModeStartsTheNextLevelAfterTheResults) {
    ASSERT_TRUE(game::start_level(*eng, 30));
    steps(2);
    // The end of the level is set by hand, so the loop has something to count from without the
    // level being played out.
    game::play_state.mode = game::mode_over;
    app::AttractLoop loop;
    loop.after_frame(*eng, 2.0f);
    loop.after_frame(*eng, 1.9f);
    EXPECT_EQ(game::play_state.level_no, 30);  // the results still show
    // The loop adds up the time it is given: 2.0 + 1.9 = 3.9 seconds still shows the results, and
    // 4.1 moves on. The wait therefore lies between those two sums.
    loop.after_frame(*eng, 0.2f);
    EXPECT_EQ(game::play_state.level_no, 1);  // after the last, the first
    EXPECT_EQ(eng->active_scene(), "1");
    EXPECT_NE(eng->find("demo_player"), nullptr);
    steps(1);
    // The mode set by hand above must not carry over into the level just started.
    EXPECT_NE(game::play_state.mode, game::mode_over);
}
