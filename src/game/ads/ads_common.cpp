// Helpers of the advertising components; see ads_common.h.
#include "game/ads/ads_common.h"

#include <algorithm>

#include "game/core/keys.h"
#include "platform/ads/ad_simulator.h"
#include "platform/store/settings_store.h"

namespace game::ads {

// Finds the advertising objects by tag and applies the player's settings to the ad simulator. Each
// lookup runs anew and gives nullptr when nothing carries the tag, so its result needs a check
// before use.
engine::GameObject* ads_object(engine::Engine& engine) { return engine.find_with_tag("ads_obj"); }

engine::GameObject* cross_promotion_banner(engine::Engine& engine) {
    if (engine::GameObject* b = engine.find_with_tag("custom_banner")) return b;
    return engine.find_with_tag("custom_banner_timer");
}

void tell_both_cross_promotion_banners(engine::Engine& engine, const engine::Message<>& message) {
    if (engine::GameObject* b = engine.find_with_tag("custom_banner"))
        b->send(message, engine::SendOptions::DontRequireReceiver);
    if (engine::GameObject* b = engine.find_with_tag("custom_banner_timer"))
        b->send(message, engine::SendOptions::DontRequireReceiver);
}

void configure_simulated_networks(engine::Engine& engine) {
    auto& sim = engine::ads::AdSimulator::of(engine);
    const engine::store::SettingsStore* st = engine.store();
    // Once per run, and only what the player's settings name: the console's changes stay.
    if (!st || sim.configured) return;
    // Set only past the store check, so a call made without a store leaves a later one free to
    // apply the settings.
    sim.configured = true;
    // A stored -2 becomes 0; an absent key leaves the simulator's own value in place, not the
    // key's fallback.
    if (st->has_key(keys::ads_sim_load_seconds.name))
        sim.load_seconds = std::max(0.0f, keys::get(*st, keys::ads_sim_load_seconds));
    if (st->has_key(keys::ads_sim_fill_rate.name)) {
        const float fill = keys::get(*st, keys::ads_sim_fill_rate);
        for (auto n : {engine::ads::Network::F, engine::ads::Network::V, engine::ads::Network::C})
            sim.set_fill_rate(n, fill);
    }
}

}  // namespace game::ads
