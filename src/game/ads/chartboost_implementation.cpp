// Network C's adapter; see chartboost_implementation.h.
#include "game/ads/chartboost_implementation.h"

#include "game/ads/ads_messages.h"
#include "platform/ads/ad_simulator.h"
#include "platform/ads/network_c.h"

namespace game {

namespace c = engine::ads::c;
using engine::ads::kCDefault;
using engine::ads::kCStartup;

// Keeps interstitials and a rewarded video cached and shows them on request, asking for a
// replacement after each show. A waterfall entry with nothing cached sends rotate_ads to its own
// object, where ads_calling moves on. start caches everything and subscribes to completed videos,
// update caches again after a scene load, and on_destroy ends the subscription.
void chartboost_implementation::start() {
    // The callback holds an object reference, not this, so a report arriving after the object is
    // gone finds null and sends nothing.
    engine::ObjectRef self = &game_object();
    subscription_ = c::subscribe_rewarded_completed([self](const std::string&, int) {
        if (engine::GameObject* g = self.get()) g->send(msg::ad_the_reward);
    });
    scenes_.reset(engine());
    cache_all();
}

void chartboost_implementation::update() {
    if (scenes_.loaded_since(engine())) cache_all();
}

void chartboost_implementation::on_destroy() {
    if (subscription_) c::unsubscribe_rewarded_completed(subscription_);
}

void chartboost_implementation::cache_all() {
    c::cache_interstitial(kCDefault);
    c::cache_rewarded_video(kCDefault);
    c::cache_interstitial(kCStartup);
}

void chartboost_implementation::show_CB_ins() {
    if (c::has_interstitial(kCDefault)) {
        c::show_interstitial(kCDefault);
        c::cache_interstitial(kCDefault);
        return;
    }
    c::cache_interstitial(kCDefault);
    game_object().send(msg::rotate_ads);
}

void chartboost_implementation::show_CB_home() {
    if (c::has_interstitial(kCStartup)) {
        c::show_interstitial(kCStartup);
        c::cache_interstitial(kCStartup);
        return;
    }
    c::cache_interstitial(kCStartup);
    game_object().send(msg::rotate_ads);
}

// Unlike the waterfall entries it never sends rotate_ads: with nothing at the default location it
// tries the start-up one and then stops.
void chartboost_implementation::show_CB_ins_starter() {
    if (c::has_interstitial(kCDefault)) {
        c::show_interstitial(kCDefault);
        c::cache_interstitial(kCDefault);
        return;
    }
    c::cache_interstitial(kCDefault);
    if (c::has_interstitial(kCStartup)) c::show_interstitial(kCStartup);
    c::cache_interstitial(kCStartup);
}

bool chartboost_implementation::is_reward_avail() {
    if (c::has_rewarded_video(kCDefault)) return true;
    c::cache_rewarded_video(kCDefault);
    // The second look catches a video that the cache request made available at once.
    return c::has_rewarded_video(kCDefault);
}

void chartboost_implementation::show_CB_reward_video() {
    if (c::has_rewarded_video(kCDefault)) c::show_rewarded_video(kCDefault);
    c::cache_rewarded_video(kCDefault);
}

}  // namespace game
