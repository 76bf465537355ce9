// Network F's interstitials; see FB_Ads_Calling.h.
#include "game/ads/FB_Ads_Calling.h"

#include "game/ads/ads_messages.h"
#include "game/core/keys.h"
#include "platform/store/settings_store.h"

namespace game {

void FB_Ads_Calling::awake() {
    // An id already set on the component wins over the stored one; without a store both stay as
    // they are.
    if (const engine::store::SettingsStore* st = engine().store()) {
        if (fb_ins_id.empty()) fb_ins_id = keys::get(*st, keys::fb_ins_id);
        if (fb_fill_id.empty()) fb_fill_id = keys::get(*st, keys::fb_fill_id);
    }
}

void FB_Ads_Calling::start() {
    scenes_.reset(engine());
    LoadInterstitial();
    LoadFillInterstitial();
}

// The pointer is null after the move, so the caller can put a new object in its place. An empty
// slot, as on the first load, is skipped.
void FB_Ads_Calling::retire(std::unique_ptr<engine::ads::f::Interstitial>& ad) {
    if (!ad) return;
    ad->release();
    retired_.push_back(std::move(ad));
}

void FB_Ads_Calling::update() {
    retired_.clear();
    if (!scenes_.loaded_since(engine())) return;
    LoadInterstitial();
    LoadFillInterstitial();
}

void FB_Ads_Calling::LoadInterstitial() {
    if (!ads::on_android()) return;
    // The new object replaces the old one; the old one is released first.
    retire(interstitialAd);
    interstitialAd = std::make_unique<engine::ads::f::Interstitial>(fb_ins_id);
    interstitialAd->register_with(&game_object());
    // The callbacks are set before load is called, so an answer that comes at once still finds
    // them.
    interstitialAd->callbacks.loaded = [this] {
        isLoaded = true;
        didClose = false;
    };
    interstitialAd->callbacks.failed = [this](const std::string&) { isLoaded = false; };
    // This runs inside the advertisement's own callback. LoadInterstitial parks that object in
    // retired_ instead of destroying it, so the lambda being executed stays alive until a later
    // update clears the list.
    interstitialAd->callbacks.closed = [this] {
        isLoaded = false;
        didClose = true;
        if (interstitialAd) interstitialAd->release();
        LoadInterstitial();
    };
    interstitialAd->load();
}

void FB_Ads_Calling::LoadFillInterstitial() {
    if (!ads::on_android()) return;
    retire(interstitial_fill_Ad);
    interstitial_fill_Ad = std::make_unique<engine::ads::f::Interstitial>(fb_fill_id);
    interstitial_fill_Ad->register_with(&game_object());
    interstitial_fill_Ad->callbacks.loaded = [this] { fill_ad_loaded = true; };
    // A failed fill load leaves fill_ad_loaded as it was.
    interstitial_fill_Ad->callbacks.closed = [this] {
        fill_ad_loaded = false;
        if (interstitial_fill_Ad) interstitial_fill_Ad->release();
        LoadFillInterstitial();
    };
    interstitial_fill_Ad->load();
}

void FB_Ads_Calling::ShowInterstitial_Fb() {
    if (!ads::on_android()) return;
    // The flag is cleared before the show, so one load is offered at most once; a second call
    // before the next load finishes takes the path below.
    if (isLoaded && interstitialAd) {
        isLoaded = false;
        // A show the network refuses (its advertisement expired) passes on like an empty entry.
        if (interstitialAd->show()) return;
    }
    // Reached when nothing was loaded or the show was refused: a fresh load is started for a later
    // turn, and the message passes the present turn on.
    LoadInterstitial();
    game_object().send(msg::rotate_ads);
}

void FB_Ads_Calling::ShowFill_Fb() {
    if (!ads::on_android()) return;
    // The same steps as for the main interstitial, but with a flag of its own, so either one can
    // be ready without the other.
    if (fill_ad_loaded && interstitial_fill_Ad) {
        fill_ad_loaded = false;
        if (interstitial_fill_Ad->show()) return;
    }
    LoadFillInterstitial();
    game_object().send(msg::rotate_ads);
}

void FB_Ads_Calling::on_destroy() {
    // Only the two current objects need releasing here, since retire released the parked ones when
    // it took them.
    if (interstitialAd) interstitialAd->release();
    if (interstitial_fill_Ad) interstitial_fill_Ad->release();
}

}  // namespace game
