// The release-date gates, the visibility gate and the country lookup.
#include "ads_fixture.h"

#include <chrono>
#include <thread>

#include "game/ads/GeoData.h"
#include "game/core/ad_gates.h"
#include "platform/web/loopback_server.h"

using adstest::AdsTest;

namespace {

// Both components sit on one object, so a single load runs the two of them on the same date and
// their flags can be compared with each other.
const char* kDateChecker = R"({"objects":[{"name":"date_checker","components":[
  {"type":"read_date"},{"type":"read_date_starter"}]}]})";

}  // namespace

TEST_F(AdsTest, TheReleaseDateGateOpensFromTheExpectedDay) {
    // The dates are day, month, year and bracket the opening day: 28.5.2016 is open, 27.5.2016 is
    // not. 30.4.2016 has the larger day but the earlier month, and 1.6.2016 the smaller day but
    // the later month, so a gate that compared the fields separately would fail here.
    struct Case {
        game::UtcDate today;
        bool open;
    } cases[] = {
        {{28, 5, 2016}, true}, {{27, 5, 2016}, false}, {{30, 4, 2016}, false}, {{1, 6, 2016}, true},
        {{31, 12, 2015}, false}, {{1, 1, 2017}, true},
    };
    for (const Case& c : cases) {
        // An opened gate is remembered in the store, so without this the first row's 1 would keep
        // the gate open for the closed 27.5.2016 that follows.
        store.set_int("dev_rel", 0);
        boot();
        // These flags are static and outlive a scene, so they are cleared by hand; otherwise an
        // earlier open case could pass for this one.
        game::read_date::dev_release = false;
        game::read_date_starter::dev_release = false;
        // The date is copied into the hook because the hook stays installed after this iteration's
        // c is gone.
        game::release_date_gate::today = [d = c.today] { return d; };
        ASSERT_TRUE(load(kDateChecker));
        steps(1);
        const std::string day = std::to_string(c.today.day) + "." + std::to_string(c.today.month) + "." +
                                std::to_string(c.today.year);
        EXPECT_EQ(game::read_date::dev_release, c.open) << day;
        EXPECT_EQ(game::read_date_starter::dev_release, c.open) << day;
        EXPECT_EQ(game::banner_gate_open(), c.open) << day;
        EXPECT_EQ(game::level_start_ad_gate_open(), c.open) << day;
        EXPECT_EQ(store.get_int("dev_rel"), c.open ? 1 : 0) << day;
    }
}

TEST_F(AdsTest, TheRestrictedCountryKeepsTheGateClosedUntilALaunchElsewhere) {
    // A date long past the opening day leaves the country as the one thing that can hold the gate
    // closed.
    game::release_date_gate::today = [] { return game::UtcDate{1, 1, 2027}; };
    country("Pakistan");
    ASSERT_TRUE(load(kDateChecker));
    steps(1);
    EXPECT_FALSE(game::read_date::dev_release);
    EXPECT_EQ(store.get_int("dev_rel"), 0);
    // A later launch elsewhere opens it for good: in every country, before the date too.
    country("Norway");
    // The boot stands for a new launch. The store has to carry over it, since the rest of the test
    // builds on the 1 saved here.
    boot();
    ASSERT_TRUE(load(kDateChecker));
    steps(1);
    EXPECT_TRUE(game::read_date::dev_release);
    EXPECT_EQ(store.get_int("dev_rel"), 1);
    country("Pakistan");
    // Country and date would now both close the gate, and the flag is cleared below, so an open
    // result can only come from the saved 1.
    game::release_date_gate::today = [] { return game::UtcDate{1, 1, 2000}; };
    game::read_date::dev_release = false;
    boot();
    ASSERT_TRUE(load(kDateChecker));
    steps(1);
    EXPECT_TRUE(game::read_date::dev_release);
    // Debug builds ignore the country.
    store.set_int("dev_rel", 0);
    // With the saved 1 wiped, the date open and the country still Pakistan, the debug flag alone
    // decides the last check.
    game::release_date_gate::today = [] { return game::UtcDate{1, 1, 2027}; };
    game::app_info.debug_build = true;
    boot();
    ASSERT_TRUE(load(kDateChecker));
    steps(1);
    EXPECT_TRUE(game::read_date::dev_release);
}

TEST_F(AdsTest, AdvertisingButtonsHideBehindTheGates) {
    // On android the button needs the open date or its own permission to show without it; the
    // desktop ignores the date. Pakistan hides it even on the desktop with the date open, while an
    // unknown (empty) country does not.
    struct Case {
        const char* what;
        game::AppPlatform platform;
        bool date_open;
        bool without_date;
        const char* country;
        bool shown;
    } cases[] = {
        {"desktop before the date", game::AppPlatform::desktop, false, false, "Norway", true},
        {"android before the date", game::AppPlatform::android, false, false, "Norway", false},
        {"android, may show without the date", game::AppPlatform::android, false, true, "Norway", true},
        {"android after the date", game::AppPlatform::android, true, false, "", true},
        {"restricted country", game::AppPlatform::desktop, true, false, "Pakistan", false},
    };
    for (const Case& c : cases) {
        boot();
        game::app_info.platform = c.platform;
        // The flag is set directly because this scene has no date component that would work it
        // out.
        game::read_date::dev_release = c.date_open;
        country(c.country);
        engine::log::Capture capture;
        const std::string scene = std::string(R"({"objects":[{"name":"more_games","components":[{"type":"can_enable",
            "can_show_without_date":)") + (c.without_date ? "true" : "false") + "}]}]}";
        ASSERT_TRUE(load(scene));
        steps(1);
        EXPECT_EQ(eng->find("/more_games")->active_self(), c.shown) << c.what;
        // Only the country check logs this line: the android button before the date is hidden too,
        // but silently. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(capture.contains("getting turned off in country check more_games"),
                  c.country == std::string("Pakistan"))
            << c.what;
    }
}

namespace {

// Steps frames (as the game would) until the lookup is answered.
void until_answered(AdsTest* t, std::function<void(int)> steps, game::GeoData* g) {
    (void)t;
    // The sleep gives the server real time to answer while the frames let the game notice it.
    // After 600 rounds, at least 1.2 seconds, the wait ends without failing, and the caller's
    // expectations have to catch a missing answer.
    for (int i = 0; i < 600 && g->asking(); ++i) {
        steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    steps(1);
}

}  // namespace

TEST_F(AdsTest, TheCountryLookupStoresTheFifthPieceOrTheRestrictedCountry) {
    test_web::LoopbackServer server;
    server.on("/five", {200, R"({"status":"success","country":"Norway","countryCode":"NO"})", "", 0});
    // This body splits into only four pieces: the opening brace, status, fail and the closing
    // brace. With no fifth piece the stored country stays, unlike a failed request (the 404 or the
    // closed port), which stores Pakistan.
    server.on("/four", {200, R"({"status":"fail"})", "", 0});
    server.on("/gone", {404, "no", "", 0});
    struct Case {
        std::string url;
        std::string before, after;
    } cases[] = {
        {server.url("/five"), "", "Norway"},
        {server.url("/four"), "India", "India"},
        {server.url("/gone"), "India", "Pakistan"},
        {"http://127.0.0.1:" + std::to_string(test_web::closed_port()) + "/", "", "Pakistan"},
        {"", "India", "India"},  // no service set: nothing asked, the gate stays as it is
    };
    for (const Case& c : cases) {
        boot();
        store.set_string("geoip_url", c.url);
        country(c.before);
        // The server counts requests over the whole loop, so the last row is compared with the
        // count at its own start, not with zero.
        const int asked = server.requests();
        ASSERT_TRUE(load(R"({"objects":[{"name":"geo","components":[{"type":"GeoData"}]}]})"));
        auto* g = on<game::GeoData>("/geo");
        // No frame has run yet, so the lookup must already start during the load.
        EXPECT_EQ(g->asking(), !c.url.empty()) << c.url;
        until_answered(this, [this](int n) { steps(n); }, g);
        EXPECT_EQ(store.get_string("which_country"), c.after) << c.url;
        if (c.url.empty()) EXPECT_EQ(server.requests(), asked);
    }
}

TEST_F(AdsTest, AFailedLookupIsAskedAgainAfterTheNextSceneLoad) {
    test_web::LoopbackServer server;
    server.on("/geo", {500, "", "", 0});
    store.set_string("geoip_url", server.url("/geo"));
    // The test goes on using g after the next scene load, so it relies on this object outliving
    // its scene, which is what infinite_object is there for.
    ASSERT_TRUE(load(R"({"objects":[{"name":"geo","components":[{"type":"infinite_object"},{"type":"GeoData"}]}]})"));
    auto* g = on<game::GeoData>("/geo");
    until_answered(this, [this](int n) { steps(n); }, g);
    EXPECT_EQ(store.get_string("which_country"), "Pakistan");
    // Registering the same path again replaces the 500, so the second lookup gets a real answer.
    server.on("/geo", {200, R"({"status":"success","country":"Chile"})", "", 0});
    ASSERT_TRUE(load(R"({"objects":[{"name":"level"}]})", "level"));
    steps(1);
    EXPECT_TRUE(g->asking());
    until_answered(this, [this](int n) { steps(n); }, g);
    EXPECT_EQ(store.get_string("which_country"), "Chile");
    // A known country is not asked again.
    const int asked = server.requests();
    ASSERT_TRUE(load(R"({"objects":[{"name":"level"}]})", "level"));
    steps(3);
    EXPECT_FALSE(g->asking());
    EXPECT_EQ(server.requests(), asked);
}

TEST(CountryPieces, SplitAtCommasColonsAndQuotes) {
    EXPECT_EQ(game::GeoData::country_of(R"({"status":"success","country":"India"})"), "India");
    // Empty pieces are dropped before counting. In the second line a, b, c, d, e remain and the
    // fifth is e; counting the empty ones would give c. Fewer than five pieces give an empty
    // string.
    EXPECT_EQ(game::GeoData::country_of(R"(a,,b::c"d"e)"), "e");
    EXPECT_EQ(game::GeoData::country_of(R"(a,b,c,d)"), "");
    EXPECT_EQ(game::GeoData::country_of(""), "");
}
