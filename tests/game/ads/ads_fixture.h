// An engine with an in-memory store, the advertising components and the
// simulated networks, and a Listener that notes the waterfall's messages on
// the ads object and the reward reaching the level interface.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/ads_module.h"
#include "game/ads/infinite_object.h"
#include "game/ads/read_date.h"
#include "game/core/ad_gates.h"
#include "game/core/app_platform.h"
#include "platform/ads/ad_simulator.h"
#include "platform/ads/network_v.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_module.h"

namespace adstest {

// Provides the engine, scene and probes for the advertising tests. ADS_TEST_HEAR defines a method
// that records its own name, so a Listener placed beside the real components keeps the messages in
// the order they arrived. A test sets the platform, country and fill rates, loads a scene, steps
// frames until the simulated networks have answered, then sends messages to objects by path. It
// reads back what the Listeners heard and what the simulator shows. The store belongs to the
// fixture, not the engine, so its contents survive boot().
#define ADS_TEST_HEAR(msg) \
    void msg() { heard.push_back(#msg); }

class Listener : public engine::Component {
public:
    // Keeps order and repeats, so a test can compare a whole walk through the waterfall.
    std::vector<std::string> heard;
    int count(const std::string& m) const { return int(std::count(heard.begin(), heard.end(), m)); }
    ADS_TEST_HEAR(ShowInterstitial_Fb)
    ADS_TEST_HEAR(show_vantro_ad)
    ADS_TEST_HEAR(ShowFill_Fb)
    ADS_TEST_HEAR(show_CB_ins)
    ADS_TEST_HEAR(show_CB_home)
    ADS_TEST_HEAR(show_CB_ins_starter)
    ADS_TEST_HEAR(rotate_ads)
    ADS_TEST_HEAR(ad_the_reward)
    ADS_TEST_HEAR(reward_video_add_coins)
    ADS_TEST_HEAR(on_btn_banner)
    ADS_TEST_HEAR(close_btn_banner)
};

// Runs for every test on the one process-wide registry, so the same types are registered
// repeatedly. A message added to Listener needs its op here under the same name.
inline void register_types() {
    auto& r = engine::Registry::instance();
    engine::ui::register_ui_types(r);
    game::register_ads_types(r);
    r.component<Listener>("AdsTestListener")
        .op("ShowInterstitial_Fb", &Listener::ShowInterstitial_Fb)
        .op("show_vantro_ad", &Listener::show_vantro_ad)
        .op("ShowFill_Fb", &Listener::ShowFill_Fb)
        .op("show_CB_ins", &Listener::show_CB_ins)
        .op("show_CB_home", &Listener::show_CB_home)
        .op("show_CB_ins_starter", &Listener::show_CB_ins_starter)
        .op("rotate_ads", &Listener::rotate_ads)
        .op("ad_the_reward", &Listener::ad_the_reward)
        .op("reward_video_add_coins", &Listener::reward_video_add_coins)
        .op("on_btn_banner", &Listener::on_btn_banner)
        .op("close_btn_banner", &Listener::close_btn_banner);
}

/// The ads object as the start-up scene has it (the listener first, so that it
/// notes each message before the adapters pass it on), a level interface that hears
/// the reward, and the results panel's double-coins button.
inline const char* kAdsScene = R"({"objects":[
 {"name":"ads","tag":"ads_obj","components":[{"type":"AdsTestListener"},{"type":"ads_calling"},{"type":"Banner_Manager"},
   {"type":"FB_Ads_Calling"},{"type":"VantorAdsExample"},{"type":"vantor_ads_calling"},{"type":"VantorBanner"},
   {"type":"chartboost_implementation"},{"type":"infinite_object"}]},
 {"name":"gui","tag":"ingamegui","components":[{"type":"AdsTestListener"}]},
 {"name":"double","tag":"double_coins","components":[{"type":"double_coins"}]},
 {"name":"promo","tag":"custom_banner","components":[{"type":"AdsTestListener"}]}]})";

class AdsTest : public ::testing::Test {
protected:
    // These flags are static and would carry over from the previous test, so they are put back
    // before boot() builds the engine.
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        register_types();
        game::app_info = {};
        game::read_date::dev_release = false;
        game::read_date_starter::dev_release = false;
        game::infinite_object::objCreated = false;
        engine::ads::v::reset();
        boot();
    }
    void TearDown() override {
        // The engine goes first, so none of its components is alive when the gates and the
        // platform data are reset.
        eng.reset();
        game::install_ad_gates(nullptr);
        game::release_date_gate::today = nullptr;
        game::app_info = {};
    }
    // Also called inside tests to start each table row on a new engine. The simulator is reached
    // through the engine, so fill rates are set again afterwards; the stored country and app_info
    // are left as they were.
    void boot() {
        // Without this the new engine would be built while the old one was still alive.
        eng.reset();
        game::infinite_object::objCreated = false;
        engine::ads::v::reset();
        eng = std::make_unique<engine::Engine>(engine::EngineConfig{});
        eng->set_store(&store);
    }
    engine::ads::AdSimulator& sim() { return engine::ads::AdSimulator::of(*eng); }
    bool load(const std::string& json, const char* name = "t") { return eng->load_scene_from_text(name, json); }
    // Frames run at 60 a second, so the 75 of settle() are 1.25 s.
    void steps(int n) {
        for (int i = 0; i < n; ++i) eng->step_frame();
    }
    /// Past every simulated load (1 s).
    void settle() { steps(75); }
    // The waterfall's order is fixed at start, so call this before load() to affect it.
    void country(const std::string& c) { store.set_string("which_country", c); }
    // Gives null if the object or the component is missing. The pointer belongs to the current
    // engine and must not be kept across boot().
    template <class T>
    T* on(const char* path) {
        engine::GameObject* o = eng->find(path);
        return o ? o->get_component<T>() : nullptr;
    }
    Listener* ads_heard() { return on<Listener>("/ads"); }
    // The path must name an existing object; the result of find() is used directly.
    void send(const char* path, const char* message) { eng->find(path)->send_message(message); }

    // Declared before `eng`, which holds a pointer to it, so it is destroyed after the engine.
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace adstest
