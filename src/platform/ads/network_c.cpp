// Network C's client over the simulator; see network_c.h.
#include "platform/ads/network_c.h"

#include <map>

#include "platform/ads/ad_simulator.h"

namespace engine::ads::c {

namespace {

// Forwards calls on a location to the current simulator under a slot name for network C, so stock
// and playback live there and only the reward listeners are kept here. An advertisement is cached
// first and then shown, and a show that the simulator accepts uses it up. A rewarded video whose
// outcome is finished then notifies the subscribed listeners.
AdSimulator& sim() { return AdSimulator::current(); }

// The prefix keeps the two kinds apart at one location: "shop" becomes "interstitial:shop" here
// and "rewarded:shop" below.
std::string interstitial_slot(const std::string& location) { return "interstitial:" + location; }
std::string rewarded_slot(const std::string& location) { return "rewarded:" + location; }

std::map<int, RewardListener>& listeners() {
    static std::map<int, RewardListener> l;
    return l;
}
int next_id = 1;

void cache(const std::string& slot) {
    if (!sim().ready(Network::C, slot)) sim().load(Network::C, slot, nullptr);
}

}  // namespace

bool is_initialized() { return true; }

void cache_interstitial(const std::string& location) { cache(interstitial_slot(location)); }

bool has_interstitial(const std::string& location) { return sim().ready(Network::C, interstitial_slot(location)); }

void show_interstitial(const std::string& location) {
    const std::string slot = interstitial_slot(location);
    if (!sim().ready(Network::C, slot)) return;
    // The advertisement is taken only once show() accepts it, so a refused show leaves it cached.
    if (sim().show(Network::C, AdSimulator::Kind::interstitial, slot, nullptr)) sim().take(Network::C, slot);
}

void cache_rewarded_video(const std::string& location) { cache(rewarded_slot(location)); }

bool has_rewarded_video(const std::string& location) { return sim().ready(Network::C, rewarded_slot(location)); }

void show_rewarded_video(const std::string& location) {
    const std::string slot = rewarded_slot(location);
    if (!sim().ready(Network::C, slot)) return;
    if (sim().show(Network::C, AdSimulator::Kind::rewarded, slot, [location](Outcome o) {
            if (o != Outcome::finished) return;
            // Walking a copy lets a listener subscribe or unsubscribe while it is called; one
            // removed during the walk is still called this time.
            auto copy = listeners();
            for (auto& [id, l] : copy) l(location, 1);
        }))
        sim().take(Network::C, slot);
}

int subscribe_rewarded_completed(RewardListener listener) {
    listeners()[next_id] = std::move(listener);
    return next_id++;
}

void unsubscribe_rewarded_completed(int id) { listeners().erase(id); }

}  // namespace engine::ads::c
