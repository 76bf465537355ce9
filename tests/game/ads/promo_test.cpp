// Cross-promotion: the house banner strip's timing, the panels and tile
// standing still while paused, the links for each platform, the remote
// more-games link from a loopback server (taken, refused, failed and
// retried), the store pages and the phone's share.
#include "ads_fixture.h"

#include <chrono>
#include <thread>

#include "game/ads/Share.h"
#include "game/ads/custom_ad_static.h"
#include "game/ads/custom_banner_timer.h"
#include "game/ads/links.h"
#include "game/ads/remote_more_games.h"
#include "platform/app/links_check.h"
#include "platform/app/orientation.h"
#include "platform/app/url_opener.h"
#include "platform/share/share_plugin.h"
#include "platform/ui/ui_components.h"
#include "platform/web/loopback_server.h"

namespace adstest {
namespace {

// Banners and panels start inactive, so one that is active was switched on by its component. The
// paths in the component fields must match the names of the children. The text must also keep its
// exact opening up to the first square bracket, because a remote test cuts that off to put another
// object in front.
const char* kStrip = R"({"objects":[
 {"name":"strip","components":[{"type":"custom_banner_timer","banners":["/strip/b0","/strip/b1","/strip/b2"]}],
  "children":[{"name":"b0","active":false},{"name":"b1","active":false},{"name":"b2","active":false}]},
 {"name":"panels","components":[{"type":"custom_ad_panel","panels":["/panels/p0","/panels/p1","/panels/p2"]}],
  "children":[{"name":"p0","active":false},{"name":"p1","active":false},{"name":"p2","active":false}]},
 {"name":"tile","components":[{"type":"custom_ad_static","icon":"/tile/icon","game_name":"/tile/name",
   "game_images":["a","b","c","d"],"game_names":["A","B","C","D"],"games_links":["pa","pb","pc","pd"]}],
  "children":[{"name":"icon","components":[{"type":"Image"}]},{"name":"name","components":[{"type":"Text"}]}]}]})";

// Replaces the browser with a recorder, so that tests can compare the list of opened addresses,
// and starts each test from a known more-games link.
class PromoTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::app::install_url_opener(&browser);
        game::links::more_games_link1 = "https://maker.example/store";
    }
    // The share plugin and the orientation control are locals of the test bodies and already
    // destroyed here, so their global pointers are cleared before the base class tears the engine
    // down. Clearing is done for every test, including those that installed neither.
    void TearDown() override {
        engine::app::install_url_opener(nullptr);
        engine::share::install_plugin(nullptr);
        engine::app::install_orientation(nullptr);
        AdsTest::TearDown();
    }
    /// The shown banner of the strip (-1 for none).
    int shown_banner() {
        int shown = -1;
        // A second active banner turns the result into 99, which matches no expected index. With
        // b0 and b2 both on, shown goes from 0 to 99, so an overlap cannot pass for a single
        // banner.
        for (int i = 0; i < 3; ++i)
            if (eng->find(("/strip/b" + std::to_string(i)).c_str())->active_self()) shown = shown == -1 ? i : 99;
        return shown;
    }
    // Converts to frames at sixty a second. Adding a half rounds to the nearest frame instead of
    // cutting off, so 4.9 seconds is 294 frames even if the float product falls just below.
    void seconds(float s) { steps(int(s * 60.0f + 0.5f)); }
    engine::app::RecordingUrlOpener browser;
};

TEST_F(PromoTest, TheStripShowsEachBannerInTurnEveryFiveSecondsFromFiveSecondsAfterTheRequest) {
    ASSERT_TRUE(load(kStrip));
    send("/strip", "on_btn_banner");
    seconds(4.9f);
    EXPECT_EQ(shown_banner(), -1);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // The first step goes from 4.9 to 5.1 seconds and the others add five, so the samples at
        // 5.1, 10.1, 15.1 and 20.1 each lie just after a change. The fourth shows the wrap back to
        // b0.
        seconds(i == 0 ? 0.2f : 5.0f);
        seen.push_back(shown_banner());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(eng->find("/strip")->tag(), "custom_banner_timer");
}

TEST_F(PromoTest, TwoRequestsRunTwoCyclesAndACloseKeepsTheCounter) {
    ASSERT_TRUE(load(kStrip));
    auto* strip = on<game::custom_banner_timer>("/strip");
    send("/strip", "on_btn_banner");
    // The second request does not replace the first: two cycles now run side by side and share one
    // counter.
    send("/strip", "on_btn_banner");
    seconds(5.1f);
    EXPECT_EQ(strip->counter, 2);  // both cycles stepped on
    // Both cycles step at about five seconds: one puts up b0, the other replaces it with b1. Any
    // other outcome, such as both banners staying on, would not give 1.
    EXPECT_EQ(shown_banner(), 1);
    send("/strip", "close_btn_banner");
    EXPECT_EQ(shown_banner(), -1);
    // Ten seconds is two full periods, enough for a cycle that survived the close to move the
    // counter.
    seconds(10.0f);
    EXPECT_EQ(strip->counter, 2);  // every cycle stopped
    send("/strip", "on_btn_banner");
    // The counter holds the index of the next banner, so the stopped value 2 brings up b2 rather
    // than starting over at b0.
    seconds(5.1f);
    EXPECT_EQ(shown_banner(), 2);  // goes on where it stopped
}

TEST_F(PromoTest, AnEmptyStripShowsNothingAndKeepsGoing) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"strip","components":[{"type":"custom_banner_timer"}]}]})"));
    send("/strip", "on_btn_banner");
    // Sixteen seconds take in the ticks at 5, 10 and 15. With no banners to index, the counter
    // must not climb with them; 0 and 1 are both accepted.
    seconds(16.0f);
    EXPECT_LE(on<game::custom_banner_timer>("/strip")->counter, 1);
}

TEST_F(PromoTest, WhilePausedTheStripRotatesButThePanelsAndTheTileStandStill) {
    ASSERT_TRUE(load(kStrip));
    // The tile and the panels make their first pick in this frame, before the pause, so there is
    // something to stand still.
    steps(1);
    auto* tile = on<game::custom_ad_static>("/tile");
    const std::string pkg = tile->pkg_id;
    EXPECT_FALSE(pkg.empty());
    EXPECT_EQ(eng->find("/tile/icon")->get_component<engine::ui::Image>()->texture,
              pkg.substr(1));  // entry i of each list: picture "x", package "px"
    int panels_shown = 0;
    std::string panel_before;
    // The comma puts both updates under the one if. As the count is expected to be 1, panel_before
    // names the only active panel.
    for (const char* p : {"/panels/p0", "/panels/p1", "/panels/p2"})
        if (eng->find(p)->active_self()) ++panels_shown, panel_before = p;
    EXPECT_EQ(panels_shown, 1);

    // Scaled time stops here, so the strip can only go on if it counts time that ignores the
    // scale.
    eng->time().time_scale = 0.0f;
    send("/strip", "on_btn_banner");
    // Over many pauses' worth of random picks, neither the tile nor the panel changes.
    std::string tile_names, strip_shown;
    // The samples are exactly 300 frames apart, counted from the request, so there is no slack: a
    // banner one frame late would make the first sample -1 instead of 0.
    for (int i = 0; i < 6; ++i) {
        seconds(5.0f);
        tile_names += tile->pkg_id;
        strip_shown += std::to_string(shown_banner());
    }
    EXPECT_EQ(tile_names, pkg + pkg + pkg + pkg + pkg + pkg);
    EXPECT_TRUE(eng->find(panel_before.c_str())->active_self());
    EXPECT_EQ(strip_shown, "012012");  // the strip went on
}

TEST_F(PromoTest, HouseButtonsOpenTheirPagesAndHostileLinksAreNotOpened) {
    ASSERT_TRUE(load(kStrip));
    on<game::custom_banner_timer>("/strip")->more_game_pressed_1();
    // open_link takes a package name and puts the Play store address in front of it, as the second
    // expected entry shows.
    on<game::custom_banner_timer>("/strip")->open_link("games.longshot.convoy");
    // The button reads the shared link when it is pressed, so the change takes effect on the next
    // press. That press must add nothing, which the comparison of the whole list below proves.
    game::links::more_games_link1 = "javascript:alert(1)";
    on<game::custom_banner_timer>("/strip")->more_game_pressed_1();
    EXPECT_EQ(browser.opened, (std::vector<std::string>{
                                  "https://maker.example/store",
                                  "https://play.google.com/store/apps/details?id=games.longshot.convoy"}));
}

TEST(LinkCheck, OnlySaneHttpAddressesPass) {
    // The scheme may be in capitals but must be http or https, and a host must follow, so both
    // addresses with nothing between the slashes fail. Spaces and control characters, 0x7f
    // included, are refused. The last row is 22 characters of address plus kMaxLinkLength letters,
    // hence 22 over the limit.
    struct Case {
        std::string url;
        bool ok;
    } cases[] = {
        {"https://maker.example/games", true},
        {"HTTP://maker.example", true},
        {"http://127.0.0.1:8080/x?y=1#z", true},
        {"", false},
        {"ftp://maker.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"maker.example/games", false},
        {"https://", false},
        {"https:///path", false},
        {"https://maker.example/a b", false},
        {"https://maker.example/\nx", false},
        {"https://maker.example/\x7f", false},
        {"https://maker.example/;rm%20-rf%20~", true},  // harmless: never reaches a shell
        {"https://maker.example/" + std::string(engine::app::kMaxLinkLength, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::app::is_safe_link(c.url), c.ok) << c.url;
}

TEST_F(PromoTest, LinksPublishTheStoreOfTheBuildAndTheIosPagesOnIos) {
    store.set_string("android_app_link", "https://a.example/app");
    store.set_string("android_more_games", "https://a.example/maker");
    store.set_string("ios_store_prefix", "https://i.example/id");
    // Desktop and ios share plate_form 0 but expect different pages, so the ios pages depend on
    // the platform. Their addresses are the stored prefix followed by an id. In the desktop and
    // ios rows more1 equals more, while the Amazon row leaves the link of the house banners as it
    // was.
    struct Case {
        game::AppPlatform platform;
        int plate_form;
        std::string rate, more, more1;
    } cases[] = {
        {game::AppPlatform::desktop, 0, "https://a.example/app", "https://a.example/maker", "https://a.example/maker"},
        {game::AppPlatform::android, 1, "https://www.amazon.com/dp/B0LONGSHOT",
         "https://www.amazon.com/s?i=mobile-apps&k=Longshot+Games", "https://maker.example/store"},
        {game::AppPlatform::ios, 0, "https://i.example/id1000000001", "https://i.example/id1000000002",
         "https://i.example/id1000000002"},
    };
    for (const Case& c : cases) {
        game::app_info.platform = c.platform;
        // Reset for each row, since the desktop row overwrites it and the Amazon row expects to
        // find this very value untouched.
        game::links::more_games_link1 = "https://maker.example/store";
        boot();
        ASSERT_TRUE(load(R"({"objects":[{"name":"l","components":[{"type":"links","plate_form":)" +
                         std::to_string(c.plate_form) + "}]}]}"));
        steps(1);
        EXPECT_EQ(game::links::rate_us_link, c.rate);
        EXPECT_EQ(game::links::more_games_link, c.more);
        EXPECT_EQ(game::links::more_games_link1, c.more1);
        EXPECT_EQ(game::links::privacy_link, "https://longshot.example/privacy");
    }
}

// ---- The remote more-games link ----

void until_fetched(const std::function<void(int)>& steps, const game::remote_more_games_base* f) {
    // The fetch needs both frames and real time, so each round gives it one frame and two
    // milliseconds. Like the lookup wait, it stops quietly after 600 rounds.
    for (int i = 0; i < 600 && f->fetching(); ++i) {
        steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more frame lets work that follows the end of the fetch finish before the caller looks at
    // the link.
    steps(1);
}

class RemoteTest : public PromoTest {
protected:
    // Gives the pages acc_1.html to acc_3.html the same answer, so a test does not depend on which
    // number a fetcher asks for. Calling it again replaces the earlier answers.
    void serve(int status, const std::string& body) {
        for (int n = 1; n <= 3; ++n) server.on("/acc/acc_" + std::to_string(n) + ".html", {status, body, "", 0});
    }
    void SetUp() override {
        PromoTest::SetUp();
        // The address must end in a slash, because the fetcher joins the account part straight
        // onto it. Both pairs of settings lead to the same pages, so either fetcher finds them.
        store.set_string("promo_server_url", server.url("/"));
        store.set_string("promo_server_url2", server.url("/"));
        store.set_string("promo_accounts", "acc");
        store.set_string("promo_accounts2", "acc");
    }
    // As a member the server exists before SetUp asks for its address and lasts until after
    // TearDown, when the scene's fetchers are finished with it.
    test_web::LoopbackServer server;
};

TEST_F(RemoteTest, AFetchedBareAddressBecomesTheLinkOfTheHouseBannersMoreGamesButtons) {
    // The newline at the end must be trimmed before the address is checked, since an address
    // containing one is refused.
    serve(200, "https://maker.example/promoted\n");
    // Joins two scenes into one: the fetcher's text opens the object list and ends in a comma, and
    // kStrip follows without its own first 12 characters.
    ASSERT_TRUE(load(std::string(R"({"objects":[{"name":"fetch","components":[{"type":"remote_more_games_global"}]},)") +
                     std::string(kStrip).substr(std::string(R"({"objects":[)").size())));
    auto* f = on<game::remote_more_games_global>("/fetch");
    steps(1);
    EXPECT_TRUE(f->fetching());
    EXPECT_EQ(f->account_string, server.url("/") + "acc/acc_");
    until_fetched([this](int n) { steps(n); }, f);
    EXPECT_EQ(game::links::more_games_link1, "https://maker.example/promoted");
    // Pressing the button shows that the fetched address reaches the browser, not just the shared
    // variable.
    on<game::custom_banner_timer>("/strip")->more_game_pressed_1();
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://maker.example/promoted"});
}

TEST_F(RemoteTest, HostileOrFailedFetchesKeepThePreviousLink) {
    // The 404 row carries a perfectly good address, so it is the status that must rule it out. The
    // literal with the control character is split in two because a hex escape would otherwise take
    // in the b and become the single character 0x1b.
    struct Case {
        int status;
        std::string body;
    } cases[] = {
        {200, "javascript:alert(document.cookie)"},
        {200, "file:///etc/passwd"},
        {200, "https://maker.example/a\x01" "b"},
        {200, "https://maker.example/" + std::string(3000, 'x')},
        {200, ""},
        {404, "https://maker.example/not-found-page"},
    };
    for (const Case& c : cases) {
        serve(c.status, c.body);
        game::links::more_games_link1 = "https://maker.example/store";
        boot();
        ASSERT_TRUE(load(R"({"objects":[{"name":"fetch","components":[{"type":"remote_more_games_global"}]}]})"));
        steps(1);
        auto* f = on<game::remote_more_games_global>("/fetch");
        until_fetched([this](int n) { steps(n); }, f);
        // Only the first 40 characters go into the failure message, which keeps the row with 3000
        // letters readable.
        EXPECT_EQ(game::links::more_games_link1, "https://maker.example/store") << c.body.substr(0, 40);
    }
}

TEST_F(RemoteTest, NoServerNoFetch) {
    // Only the first address is emptied. The second still points at the running server, so the
    // request count of zero also shows that this fetcher does not fall back on it.
    store.set_string("promo_server_url", "");
    ASSERT_TRUE(load(R"({"objects":[{"name":"fetch","components":[{"type":"remote_more_games_global"}]}]})"));
    steps(2);
    EXPECT_FALSE(on<game::remote_more_games_global>("/fetch")->fetching());
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(RemoteTest, TheSecondFetcherRetriesAFailedFetchAfterTheNextSceneLoadOnly) {
    serve(500, "");
    // The pointer f is used across the next scene load, so the fetcher shares its object with
    // infinite_object to stay alive.
    ASSERT_TRUE(load(R"({"objects":[{"name":"fetch","components":[{"type":"infinite_object"},{"type":"remote_more_games"}]}]})"));
    steps(1);
    auto* f = on<game::remote_more_games>("/fetch");
    EXPECT_FALSE(f->once_in_life);
    until_fetched([this](int n) { steps(n); }, f);
    // A failed fetch leaves this flag set, and with it the chance to try again; the link keeps its
    // old value meanwhile.
    EXPECT_TRUE(f->can_fetch_url);
    EXPECT_EQ(game::links::more_games_link1, "https://maker.example/store");
    serve(200, "https://maker.example/second");
    // The new scene holds no fetcher of its own, so the request that follows must come from the
    // surviving one.
    ASSERT_TRUE(load(R"({"objects":[{"name":"level"}]})", "level"));
    steps(1);
    EXPECT_TRUE(f->fetching());
    until_fetched([this](int n) { steps(n); }, f);
    EXPECT_EQ(game::links::more_games_link1, "https://maker.example/second");
}

// ---- Sharing ----

TEST_F(PromoTest, OnAndroidTheShareTurnsTheScreenAndPassesTheThreeStrings) {
    game::app_info.platform = game::AppPlatform::android;
    engine::share::RecordingSharePlugin plugin;
    engine::share::install_plugin(&plugin);
    engine::app::OrientationControl screen;
    engine::app::install_orientation(&screen);
    // Set before the share because the text ends with this link, as the expected string below
    // shows.
    game::links::rate_us_link = "https://a.example/app";
    ASSERT_TRUE(load(R"({"objects":[{"name":"s","components":[{"type":"Share"}]}]})"));
    steps(1);
    // The result is true although the plugin has not been called yet: on android it means that the
    // share was started, and the call follows in the next frame.
    EXPECT_TRUE(on<game::Share>("/s")->share_game());
    EXPECT_TRUE(plugin.calls.empty());  // a frame later
    steps(1);
    // An assertion, not an expectation, because the lines below index calls[0] and must not run on
    // an empty list.
    ASSERT_EQ(plugin.calls.size(), 1u);
    EXPECT_EQ(plugin.calls[0].title, "Longshot");
    EXPECT_EQ(plugin.calls[0].subject, "Real awesome game");
    EXPECT_EQ(plugin.calls[0].text, "Try this game as a challenge https://a.example/app");
    EXPECT_EQ(screen.last, engine::app::Orientation::portrait);
    steps(3);
    EXPECT_EQ(screen.last, engine::app::Orientation::landscape_left);
    // Two changes in total, one to portrait for the share and one back to landscape, so the screen
    // is not turned again in between.
    EXPECT_EQ(screen.changes, 2);
}

TEST_F(PromoTest, OnTheDesktopTheShareGoesToThePluginAtOnceAndShowsTheNotice) {
    engine::share::RecordingSharePlugin plugin;
    ASSERT_TRUE(load(R"({"objects":[{"name":"s","components":[{"type":"Share","notice":"/n"}]},
                                    {"name":"n","active":false}]})"));
    steps(1);
    EXPECT_FALSE(on<game::Share>("/s")->share_game());  // no plugin: nothing shared
    engine::share::install_plugin(&plugin);
    // No frame runs between this call and the checks, so both the plugin call and the notice must
    // happen inside share_game, without the frame's delay seen on android.
    EXPECT_TRUE(on<game::Share>("/s")->share_game());
    ASSERT_EQ(plugin.calls.size(), 1u);
    EXPECT_TRUE(eng->find("/n")->active_self());
    // The notice has to take itself down within these 180 frames; nothing in the test closes it.
    seconds(3.0f);
    EXPECT_FALSE(eng->find("/n")->active_self());
}

}  // namespace
}  // namespace adstest
