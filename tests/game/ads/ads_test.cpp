// The waterfall, the rewarded video, banners and the network adapters, over
// the simulated networks.
#include "ads_fixture.h"

#include "game/ads/FB_Ads_Calling.h"
#include "game/ads/Fb_Rect_banner.h"
#include "game/ads/NativeBannerAdScene.h"
#include "game/ads/ads_calling.h"
#include "game/ads/vantor_ads.h"
#include "platform/ads/network_c.h"
#include "platform/ui/ui_components.h"

using adstest::AdsTest;
using engine::ads::Network;

namespace {

// Exercises the waterfall and the adapters by message, as the game does, and judges them by three
// things: the sequence a Listener heard, the components' own fields, and sim().describe(), which
// names what is on screen. Network answers arrive on later frames, so tests step or settle()
// between asking for an advertisement and expecting it. Table tests boot() a new engine for each
// row, then set the platform, country and fill rates before load(), because the components ask for
// their first loads when they start. Messages noted while loading are cleared before the request
// under test.
const std::vector<std::string> kIndia = {"ShowInterstitial_Fb", "show_vantro_ad", "ShowFill_Fb", "show_CB_ins",
                                         "show_CB_home"};
// The same entries as in kIndia with the first two swapped.
const std::vector<std::string> kElsewhere = {"show_vantro_ad", "ShowInterstitial_Fb", "ShowFill_Fb", "show_CB_ins",
                                             "show_CB_home"};

}  // namespace

TEST_F(AdsTest, TheWaterfallOrderFollowsTheCountryAtStart) {
    struct Case {
        const char* country;
        const std::vector<std::string>& order;
    } cases[] = {{"India", kIndia}, {"", kElsewhere}, {"Norway", kElsewhere}, {"Pakistan", kElsewhere}};
    for (const Case& c : cases) {
        // The store outlives boot(), so each row writes its own country, even the empty one, over
        // the value left by the row before.
        boot();
        country(c.country);
        ASSERT_TRUE(load(adstest::kAdsScene));
        // One frame runs start(), where the order is chosen.
        steps(1);
        auto* a = on<game::ads_calling>("/ads");
        EXPECT_EQ(a->formation, c.order) << c.country;
        EXPECT_EQ(a->selected_formation, c.order) << c.country;
        // A country learned later waits for the next launch.
        country(c.country == std::string("India") ? "" : "India");
        // A new request is the likeliest moment to pick up the changed country, so the order is
        // checked again after it.
        send("/ads", "start_ad");
        EXPECT_EQ(a->formation, c.order) << c.country;
    }
}

TEST_F(AdsTest, OnAndroidWithNothingReadyOneRequestWalksAllFiveEntries) {
    game::app_info.platform = game::AppPlatform::android;
    country("Norway");
    sim().clear();
    ASSERT_TRUE(load(adstest::kAdsScene));
    settle();
    auto* heard = ads_heard();
    // Drops what was heard during start-up, so that the list below holds this one request.
    heard->heard.clear();
    send("/ads", "start_ad");
    // A network that cannot show answers with rotate_ads, which calls the next entry. Five entries
    // therefore give five pairs, and the fifth rotate_ads ends the walk instead of starting over.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"show_vantro_ad", "rotate_ads", "ShowInterstitial_Fb",
                                                      "rotate_ads", "ShowFill_Fb", "rotate_ads", "show_CB_ins",
                                                      "rotate_ads", "show_CB_home", "rotate_ads"}));
    // The counter wraps from the last entry, 4, back to 0.
    EXPECT_EQ(on<game::ads_calling>("/ads")->ad_counter, 0);
    EXPECT_EQ(sim().describe(), "none");
    // Every request starts again at entry 0.
    heard->heard.clear();
    send("/ads", "start_ad");
    // Five again, so the second request neither stops early nor goes round twice.
    EXPECT_EQ(heard->count("rotate_ads"), 5);
}

// One slot is made ready per row, and the walk must stop at the entry that can show it. In the
// start-up row show_CB_ins passes on because the "Default" location is empty, and show_CB_home
// then finds "Startup". The desktop rows leave network C ready to show that the walk does not get
// that far.
TEST_F(AdsTest, AReadyNetworkEndsTheRequestAtOnce) {
    struct Case {
        const char* what;
        game::AppPlatform platform;
        const char* country;
        Network ready;
        const char* slot;
        std::vector<std::string> heard;
        const char* shows;
    } cases[] = {
        {"V ready outside India", game::AppPlatform::android, "Norway", Network::V, engine::ads::kVVideo,
         {"show_vantro_ad"}, "V video"},
        {"F ready in India on Android", game::AppPlatform::android, "India", Network::F,
         engine::ads::kFInterstitial, {"ShowInterstitial_Fb"}, "F interstitial"},
        {"C's start-up location last", game::AppPlatform::android, "Norway", Network::C, "interstitial:Startup",
         {"show_vantro_ad", "rotate_ads", "ShowInterstitial_Fb", "rotate_ads", "ShowFill_Fb", "rotate_ads",
          "show_CB_ins", "rotate_ads", "show_CB_home"},
         "C interstitial"},
        // On the desktop network F neither shows nor passes on: the request ends at its entry.
        {"desktop reaching F", game::AppPlatform::desktop, "India", Network::C, "interstitial:Default",
         {"ShowInterstitial_Fb"}, "none"},
        {"desktop, V not ready", game::AppPlatform::desktop, "Norway", Network::C, "interstitial:Default",
         {"show_vantro_ad", "rotate_ads", "ShowInterstitial_Fb"}, "none"},
    };
    for (const Case& c : cases) {
        boot();
        game::app_info.platform = c.platform;
        country(c.country);
        // Makes the loads that the components ask for at start fail, so the slot set ready below
        // is the sole one available. It comes after boot() because the rates belong to that
        // engine's simulator.
        for (Network n : {Network::F, Network::V, Network::C}) sim().set_fill_rate(n, 0.0f);
        ASSERT_TRUE(load(adstest::kAdsScene));
        settle();
        sim().set_ready(c.ready, c.slot);
        steps(2);  // a waiting network F object takes the advertisement on a later frame
        auto* heard = ads_heard();
        heard->heard.clear();
        send("/ads", "start_ad");
        EXPECT_EQ(heard->heard, c.heard) << c.what;
        EXPECT_EQ(sim().describe(), c.shows) << c.what;
        // Each pass adds an entry and a rotate_ads, and the last entry stands alone, so k passes
        // make 2k + 1 messages and halving gives k. Nine messages give 4, three give 1 and one
        // gives 0.
        EXPECT_EQ(on<game::ads_calling>("/ads")->ad_counter, static_cast<int>(c.heard.size() / 2)) << c.what;
    }
}

// Follows isLoaded and didClose through a full cycle: loaded, shown, closed, loaded again. Showing
// clears isLoaded at once, closing sets didClose, and the finished reload sets the first and
// clears the second.
TEST_F(AdsTest, NetworkFMainInterstitialReloadsAfterAShowAndAClose) {
    game::app_info.platform = game::AppPlatform::android;
    ASSERT_TRUE(load(adstest::kAdsScene));
    settle();
    auto* f = on<game::FB_Ads_Calling>("/ads");
    ASSERT_TRUE(f->isLoaded);
    // The fill interstitial has a flag of its own, separate from the main one.
    ASSERT_TRUE(f->fill_ad_loaded);
    auto* heard = ads_heard();
    heard->heard.clear();
    send("/ads", "ShowInterstitial_Fb");
    EXPECT_EQ(sim().describe(), "F interstitial");
    EXPECT_FALSE(f->isLoaded);
    // Right after a show: not loaded, so a new load starts and the request passes on.
    heard->heard.clear();
    send("/ads", "ShowInterstitial_Fb");
    // Guards the index below; entry 0 is the request itself, so entry 1 is the first reaction to
    // it.
    ASSERT_GE(heard->heard.size(), 2u);
    EXPECT_EQ(heard->heard[1], "rotate_ads");
    // The user closes it: the next load starts at once.
    ASSERT_TRUE(sim().close());
    // Two frames are enough for the close to be reported but far less than the one-second load, so
    // didClose can be seen before the reload clears it.
    steps(2);
    EXPECT_TRUE(f->didClose);
    settle();
    EXPECT_TRUE(f->isLoaded);
    EXPECT_FALSE(f->didClose);
    heard->heard.clear();
    send("/ads", "ShowInterstitial_Fb");
    // Nothing was passed on, so the reloaded advertisement was shown by this entry itself.
    EXPECT_EQ(heard->count("rotate_ads"), 0);
    EXPECT_EQ(sim().describe(), "F interstitial");
    // Loaded, but gone by the time of the show (the network took it back): the request passes on.
    sim().close();
    settle();
    // The component's flag stays true while clear() empties the network, so the flag alone cannot
    // decide whether the show succeeded.
    ASSERT_TRUE(f->isLoaded);
    sim().clear();
    heard->heard.clear();
    send("/ads", "ShowInterstitial_Fb");
    ASSERT_GE(heard->heard.size(), 2u);
    EXPECT_EQ(heard->heard[1], "rotate_ads");
    EXPECT_EQ(sim().describe(), "none");
}

TEST_F(AdsTest, CallbacksArriveOnALaterFrameNeverInsideTheCall) {
    game::app_info.platform = game::AppPlatform::android;
    // With no load time left, the one remaining delay is the wait for the next frame.
    sim().load_seconds = 0.0f;
    ASSERT_TRUE(load(adstest::kAdsScene));
    auto* f = on<game::FB_Ads_Calling>("/ads");
    steps(1);  // start(): the loads are asked for
    EXPECT_FALSE(f->isLoaded);
    // The load asked for in the first frame is reported in the second.
    steps(1);
    EXPECT_TRUE(f->isLoaded);
    send("/ads", "ShowInterstitial_Fb");
    sim().close();
    // Show and close both happened since the last frame, and the component has not been told yet.
    EXPECT_FALSE(f->didClose);
    steps(1);
    EXPECT_TRUE(f->didClose);
}

TEST_F(AdsTest, LevelStartVideoFallsBackToNetworkC) {
    country("Norway");
    // Both networks fail their first loads, so the video is missing and "Default" stays empty;
    // "Startup" is then made ready by hand.
    sim().set_fill_rate(Network::V, 0.0f);
    sim().set_fill_rate(Network::C, 0.0f);
    ASSERT_TRUE(load(adstest::kAdsScene));
    settle();
    sim().set_ready(Network::C, "interstitial:Startup");
    // Restored before the show, so that the loads following the close can succeed.
    sim().set_fill_rate(Network::C, 1.0f);
    auto* heard = ads_heard();
    heard->heard.clear();
    send("/ads", "show_vantro_ad_dev");
    // The fallback is called directly, without rotate_ads, so it does not go through the
    // waterfall. The sent message is absent because Listener has no method for it.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"show_CB_ins_starter"}));
    EXPECT_EQ(sim().describe(), "C interstitial");
    // Showing uses up the location; it has to be loaded again.
    EXPECT_FALSE(engine::ads::c::has_interstitial("Startup"));
    sim().close();
    settle();
    // Filled although "Startup" was the one shown, so closing reloads both locations.
    EXPECT_TRUE(engine::ads::c::has_interstitial("Default"));
    EXPECT_TRUE(engine::ads::c::has_interstitial("Startup"));
}

// Payment depends on the outcome reported at the close, not on the video having been shown:
// finished pays for either network, while skipped and failed pay nothing.
TEST_F(AdsTest, OnlyARewardedVideoWatchedToTheEndPaysOnce) {
    struct Case {
        const char* what;
        Network network;
        const char* slot;
        engine::ads::Outcome outcome;
        int rewards;
    } cases[] = {
        {"V finished", Network::V, engine::ads::kVRewarded, engine::ads::Outcome::finished, 1},
        {"V skipped", Network::V, engine::ads::kVRewarded, engine::ads::Outcome::skipped, 0},
        {"V failed", Network::V, engine::ads::kVRewarded, engine::ads::Outcome::failed, 0},
        {"C finished", Network::C, "rewarded:Default", engine::ads::Outcome::finished, 1},
        {"C skipped", Network::C, "rewarded:Default", engine::ads::Outcome::skipped, 0},
    };
    for (const Case& c : cases) {
        boot();
        for (Network n : {Network::V, Network::C}) sim().set_fill_rate(n, 0.0f);
        ASSERT_TRUE(load(adstest::kAdsScene));
        settle();
        auto* a = on<game::ads_calling>("/ads");
        EXPECT_FALSE(a->is_reward_avail()) << c.what;
        sim().set_ready(c.network, c.slot);
        // True with no frame in between, so availability is asked of the networks at the moment of
        // the call.
        EXPECT_TRUE(a->is_reward_avail()) << c.what;
        // Goes through the button, as a player would, because a reward without a stored button is
        // ignored.
        send("/double", "double_coins_pressed");
        EXPECT_FALSE(eng->find("/double")->active_self()) << c.what;  // the button hides
        EXPECT_EQ(sim().describe(), std::string(engine::ads::network_name(c.network)) + " rewarded") << c.what;
        // Set before close(), which reports it.
        sim().next_outcome = c.outcome;
        sim().close();
        // The outcome arrives as a callback, so frames must pass before the reward is counted.
        steps(3);
        EXPECT_EQ(on<adstest::Listener>("/gui")->count("reward_video_add_coins"), c.rewards) << c.what;
        if (c.rewards == 1) {
            // A second report of the same video pays nothing more.
            send("/ads", "ad_the_reward");
            EXPECT_EQ(on<adstest::Listener>("/gui")->count("reward_video_add_coins"), 1) << c.what;
        }
    }
}

// Takes the conditions for a reward one at a time: a stored button, the right tag on it, and an
// active level interface.
TEST_F(AdsTest, ARewardWithoutTheButtonOrOutsideALevelIsIgnored) {
    ASSERT_TRUE(load(adstest::kAdsScene));
    steps(1);
    auto* a = on<game::ads_calling>("/ads");
    auto* gui = on<adstest::Listener>("/gui");
    send("/ads", "ad_the_reward");  // no button stored
    // /promo exists and is active but is tagged custom_banner, so the tag is what rules it out.
    a->is_double_coins = eng->find("/promo");  // a button of another tag
    send("/ads", "ad_the_reward");
    EXPECT_EQ(gui->count("reward_video_add_coins"), 0);
    // The button is now the right one, leaving the missing interface as the sole reason to pay
    // nothing.
    a->is_double_coins = eng->find("/double");
    // Deactivated rather than destroyed, so the `gui` pointer can still be read below.
    eng->find("/gui")->set_active(false);  // no level interface
    send("/ads", "ad_the_reward");
    eng->find("/gui")->set_active(true);
    EXPECT_EQ(gui->count("reward_video_add_coins"), 0);
}

TEST_F(AdsTest, TheDoubleCoinsButtonFollowsAvailabilityOnlyOnPhones) {
    for (auto platform : {game::AppPlatform::desktop, game::AppPlatform::android}) {
        boot();
        game::app_info.platform = platform;
        sim().clear();
        ASSERT_TRUE(load(adstest::kAdsScene));
        steps(1);
        // With no video ready the desktop still shows the button, while Android hides it.
        EXPECT_EQ(eng->find("/double")->active_self(), platform == game::AppPlatform::desktop);
        sim().set_ready(Network::V, engine::ads::kVRewarded);
        // Switched on by hand because Android has just hidden it; the check that follows must then
        // leave it on.
        eng->find("/double")->set_active(true);
        send("/double", "check_again_for_ad_avail");
        EXPECT_TRUE(eng->find("/double")->active_self());
    }
}

TEST_F(AdsTest, BannersShowAtTheBottomOrHandTheSlotToCrossPromotion) {
    country("Norway");
    ASSERT_TRUE(load(adstest::kAdsScene));
    settle();
    auto* promo = on<adstest::Listener>("/promo");
    // Before the banner's first load (5 s after start) the cross-promotion banner takes the slot.
    send("/ads", "show_banner");
    EXPECT_EQ(promo->count("on_btn_banner"), 1);
    EXPECT_EQ(sim().describe(), "none");
    // Five seconds until the first load is asked for, then 1.25 s for it to finish: 375 frames.
    steps(60 * 5 + 75);
    EXPECT_TRUE(on<game::VantorBanner>("/ads")->is_banner_loaded);
    send("/ads", "show_banner");
    EXPECT_EQ(sim().describe(), "V banner");
    // Showing the network's banner also closes the cross-promotion one, so that the two do not
    // share the slot.
    EXPECT_EQ(promo->count("close_btn_banner"), 1);
    send("/ads", "hide_banner");
    EXPECT_EQ(sim().describe(), "none");
    // Hiding sends the close as well, whichever banner was up.
    EXPECT_EQ(promo->count("close_btn_banner"), 2);
    // The restricted country: no network banner, the cross-promotion banner is still closed.
    country("Pakistan");
    // The country is read at the time of the call here, unlike the waterfall's order, so no new
    // boot() is needed.
    send("/ads", "show_banner");
    EXPECT_EQ(sim().describe(), "none");
    send("/ads", "hide_banner");
    // From 2 to 3: the hide added one, and the refused show added none.
    EXPECT_EQ(promo->count("close_btn_banner"), 3);
}

TEST_F(AdsTest, ABannerLoadErrorHandsTheSlotToCrossPromotion) {
    sim().set_fill_rate(Network::V, 0.0f);
    ASSERT_TRUE(load(adstest::kAdsScene));
    steps(60 * 5 + 75);
    EXPECT_FALSE(on<game::VantorBanner>("/ads")->is_banner_loaded);
    // No show_banner was sent, so the failed load alone handed over the slot, and did so once.
    EXPECT_EQ(on<adstest::Listener>("/promo")->count("on_btn_banner"), 1);
}

TEST_F(AdsTest, RectangleBannerCyclesItsPositions) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"panel","components":[{"type":"Fb_Rect_banner"}]}]})"));
    settle();
    auto* b = on<game::Fb_Rect_banner>("/panel");
    ASSERT_TRUE(b->is_loaded_fb_banner_rect);
    b->show_fb_banner_rect();
    // The first show uses the custom position, so the cycle below starts at top and comes back to
    // custom after three changes.
    EXPECT_EQ(b->adView->shown_at(), "custom");
    using P = game::Fb_Rect_banner::Position;
    std::vector<std::string> seen;
    for (P want : {P::top, P::bottom, P::custom}) {
        send("/panel", "ChangePosition");
        EXPECT_EQ(b->currentAdViewPosition, want);
        // Noted from the view itself, to check that the banner really moved and not just the
        // component's field.
        seen.push_back(b->adView->shown_at());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"top", "bottom", "custom"}));
    // Compares the start of the text, since the description goes on after the name.
    EXPECT_EQ(sim().describe().rfind("F rect", 0), 0u) << sim().describe();
}

TEST_F(AdsTest, RectangleBannerLoadErrorIsLoggedAndClearsTheFlag) {
    sim().set_fill_rate(Network::F, 0.0f);
    // Created before the load, because the error is logged while settle() runs.
    engine::log::Capture capture;
    ASSERT_TRUE(load(R"({"objects":[{"name":"panel","components":[{"type":"Fb_Rect_banner"}]}]})"));
    settle();
    EXPECT_FALSE(on<game::Fb_Rect_banner>("/panel")->is_loaded_fb_banner_rect);
    EXPECT_TRUE(capture.contains("Banner failed to load with error: No fill"));
}

namespace {

// The component's fields are scene paths to the children that it fills and to /alt, the object
// shown in its place. Renaming an object here means changing its path too.
const char* kNativePanel = R"({"objects":[
 {"name":"alt"},
 {"name":"native","components":[{"type":"Image"},{"type":"NativeBannerAdScene","AlternativeBanner":"/alt",
   "advertiserName":"/native/name","sponsored":"/native/sponsored","iconImage":"/native/icon",
   "callToActionButton":"/native/cta","adChoices":"/native/choices"}],
  "children":[
   {"name":"name","components":[{"type":"Text"}]},
   {"name":"sponsored","components":[{"type":"Text"}]},
   {"name":"icon"},
   {"name":"cta","components":[{"type":"Image"},{"type":"Button"}],"children":[{"name":"caption","components":[{"type":"Text"}]}]},
   {"name":"choices","components":[{"type":"Image"},{"type":"Text"},{"type":"Button"}]}]}]})";

}  // namespace

// Loading and showing are separate: the labels are filled by the load, but the panel appears and
// the alternative goes away once the network reports an impression.
TEST_F(AdsTest, NativeBannerShowsItsContentOnlyAfterAnImpression) {
    for (bool impressions : {false, true}) {
        boot();
        game::app_info.platform = game::AppPlatform::android;
        // Set before load(), so it already holds when the advertisement arrives.
        sim().native_impressions = impressions;
        ASSERT_TRUE(load(kNativePanel));
        settle();
        auto* n = on<game::NativeBannerAdScene>("/native");
        EXPECT_EQ(n->content_shown(), impressions);
        EXPECT_EQ(eng->find("/alt")->active_self(), !impressions);
        // The labels are filled either way.
        EXPECT_EQ(on<engine::ui::Text>("/native/name")->text, "Simulated Advertiser (network F)");
        EXPECT_EQ(on<engine::ui::Text>("/native/cta/caption")->text, "Install");
        // The content is hidden by a zero alpha and not by deactivating the objects, which is why
        // the labels can be filled while nothing is seen.
        EXPECT_EQ(on<engine::ui::Text>("/native/name")->colour.a, impressions ? 1.0f : 0.0f);
        // The panel's background is half transparent even when shown, unlike the text.
        EXPECT_EQ(on<engine::ui::Image>("/native")->colour.a, impressions ? 0.5f : 0.0f);
        // An invisible button could still be pressed, so it is disabled along with the rest.
        EXPECT_EQ(on<engine::ui::Button>("/native/choices")->interactable, impressions);
    }
}

TEST_F(AdsTest, NativeBannerInTheRestrictedCountryHidesItself) {
    game::app_info.platform = game::AppPlatform::android;
    country("Pakistan");
    ASSERT_TRUE(load(kNativePanel));
    settle();
    // The whole object is deactivated here, not just made transparent as when an impression is
    // awaited.
    EXPECT_FALSE(eng->find("/native")->active_self());
    EXPECT_TRUE(eng->find("/alt")->active_self());
}

TEST_F(AdsTest, OneAdsObjectLivesAcrossSceneLoadsAndASecondStartUp) {
    ASSERT_TRUE(load(adstest::kAdsScene, "startup"));
    steps(1);
    ASSERT_TRUE(load(R"({"objects":[{"name":"level"}]})", "level"));
    steps(1);
    // The level scene has no ads object of its own, so the one counted was carried over from the
    // start-up scene.
    EXPECT_EQ(eng->count_with_tag("ads_obj"), 1);
    ASSERT_TRUE(load(adstest::kAdsScene, "startup"));
    steps(2);
    // The start-up scene brought a second ads object, and two frames later one of the two is gone.
    EXPECT_EQ(eng->count_with_tag("ads_obj"), 1);
    EXPECT_TRUE(game::infinite_object::objCreated);

    // A later engine in the same process (torn down whole, the first called no
    // one) keeps an ads object of its own.
    eng.reset();
    // Built by hand instead of with boot(), which clears objCreated itself and would hide whether
    // a new engine copes with the flag left by the old one.
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{});
    eng->set_store(&store);
    ASSERT_TRUE(load(adstest::kAdsScene, "startup"));
    steps(1);
    EXPECT_EQ(eng->count_with_tag("ads_obj"), 1);
}
