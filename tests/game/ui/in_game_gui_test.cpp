// The in-level interface: health, kills and stock on the HUD, the level end
// with its reward and unlocking, doubling and share bonuses, the prompts over
// a run, pause and resume, and the buttons that leave the level.
#include "ui_fixture.h"

using game::GameManager;
using game::InGameGUI;
using uitest::Recorder;

namespace {
// A share sheet whose shares happen, unless it is told that they fail.
class ShareSheet : public game::SharingService {
public:
    // When false, share_game still counts the try but reports failure, as if the player's share
    // did not go through.
    bool works = true;
    // Counts tries, the failed ones included, so a test can tell a share that failed from one that
    // was not asked for.
    int shares = 0;
    bool share_game(engine::Engine&) override {
        ++shares;
        return works;
    }
};

// Puts the test's own share sheet in place of the real sharing, so a test decides whether a share
// succeeds. Most tests here store their values, load the level, set the kill counts and end the
// level, then check the panels, the store and the messages taken down by the recorders.
class InGameGUITest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        game::install_sharing(&sheet);
    }
    void TearDown() override {
        // Only a pointer to the sheet was handed over. It is withdrawn before the fixture is torn
        // down, so nothing can call a sheet that no longer exists.
        game::install_sharing(nullptr);
        UiTest::TearDown();
    }
    ShareSheet sheet;
};
}  // namespace

TEST_F(InGameGUITest, FirstFrameShowsFullHealthAndKillsAndSetsUp) {
    // These are static values which the interface reads while it sets up, so they have to be
    // written before the level loads.
    GameManager::soldier_killed = 4;
    GameManager::level_no = 7;
    game::enemy_spawner::max_rockets = 6;
    load_level();
    EXPECT_EQ(text("/ingamegui/hud/health"), "100");
    EXPECT_EQ(text("/ingamegui/hud/kills"), "4");
    EXPECT_EQ(text("/ingamegui/win/kills"), "4");
    EXPECT_EQ(gui()->level_no, 7);
    EXPECT_EQ(gui()->total_level_rockets, 6);
    EXPECT_TRUE(gui()->player);
    EXPECT_TRUE(gui()->store_controller);
    EXPECT_TRUE(gui()->ads_obj);
    EXPECT_FALSE(InGameGUI::can_fire);
    // Reading the number cannot tell a stored 0 from a missing key, so the key is looked up first.
    EXPECT_TRUE(store.has_key("video_watched"));
    EXPECT_EQ(store.get_int("video_watched"), 0);
}

TEST_F(InGameGUITest, HealthDisplayIsClamped) {
    load_level();
    struct Case {
        // The message carries the whole damage so far, not an addition: 99 after 30 must show 1,
        // where adding them up would give 129 and show 0.
        int damage;
        const char* shown;
    } cases[] = {{0, "100"}, {30, "70"}, {99, "1"}, {100, "0"}, {250, "0"}};
    for (const Case& c : cases) {
        obj("/ingamegui")->send_message("health_changes", engine::Value(c.damage));
        EXPECT_EQ(text("/ingamegui/hud/health"), c.shown) << c.damage;
    }
}

TEST_F(InGameGUITest, StockAndRocketCountsShowOnTheHud) {
    load_level();
    using engine::Value;
    // The list's order is air strikes, medic packs, shields.
    obj("/ingamegui")->send_message("set_items_gui_values", Value(Value::List{Value(3), Value(0), Value(2)}));
    EXPECT_EQ(text("/ingamegui/hud/air"), "3");
    EXPECT_EQ(text("/ingamegui/hud/medic"), "0");
    EXPECT_EQ(gui()->total_shields, 2);
    obj("/ingamegui")->send_message("update_rocket_count_left", Value(5));
    EXPECT_EQ(text("/ingamegui/hud/rockets"), "5");
    // A refresh reloads the stock from the store through the store controller.
    store.set_int("air_strike_count", 4);
    store.set_int("medic_pack_count", 6);
    // The numbers sent by message above are replaced by the stored 4 and 6, so the store has the
    // last word after a refresh.
    obj("/ingamegui")->send_message("refresh_values");
    EXPECT_EQ(text("/ingamegui/hud/air"), "4");
    EXPECT_EQ(text("/ingamegui/hud/medic"), "6");
}

TEST_F(InGameGUITest, CanFireOnlyAfterThreeTenthsOfGameTime) {
    load_level();
    gui()->permit_to_fire();
    steps(17);  // 0.283 s
    EXPECT_FALSE(InGameGUI::can_fire);
    // 19 frames make 0.317 s, just past the delay of 0.3 s.
    steps(2);
    EXPECT_TRUE(InGameGUI::can_fire);
}

TEST_F(InGameGUITest, RewardStaysWithinItsRangeAndIsStoredOnVictory) {
    std::vector<int> seen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        // A fresh start with its own seed for each round, so the random part of the reward
        // differs. The seeds are fixed, so a failure repeats on the next run.
        boot(seed);
        store.set_int("total_coins", 10);
        store.set_int("levels_unlocked", 5);
        GameManager::level_no = 2;
        load_level();
        // The counts are set after the load and still decide the reward, because it is worked out
        // only when the level ends.
        GameManager::soldier_killed = 10;
        GameManager::humvee_destroyed = 2;
        GameManager::heli_destroyed = 1;
        GameManager::drone_destroyed = 3;  // drones earn nothing
        end_level(true);
        int coins = gui()->total_coins;
        EXPECT_GE(coins, 50);
        EXPECT_LE(coins, 70);
        // The ten soldiers share one draw. A draw for each of them would also give sums in
        // between, such as 57.
        EXPECT_EQ(coins % 10, 0);
        EXPECT_EQ(store.get_int("total_coins"), 10 + coins);
        EXPECT_EQ(text("/ingamegui/win/coins"), std::to_string(coins));
        seen.push_back(coins);
    }
    // Staying within the range is not enough: 50, 60 and 70 must all turn up in the thirty rounds,
    // so neither end of the range is cut off.
    for (int v : {50, 60, 70}) EXPECT_NE(std::find(seen.begin(), seen.end(), v), seen.end()) << v;
}

TEST_F(InGameGUITest, VictoryShowsTheSuccessPanelAndUnlocksTheNextLevel) {
    store.set_int("levels_unlocked", 3);
    store.set_int("total_coins", 0);
    GameManager::level_no = 3;
    load_level();
    // A humvee is worth a fixed 5 coins, so with no soldiers killed the reward has no random part
    // and the stored sum can be checked exactly.
    GameManager::humvee_destroyed = 1;
    end_level(true);
    EXPECT_EQ(store.get_int("levels_unlocked"), 4);
    EXPECT_EQ(store.get_int("total_coins"), 5);
    EXPECT_TRUE(shown("/ingamegui/win"));
    EXPECT_FALSE(shown("/ingamegui/fail"));
    EXPECT_FALSE(shown("/ingamegui/hud"));
    EXPECT_FALSE(shown("/ingamegui/scratch"));
    EXPECT_EQ(rec("/camera")->count("play_mission_accomplish_sound"), 1);
    EXPECT_EQ(rec("/ads")->count("start_ad"), 1);
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_over);
}

TEST_F(InGameGUITest, FailureStoresNothing) {
    store.set_int("levels_unlocked", 3);
    store.set_int("total_coins", 40);
    GameManager::level_no = 3;
    load_level();
    GameManager::soldier_killed = 8;
    end_level(false);
    EXPECT_GT(gui()->total_coins, 0);  // computed, not paid
    EXPECT_EQ(store.get_int("total_coins"), 40);
    EXPECT_EQ(store.get_int("levels_unlocked"), 3);
    EXPECT_TRUE(shown("/ingamegui/fail"));
    EXPECT_FALSE(shown("/ingamegui/win"));
    EXPECT_EQ(rec("/camera")->count("play_mission_accomplish_sound"), 0);
    EXPECT_EQ(rec("/ads")->count("start_ad"), 1);
}

TEST_F(InGameGUITest, UnlockingRaisesTheKeyByExactlyOne) {
    struct Case {
        // Winning level 12 with 4 unlocked gives 5 and not 13: the key goes up by one and does not
        // jump to the level that was played.
        int level, unlocked, expect;
    } cases[] = {{5, 5, 6}, {12, 4, 5}, {2, 6, 6}};  // replaying an older level unlocks nothing
    for (const Case& c : cases) {
        boot();
        store.set_int("levels_unlocked", c.unlocked);
        GameManager::level_no = c.level;
        load_level();
        end_level(true);
        EXPECT_EQ(store.get_int("levels_unlocked"), c.expect) << c.level << "/" << c.unlocked;
    }
}

TEST_F(InGameGUITest, LevelNineAirStrikeBonusIsGivenOnce) {
    store.set_int("levels_unlocked", 9);
    store.set_int("air_strike_count", 1);
    GameManager::level_no = 9;
    load_level();
    end_level(true);
    // One strike in stock and three as the bonus.
    EXPECT_EQ(store.get_int("air_strike_count"), 4);
    EXPECT_EQ(store.get_int("levels_unlocked"), 10);

    // The store keeps its values over boot(), so ten levels are now unlocked and this win is a
    // replay. It must bring neither the strikes nor another level.
    boot();  // win level 9 again later
    GameManager::level_no = 9;
    load_level();
    end_level(true);
    EXPECT_EQ(store.get_int("air_strike_count"), 4);
    EXPECT_EQ(store.get_int("levels_unlocked"), 10);
}

TEST_F(InGameGUITest, SecondLevelEndOnlyRepeatsTheBannerRequest) {
    store.set_int("total_coins", 0);
    load_level();
    GameManager::heli_destroyed = 2;
    end_level(true);
    int stored = store.get_int("total_coins");
    // A loss reported after the win. The first result must stand, so game_status stays true and
    // the stored coins do not change.
    obj("/ingamegui")->send_message("game_is_ended", engine::Value(false));
    // 70 frames are 1.17 s, long enough for anything the second end might have put off by a second
    // to show up.
    steps(70);
    EXPECT_EQ(store.get_int("total_coins"), stored);
    EXPECT_TRUE(gui()->game_status);
    EXPECT_EQ(rec("/ads")->count("show_banner"), 2);
    EXPECT_EQ(rec("/ads")->count("start_ad"), 1);
}

TEST_F(InGameGUITest, ModeKeepsItsValueForOneSecondAfterTheEnd) {
    load_level();
    // Sent by hand because the mode is already over by the time end_level returns.
    obj("/ingamegui")->send_message("game_is_ended", engine::Value(true));
    // 55 frames are 0.92 s and the ten more make 1.08 s, so the change is pinned to the second
    // between them.
    steps(55);
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_running);
    steps(10);
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_over);
}

TEST_F(InGameGUITest, DoublingTwiceStoresAndShowsEachTime) {
    store.set_int("total_coins", 0);
    load_level();
    GameManager::humvee_destroyed = 10;  // exactly 50 coins
    end_level(true);
    // The sums below are built on this 50, so the test stops here if it is wrong.
    ASSERT_EQ(gui()->total_coins, 50);
    gui()->reward_video_add_coins();
    EXPECT_EQ(store.get_int("total_coins"), 100);
    EXPECT_EQ(text("/ingamegui/win/coins"), "100");
    EXPECT_EQ(text("/ingamegui/doubled/amount"), "100");
    EXPECT_TRUE(shown("/ingamegui/doubled"));
    obj("/ingamegui")->send_message("ok_pressed_doubled");
    EXPECT_FALSE(shown("/ingamegui/doubled"));
    // The second doubling starts from the 100 now on the panel and adds another 100, so the store
    // ends at 200 and not at 150.
    gui()->reward_video_add_coins();
    EXPECT_EQ(store.get_int("total_coins"), 200);
    EXPECT_EQ(text("/ingamegui/win/coins"), "200");
}

TEST_F(InGameGUITest, ShareBonusOnBothResultsPanels) {
    for (bool victory : {true, false}) {
        boot();
        store.set_int("total_coins", 0);
        // Rating counts as done, so the rate prompt stays out of the way of the share prompt.
        store.set_int("rate_us_propmt", 1);
        load_level();
        GameManager::humvee_destroyed = 2;  // 10 coins
        end_level(victory);
        // 10 after the victory and 0 after the failure, which pays nothing. Measuring from here
        // lets one check serve both.
        int before = store.get_int("total_coins");
        // The prompt comes up only at some level ends, so it is shown by hand here.
        obj("/ingamegui/share")->set_active(true);
        obj("/ingamegui/share")->send_message("share_us_ingame_pressed");
        EXPECT_EQ(store.get_int("total_coins"), before + 100) << victory;
        // The panel's sum is 10 + 100 after a failure too, although the 10 never reached the
        // store.
        EXPECT_EQ(gui()->total_coins, 110);
        EXPECT_EQ(text("/ingamegui/win/coins"), "110");
        EXPECT_EQ(store.get_int("share_us_propmt"), 1);
        EXPECT_TRUE(shown("/ingamegui/share_added"));
        EXPECT_FALSE(shown("/ingamegui/share"));
    }
}

TEST_F(InGameGUITest, HudShareButtonGivesTheBonusAndShowsTheConfirmation) {
    store.set_int("total_coins", 7);
    load_level();
    // Nothing was destroyed, so the victory itself pays 0 and the stored 7 is unchanged until the
    // share.
    end_level(true);
    gui()->share_game();
    EXPECT_EQ(store.get_int("total_coins"), 107);
    EXPECT_EQ(store.get_int("share_us_propmt"), 1);
    EXPECT_TRUE(shown("/ingamegui/share_added"));
    gui()->ok_pressed_share_added_coins();
    EXPECT_FALSE(shown("/ingamegui/share_added"));
    // This button shares without the bonus path, so the store stays at 107.
    gui()->simple_share();  // no bonus
    EXPECT_EQ(store.get_int("total_coins"), 107);
}

TEST_F(InGameGUITest, ShareBonusIsPaidOncePerLevelEndWhicheverButtonIsPressed) {
    // The results panel's button twice, and the prompt after it: 100 coins in all.
    store.set_int("total_coins", 7);
    load_level();
    end_level(true);
    // Taken before any share, because the bonus is added to total_coins as well.
    const int reward = gui()->total_coins;
    gui()->share_game();
    gui()->ok_pressed_share_added_coins();
    gui()->share_game();
    EXPECT_FALSE(shown("/ingamegui/share_added"));  // no thanks for a bonus not paid
    // The prompt is a second way to the same bonus. It must close when pressed, but neither pay
    // nor thank again.
    obj("/ingamegui/share")->set_active(true);
    obj("/ingamegui/share")->send_message("share_us_ingame_pressed");
    EXPECT_FALSE(shown("/ingamegui/share_added"));
    EXPECT_FALSE(shown("/ingamegui/share"));
    // The message that adds the coins is also sent directly, so the once-only rule has to sit
    // where the bonus is paid and not just in the buttons.
    obj("/ingamegui")->send_message("share_add_coins");
    EXPECT_EQ(store.get_int("total_coins"), 7 + reward + 100);
    EXPECT_EQ(gui()->total_coins, reward + 100);
    EXPECT_EQ(text("/ingamegui/win/coins"), std::to_string(reward + 100));
}

TEST_F(InGameGUITest, AShareThatFailsPaysNothingAndThePromptComesAgain) {
    store.set_int("total_coins", 7);
    store.set_int("rate_us_propmt", 1);
    load_level();
    end_level(false);
    const int reward = gui()->total_coins;
    // Both buttons are tried while sharing fails, and a failed try must not use up the bonus,
    // since the later one still has to pay it.
    sheet.works = false;
    gui()->share_game();
    obj("/ingamegui/share")->set_active(true);
    obj("/ingamegui/share")->send_message("share_us_ingame_pressed");
    // Both presses did reach the sheet, so the unpaid bonus comes from the failed share and not
    // from a button that did nothing.
    EXPECT_EQ(sheet.shares, 2);
    EXPECT_EQ(store.get_int("total_coins"), 7);
    EXPECT_EQ(gui()->total_coins, reward);
    EXPECT_FALSE(store.has_key("share_us_propmt"));  // not shared: the prompt is offered again
    EXPECT_FALSE(shown("/ingamegui/share_added"));
    EXPECT_FALSE(shown("/ingamegui/share"));
    // Tried again, the share happens: the bonus, once.
    sheet.works = true;
    gui()->share_game();
    // 7 + 100: the reward of the lost level is shown on the panel but was never stored.
    EXPECT_EQ(store.get_int("total_coins"), 107);
    EXPECT_EQ(gui()->total_coins, reward + 100);
    EXPECT_EQ(store.get_int("share_us_propmt"), 1);
    EXPECT_TRUE(shown("/ingamegui/share_added"));
}

TEST_F(InGameGUITest, WithoutAnItemShopTheButtonsLeaveThePanelsAsTheyAre) {
    std::string scene = uitest::kLevelScene;
    // Takes the shop's entry out of the scene text. If the entry were no longer found, replace
    // would throw, so the test cannot go on with the shop still linked.
    scene.replace(scene.find("\"store_panel\":\"/shop\","), std::string("\"store_panel\":\"/shop\",").size(), "");
    ASSERT_TRUE(load(scene));
    steps(1);
    // With no stock the two buttons would open the item shop. There is none here, so the HUD must
    // not be hidden with nothing to take its place.
    gui()->set_items_gui_values(0, 0, 0);
    gui()->air_strike_pressed();
    gui()->medi_kit_pressed();
    EXPECT_TRUE(shown("/ingamegui/hud"));
    end_level(false);
    gui()->buy_button_pressed();
    EXPECT_TRUE(shown("/ingamegui/fail"));
}

TEST_F(InGameGUITest, PromptsAcrossTheLevelEndsOfOneRun) {
    // Not rated yet: every level end offers the rate prompt.
    load_level();
    end_level(false);
    EXPECT_TRUE(shown("/ingamegui/rate"));
    EXPECT_FALSE(shown("/ingamegui/share"));
    obj("/ingamegui/rate")->send_message("rate_us_ingame_pressed");
    EXPECT_EQ(store.get_int("rate_us_propmt"), 1);
    EXPECT_FALSE(shown("/ingamegui/rate"));

    // Rated, not shared: the share prompt at every second level end of the run
    // (the run's second, fourth ... end; the rate prompt above was the first).
    std::vector<bool> share_shown;
    // These are level ends 2 to 5 of the run, so the even ones, the first and third times round,
    // show the share prompt. The count has to outlast boot() for this to work.
    for (int end = 0; end < 4; ++end) {
        boot();
        load_level();
        end_level(true);
        EXPECT_FALSE(shown("/ingamegui/rate"));
        share_shown.push_back(shown("/ingamegui/share"));
    }
    EXPECT_EQ(share_shown, (std::vector<bool>{true, false, true, false}));
    // Five level ends have passed, which fits a counter that begins the run at 1.
    EXPECT_EQ(InGameGUI::rate_us_iterator, 6);
}

TEST_F(InGameGUITest, FirstLevelEndOfARunWithRatingDoneShowsNoPrompt) {
    store.set_int("rate_us_propmt", 1);
    load_level();
    end_level(true);
    EXPECT_FALSE(shown("/ingamegui/rate"));
    EXPECT_FALSE(shown("/ingamegui/share"));
    // The stored rating and the run's count both carry over, so this is the run's second level end
    // and the share prompt is due.
    boot();
    load_level();
    end_level(false);
    EXPECT_TRUE(shown("/ingamegui/share"));
}

TEST_F(InGameGUITest, PauseFreezesGameTimeAndEnemiesAndResumeRestores) {
    load_level();
    steps(10);
    float z_before = obj("/soldier")->transform().position().z;
    // The soldier must be walking before the pause, or finding it in the same place afterwards
    // would prove nothing.
    EXPECT_GT(z_before, 0.0f);
    obj("/ingamegui")->send_message("paused_btn_pressed");
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_paused);
    // The same mode is read through play_mode, so code that does not go through the interface sees
    // the pause too.
    EXPECT_EQ(game::play_mode::Mode, InGameGUI::mode_paused);
    EXPECT_FALSE(shown("/ingamegui/hud"));
    EXPECT_TRUE(shown("/ingamegui/pause"));
    double clock = eng->time().time;
    // Asked for during the pause on purpose: the 60 frames that follow would be more than enough
    // if the delay ran on real time.
    gui()->permit_to_fire();
    steps(60);
    EXPECT_EQ(eng->time().time, clock);
    EXPECT_EQ(obj("/soldier")->transform().position().z, z_before);
    EXPECT_FALSE(InGameGUI::can_fire);  // its delay counts game time
    EXPECT_EQ(rec("/ads")->count("show_banner"), 1);
    EXPECT_EQ(rec("/ads")->count("start_ad"), 1);
    EXPECT_EQ(rec("/camera")->count("play_click_sound"), 1);

    obj("/ingamegui")->send_message("resume_pressed");
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_running);
    EXPECT_EQ(eng->time().time_scale, 1.0f);
    EXPECT_TRUE(shown("/ingamegui/hud"));
    EXPECT_FALSE(shown("/ingamegui/pause"));
    EXPECT_EQ(rec("/ads")->count("hide_banner"), 1);
    // 20 frames are 0.333 s of game time, enough for the firing delay that was held up by the
    // pause to run out.
    steps(20);
    EXPECT_GT(obj("/soldier")->transform().position().z, z_before);
    EXPECT_TRUE(InGameGUI::can_fire);
}

TEST_F(InGameGUITest, PauseInterstitialFollowsTheCountryGate) {
    store.set_string("which_country", "Pakistan");
    load_level();
    gui()->paused_btn_pressed();
    EXPECT_EQ(rec("/ads")->count("start_ad"), 0);
    gui()->resume_pressed();
    // The stored country stays the same; the flag alone lifts the gate, so the second pause asks
    // for the ad.
    game::play_state.ignore_country = true;
    gui()->paused_btn_pressed();
    EXPECT_EQ(rec("/ads")->count("start_ad"), 1);
}

TEST_F(InGameGUITest, WithoutAdsObjectNoAdRequestsAndNothingElseChanges) {
    load_level();
    eng->destroy(obj("/ads"));
    // The frame lets the destruction take effect before the interface's own reference is cleared.
    steps(1);
    gui()->ads_obj = nullptr;
    // The capture opens only now, so errors count if they come from pausing, resuming or ending
    // the level without the ads object.
    engine::log::Capture cap;
    gui()->paused_btn_pressed();
    gui()->resume_pressed();
    end_level(true);
    EXPECT_EQ(cap.count(engine::log::Level::Error), 0);
    EXPECT_TRUE(shown("/ingamegui/win"));
}

TEST_F(InGameGUITest, NextLevelRaisesTheLevelNumberAndGoesThroughTheLoadingScreen) {
    GameManager::level_no = 4;
    load_level();
    gui()->next_button_pressed();
    EXPECT_EQ(GameManager::level_no, 5);
    EXPECT_TRUE(shown("/loading"));
    // The next level is not loaded directly. The raised level number is static and so is still
    // there when main_menu comes up.
    EXPECT_EQ(rec("/loading")->heard, std::vector<std::string>{"start_loading:main_menu"});
    EXPECT_EQ(eng->time().time_scale, 1.0f);
}

TEST_F(InGameGUITest, RestartAndHomeGoThroughTheLoadingScreen) {
    load_level();
    gui()->paused_btn_pressed();
    gui()->restart_btn_pressed();
    EXPECT_EQ(eng->time().time_scale, 1.0f);
    gui()->home_btn_pressed();
    // Restart asks for the scene that is already loaded, while home names main_menu.
    EXPECT_EQ(rec("/loading")->heard, (std::vector<std::string>{"start_loading_loaded", "start_loading:main_menu"}));
    // One click each for pause, restart and home.
    EXPECT_EQ(rec("/camera")->count("play_click_sound"), 3);
}

TEST_F(InGameGUITest, EmptyStockOpensTheItemShopFromPlay) {
    store.set_int("air_strike_count", 1);
    store.set_int("medic_pack_count", 1);
    load_level();
    // The store holds one of each but the interface is told zero. The buttons go by the
    // interface's own numbers, so the shop opens.
    gui()->set_items_gui_values(0, 0, 0);
    for (const char* button : {"air_strike_pressed", "medi_kit_pressed"}) {
        // The first button leaves the shop open and the HUD hidden, so both are put back and the
        // record emptied before the second.
        obj("/shop")->set_active(false);
        obj("/ingamegui/hud")->set_active(true);
        rec("/shop")->heard.clear();
        obj("/ingamegui")->send_message(button);
        EXPECT_TRUE(shown("/shop")) << button;
        EXPECT_FALSE(shown("/ingamegui/hud")) << button;
        EXPECT_EQ(rec("/shop")->heard, std::vector<std::string>{"set_prev_panel:/ingamegui/hud"}) << button;
        EXPECT_EQ(InGameGUI::Mode, 0);
    }
    // The store controller was not asked: its stock and the store are as they were.
    EXPECT_EQ(store.get_int("air_strike_count"), 1);
    EXPECT_EQ(store.get_int("medic_pack_count"), 1);
    EXPECT_EQ(rec("/player")->count("use_medic_kit"), 0);
}

TEST_F(InGameGUITest, StockInHandUsesTheConsumables) {
    store.set_int("air_strike_count", 1);
    store.set_int("medic_pack_count", 1);
    load_level();
    // The numbers agree with the store this time, so the presses go on to the store controller,
    // which lowers the stored stock to 0.
    gui()->set_items_gui_values(1, 1, 0);
    gui()->air_strike_pressed();
    gui()->medi_kit_pressed();
    // The store controller sent the strike and the kit, each taken from the stock.
    EXPECT_EQ(store.get_int("air_strike_count"), 0);
    EXPECT_EQ(store.get_int("medic_pack_count"), 0);
    EXPECT_EQ(rec("/player")->count("use_medic_kit"), 1);
    EXPECT_EQ(rec("/camera")->count("play_request_air_strike"), 1);
    EXPECT_FALSE(shown("/shop"));
}

TEST_F(InGameGUITest, BuyFromTheFailurePanelReturnsToIt) {
    load_level();
    end_level(false);
    gui()->buy_button_pressed();
    EXPECT_TRUE(shown("/shop"));
    EXPECT_FALSE(shown("/ingamegui/fail"));
    // The shop is told which panel to go back to. From here it is the failure panel, where the
    // buttons used in play hand it the HUD.
    EXPECT_EQ(rec("/shop")->heard, std::vector<std::string>{"set_prev_panel:/ingamegui/fail"});
}

TEST_F(InGameGUITest, WeaponSwitchTogglesTheIconAndTheRocketCounter) {
    load_level();
    auto* icon = on<engine::ui::Image>("/ingamegui/hud/switch");
    gui()->switch_gun();
    EXPECT_EQ(icon->texture, "icon_rocket");
    EXPECT_TRUE(shown("/ingamegui/hud/rockets"));
    // Shown by hand, so that switching back to the rifle has something to hide.
    obj("/ingamegui/hud/out_of_rockets")->set_active(true);
    gui()->switch_gun();
    EXPECT_EQ(icon->texture, "icon_rifle");
    EXPECT_FALSE(shown("/ingamegui/hud/rockets"));
    EXPECT_FALSE(shown("/ingamegui/hud/out_of_rockets"));
    EXPECT_EQ(rec("/player")->count("SwitchGun"), 2);
}

TEST_F(InGameGUITest, RocketBookkeepingKeepsTheSmallerCount) {
    load_level();
    store.set_int("saved_missiles", 4);
    gui()->rocket_remaining = 2;
    // The smaller of 4 stored and 2 remaining is kept. The 9 tried next is larger than the stored
    // 2 and so changes nothing.
    gui()->check_for_rockets();
    EXPECT_EQ(store.get_int("saved_missiles"), 2);
    gui()->rocket_remaining = 9;
    gui()->check_for_rockets();
    EXPECT_EQ(store.get_int("saved_missiles"), 2);
}

TEST_F(InGameGUITest, LevelFlowWritesReachTheInterface) {
    load_level();
    // The level flow writes the play state; the interface reads it there.
    game::play_mode::set_mode(game::play_mode::waiting);
    // waiting is -1, and the interface's Mode gives the new value with no frame in between, so it
    // reads the shared state and holds no copy that has to be brought up to date.
    EXPECT_EQ(InGameGUI::Mode, -1);
    game::play_mode::set_total_level_rockets(3);
    EXPECT_EQ(game::play_state.total_level_rockets, 3);
}
