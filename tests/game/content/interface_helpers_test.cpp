// The interface animation helpers and the scene dressing as scene "1" ships
// them: the stored counts on the HUD, pause, shop and results; the results
// card that pops up and fades in, the failure card that slides in, the coin
// that flies into the player's coins; the slower pop-up of the doubled coins;
// the rising "+100" and "HEAD SHOT!"; the passing "NO ROCKETS"; the order of
// the day that is gone four seconds into the fight; the claw marks; the slow
// flag and the rubble thrown up at the start, each a root object of its own.
#include "content_fixture.h"

#include "app/options.h"
#include "app/promo_services.h"
#include "game/ads/Share.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_services.h"
#include "platform/share/share_plugin.h"
#include "platform/anim/animation_component.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_system.h"

namespace content_test {
namespace {

// A share service whose shares do not go through (a clipboard that refused the text).
class RefusingSharePlugin : public engine::share::SharePlugin {
public:
    bool share(const std::string&, const std::string&, const std::string&) override { return false; }
};

class InterfaceHelpers : public ContentTest {
protected:
    // The program's sharing, with the recording stand-in as the desktop's share service.
    void SetUp() override {
        ContentTest::SetUp();
        app::Options options;
        options.headless = true;
        app::install_promo_services(options);
        engine::share::install_plugin(&shares);
    }
    void TearDown() override {
        engine::share::install_plugin(nullptr);
        game::install_sharing(nullptr);
        game::url_opener = nullptr;
        ContentTest::TearDown();
    }
    engine::share::RecordingSharePlugin shares;
    void start_level(int level) {
        store->set_int("total_coins", 10);
        store->set_int("medic_pack_count", 2);
        store->set_int("air_strike_count", 1);
        store->set_int("rocket_count", 1);
        ASSERT_TRUE(load_level(level)) << errors();
        step(1);
        eng->find("/game_starter")->send_message("start_the_game");
        step(1);
    }
    engine::GameObject* at(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        return o && o->active_in_hierarchy();
    }
    std::string text(const std::string& path) {
        engine::GameObject* o = at(path);
        auto* t = o ? o->get_component<engine::ui::Text>() : nullptr;
        return t ? t->text : "<no label>";
    }
    float alpha(const std::string& path) { return at(path)->get_component<engine::ui::Image>()->colour.a; }
    const char* gui = "/ingamegui";
};

// The pictures a window makes with the level's first frame include those of
// widgets not shown yet, so raising the scope or ending the level makes none
// mid-play (the lens overlay takes 10-20 ms to make).
TEST_F(InterfaceHelpers, TheLevelsPicturesIncludeThoseOfHiddenWidgets) {
    start_level(1);
    ASSERT_FALSE(shown("/zoom_panel"));
    const std::vector<std::string> names = engine::ui::scene_picture_names(*eng);
    for (const char* name : {"scope_overlay", "damage_flash", "icon_pause", "icon_medkit"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), "scope_overlay"), 1);
    EXPECT_EQ(std::find(names.begin(), names.end(), ""), names.end());
}

TEST_F(InterfaceHelpers, StoredCountsShowOnTheHudThePauseAndTheShop) {
    start_level(1);
    EXPECT_EQ(text("/ingamegui/hud/coins"), "10");
    eng->find(gui)->send_message("paused_btn_pressed");
    step(1);
    for (auto [row, value] : {std::pair{"coins", "10"}, {"medic", "2"}, {"airstrike", "1"}, {"rocket", "1"}})
        EXPECT_EQ(text(std::string("/ingamegui/pause/card/") + row + "_count"), value) << row;
    eng->find(gui)->send_message("resume_pressed");
    // Bought elsewhere: the shop panel reads the store afresh when it shows.
    store->set_int("medic_pack_count", 0);
    eng->find(gui)->get_component<game::InGameGUI>()->set_items_gui_values(0, 0, 0);
    eng->find(gui)->send_message("medi_kit_pressed");
    step(1);
    EXPECT_EQ(text("/ingamegui/shop/card/medic_count"), "0");
    EXPECT_EQ(text("/ingamegui/shop/card/coins_count"), "10");
    EXPECT_EQ(errors(), "");
}

TEST_F(InterfaceHelpers, VictoryCardPopsUpFadesInAndTheCoinFliesIntoTheTotal) {
    start_level(1);
    eng->find(gui)->send_message("game_is_ended", engine::Value(true));
    step(1);
    engine::GameObject* card = at("/ingamegui/win/card");
    EXPECT_NEAR(card->transform().local_scale().x, 0.3f, 0.1f);
    EXPECT_LT(alpha("/ingamegui/win/card"), 0.8f);
    EXPECT_FALSE(shown("/ingamegui/win/card/next"));  // the contents wait for the card
    EXPECT_TRUE(shown("/ingamegui/win/coin_chip"));
    const float chip_start = at("/ingamegui/win/coin_chip")->transform().local_position().y;
    EXPECT_NEAR(chip_start, 50.0f, 10.0f);  // at the reward's line
    step(60);
    EXPECT_NEAR(card->transform().local_scale().x, 1.0f, 0.01f);
    EXPECT_NEAR(alpha("/ingamegui/win/card"), 1.0f, 0.01f);
    EXPECT_TRUE(shown("/ingamegui/win/card/next"));
    EXPECT_TRUE(shown("/ingamegui/win/card/title"));
    EXPECT_FALSE(shown("/ingamegui/win/coin_chip"));  // arrived and gone
    // The player's coins, reward included, and refreshed by the share bonus.
    EXPECT_EQ(text("/ingamegui/win/card/total"), std::to_string(store->get_int("total_coins")));
    eng->find(gui)->send_message("share_game");
    EXPECT_EQ(text("/ingamegui/win/card/total"), std::to_string(store->get_int("total_coins")));
    EXPECT_EQ(errors(), "");
}

TEST_F(InterfaceHelpers, FailureCardSlidesInFromTheLeftAndItsButtonsShowOnTheWay) {
    start_level(1);
    eng->find(gui)->send_message("game_is_ended", engine::Value(false));
    step(1);
    engine::GameObject* card = at("/ingamegui/fail/card");
    EXPECT_LT(card->transform().local_position().x, -300.0f);
    EXPECT_FALSE(shown("/ingamegui/fail/card/restart"));
    EXPECT_TRUE(shown("/ingamegui/fail/card/title"));
    step(60);
    EXPECT_NEAR(card->transform().local_position().x, 0.0f, 1.0f);
    for (const char* b : {"restart", "shop", "share", "home"}) EXPECT_TRUE(shown(std::string("/ingamegui/fail/card/") + b)) << b;
}

TEST_F(InterfaceHelpers, ConfirmationsPopUpAndTheirMarksRiseAndHide) {
    start_level(1);
    eng->find(gui)->send_message("game_is_ended", engine::Value(true));
    step(30);
    eng->find(gui)->send_message("reward_video_add_coins");
    step(1);
    EXPECT_LT(at("/ingamegui/doubled/card")->transform().local_scale().x, 0.8f);
    EXPECT_FALSE(shown("/ingamegui/doubled/card/ok"));  // shows half way
    step(40);
    EXPECT_TRUE(shown("/ingamegui/doubled/card/ok"));
    EXPECT_NEAR(at("/ingamegui/doubled/card")->transform().local_scale().x, 1.0f, 0.02f);

    eng->find(gui)->send_message("share_game");
    step(20);
    EXPECT_TRUE(shown("/ingamegui/share_added/card/plus"));
    EXPECT_GT(at("/ingamegui/share_added/card/plus")->transform().local_position().y, 5.0f);  // rising
    step(60);
    EXPECT_FALSE(shown("/ingamegui/share_added/card/plus"));  // its clip has run
    EXPECT_TRUE(shown("/ingamegui/share_added/card/ok"));
}

TEST_F(InterfaceHelpers, TheResultsShareBonusIsPaidOnlyForAShareThatHappened) {
    start_level(1);
    eng->find(gui)->send_message("game_is_ended", engine::Value(false));
    step(60);
    const int coins = store->get_int("total_coins");
    RefusingSharePlugin refusing;
    for (engine::share::SharePlugin* service : {static_cast<engine::share::SharePlugin*>(nullptr),
                                                static_cast<engine::share::SharePlugin*>(&refusing)}) {
        engine::share::install_plugin(service);
        eng->find(gui)->send_message("share_game");
        EXPECT_EQ(store->get_int("total_coins"), coins);
        EXPECT_FALSE(shown("/ingamegui/share_added"));
        EXPECT_FALSE(store->has_key("share_us_propmt"));
    }
    engine::share::install_plugin(&shares);
    eng->find(gui)->send_message("share_game");
    eng->find(gui)->send_message("share_game");
    ASSERT_EQ(shares.calls.size(), 2u);
    EXPECT_EQ(shares.calls[0].subject, "Real awesome game");
    EXPECT_EQ(shares.calls[0].text, game::Share::share_text());
    EXPECT_EQ(shares.calls[0].text.rfind("Try this game as a challenge https://", 0), 0u);
    EXPECT_EQ(store->get_int("total_coins"), coins + 100);  // once, for two shares
    EXPECT_TRUE(shown("/ingamegui/share_added"));
    EXPECT_EQ(store->get_int("share_us_propmt"), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(InterfaceHelpers, HudNoticesComeAndGo) {
    start_level(1);
    EXPECT_TRUE(shown("/ingamegui/hud/objective"));
    at("/ingamegui/hud/head_shot")->set_active(true);
    at("/ingamegui/hud/out_of_rockets")->set_active(true);
    step(30);
    EXPECT_TRUE(shown("/ingamegui/hud/head_shot"));
    EXPECT_GT(at("/ingamegui/hud/head_shot")->transform().local_position().y, 5.0f);
    step(40);
    EXPECT_FALSE(shown("/ingamegui/hud/head_shot"));
    EXPECT_TRUE(shown("/ingamegui/hud/out_of_rockets"));
    step(30);  // 1.5 s after it showed
    EXPECT_FALSE(shown("/ingamegui/hud/out_of_rockets"));
    step(4 * 60 - 100 + 5);
    EXPECT_EQ(eng->find("/ingamegui/hud/objective"), nullptr);  // destroyed four seconds into the fight
}

TEST_F(InterfaceHelpers, ClawMarksDrawInThenStretch) {
    start_level(1);
    EXPECT_FALSE(shown("/ingamegui/scratch/claws"));
    at("/ingamegui/scratch/claws")->set_active(true);
    step(1);
    auto fill = [&] { return at("/ingamegui/scratch/claws/mark_0/ink")->get_component<engine::ui::Image>()->fill_amount; };
    EXPECT_LT(fill(), 0.2f);
    EXPECT_FLOAT_EQ(at("/ingamegui/scratch/claws/mark_0")->transform().local_scale().x, 1.0f);
    step(20);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    step(100);
    EXPECT_GE(at("/ingamegui/scratch/claws/mark_0")->transform().local_scale().x, 2.5f);
    // Hidden with the rest of the play overlays at the level end.
    eng->find(gui)->send_message("game_is_ended", engine::Value(false));
    EXPECT_FALSE(shown("/ingamegui/scratch/claws"));
}

TEST_F(InterfaceHelpers, EveryLevelHasASlowFlagAndRubbleThrownUpAtTheStart) {
    for (int level : {1, 17, 30}) {
        start_level(level);
        engine::GameObject* flag = eng->find("/flag");
        ASSERT_NE(flag, nullptr) << level;
        EXPECT_EQ(flag->transform().parent(), nullptr);
        EXPECT_FLOAT_EQ(flag->get_component<engine::anim::AnimationComponent>()->speed("flag_wave"), 0.3f);
        EXPECT_TRUE(flag->get_component<engine::anim::AnimationComponent>()->is_playing("flag_wave"));
        std::vector<glm::vec3> before;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* piece = eng->find("/piece_" + std::to_string(i));
            ASSERT_NE(piece, nullptr) << level << " " << i;
            EXPECT_EQ(piece->transform().parent(), nullptr);
            before.push_back(piece->transform().position());
        }
        step(10);
        float moved = 0.0f;
        for (int i = 0; i < 4; ++i)
            moved = std::max(moved, glm::length(eng->find("/piece_" + std::to_string(i))->transform().position() - before[size_t(i)]));
        EXPECT_GT(moved, 0.01f) << level;
        EXPECT_EQ(errors(), "") << level;
    }
}

}  // namespace
}  // namespace content_test
