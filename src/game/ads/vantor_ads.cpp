// Network V's adapters; see vantor_ads.h.
#include "game/ads/vantor_ads.h"

#include "game/ads/ads_messages.h"
#include "game/core/ad_gates.h"
#include "game/core/keys.h"
#include "platform/ads/network_v.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Connects the ads object to the network's library, whose initialised, ready and showing states
// are global and shared by the three components. Identifiers are filled on awake, before start
// uses them to initialise. Videos that are not ready hand over by a message to the same object,
// and the banner hands its place to the cross-promotion banner. Library callbacks hold references
// that are checked on use, since the object may be gone by then.
void fill_from_setting(engine::Engine& engine, std::string& field, const keys::StringKey& key) {
    if (!field.empty()) return;
    if (const engine::store::SettingsStore* st = engine.store()) field = keys::get(*st, key);
    else field = std::string(key.fallback);
}

}  // namespace

namespace v = engine::ads::v;

// ---- VantorAdsExample ----------------------------------------------------------

void VantorAdsExample::awake() {
    fill_from_setting(engine(), androidGameId, keys::vantor_android_game_id);
    fill_from_setting(engine(), iosGameId, keys::vantor_ios_game_id);
    ads::configure_simulated_networks(engine());
}

void VantorAdsExample::start() {
    // VantorBanner's start can initialise the library as well; testing is_initialized on both
    // sides makes their order irrelevant.
    if (!androidGameId.empty() && v::is_supported() && !v::is_initialized()) v::initialize(androidGameId, enableTestMode);
}

// ---- vantor_ads_calling --------------------------------------------------------

void vantor_ads_calling::awake() { fill_from_setting(engine(), zoneId, keys::vantor_zone_id); }

void vantor_ads_calling::show_vantro_ad() {
    if (!v::is_ready()) {
        // Nothing to show, so the request goes back to the object's other components for the next
        // network to try.
        game_object().send(msg::rotate_ads);
        return;
    }
    if (!v::is_showing()) v::show();
}

void vantor_ads_calling::show_vantro_ad_dev() {
    if (!v::is_ready()) {
        // The level-start path has a fallback message of its own, apart from rotate_ads.
        game_object().send(msg::show_CB_ins_starter);
        return;
    }
    if (!v::is_showing()) v::show();
}

// Asks about the rewarded placement that show_ad plays, whereas the two methods above ask without
// naming a placement.
bool vantor_ads_calling::is_ad_available() { return v::is_ready(zoneId); }

void vantor_ads_calling::show_ad() {
    if (v::is_showing()) return;
    // The callback captures this reference instead of the component, so a video that ends after
    // the object is destroyed sends nothing.
    engine::ObjectRef self = &game_object();
    v::show(zoneId, [self](engine::ads::Outcome o) {
        if (o != engine::ads::Outcome::finished) return;  // skipped and failed grant nothing
        if (engine::GameObject* g = self.get()) g->send(msg::ad_the_reward);
    });
}

// ---- VantorBanner --------------------------------------------------------------

void VantorBanner::awake() { fill_from_setting(engine(), placementId, keys::vantor_banner_placement); }

void VantorBanner::start() {
    // Takes over the identifier and test mode of the setup component on the same object, replacing
    // this component's own values; without one, they stay.
    if (auto* setup = game_object().get_component<VantorAdsExample>()) {
        testMode = setup->enableTestMode;
        gameId = setup->androidGameId;
    }
    is_banner_loaded = false;
    if (!v::is_initialized() && !gameId.empty()) v::initialize(gameId, testMode);
    scenes_.reset(engine());
    // Delays the first load by 5 s; a scene load or a show request may start one earlier.
    invoke(msg::LoadBanner.name(), 5.0f);
}

void VantorBanner::update() {
    if (scenes_.loaded_since(engine())) LoadBanner();
}

void VantorBanner::LoadBanner() {
    engine::Ref<VantorBanner> self = this;
    v::banner_load(
        placementId,
        [self] {
            if (VantorBanner* b = self.get()) b->is_banner_loaded = true;
        },
        [self](const std::string&) {
            VantorBanner* b = self.get();
            if (!b) return;
            b->is_banner_loaded = false;
            // A failed load brings up the cross-promotion banner at once. That object may have no
            // component answering the message, hence DontRequireReceiver.
            if (engine::GameObject* promo = ads::cross_promotion_banner(b->engine()))
                promo->send(msg::on_btn_banner, engine::SendOptions::DontRequireReceiver);
        });
}

void VantorBanner::show_banner_vantor() {
    if (!country_gate_open(engine().store())) return;
    if (!v::is_initialized() && !gameId.empty()) v::initialize(gameId, testMode);
    // The load reports through its callbacks, which only set the flag on success, so the next line
    // decides on the state known right now.
    if (!is_banner_loaded) LoadBanner();
    show_when_ready();
}

void VantorBanner::show_when_ready() {
    engine::GameObject* promo = ads::cross_promotion_banner(engine());
    // Both must hold: the library has the placement ready and this component has seen its load
    // succeed. Otherwise the cross-promotion banner is asked to fill the place.
    if (v::is_ready(placementId) && is_banner_loaded) {
        v::banner_position_bottom_centre();
        v::banner_show(placementId);
        // Closes the cross-promotion banner so that the two do not share the screen.
        if (promo) promo->send(msg::close_btn_banner, engine::SendOptions::DontRequireReceiver);
    } else if (promo) {
        promo->send(msg::on_btn_banner, engine::SendOptions::DontRequireReceiver);
    }
}

// is_banner_loaded stays set, so a later show can reuse the loaded banner without a new load.
void VantorBanner::hide_banner_vantor() { v::banner_hide(); }

}  // namespace game
