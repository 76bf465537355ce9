// Network F's two interstitials (the main one and the fill one), on the ads
// object, Android only: each is kept loaded, shown when its waterfall entry
// comes, and reloaded when shown or closed. Elsewhere every operation does
// nothing, so a waterfall that reaches one of these entries ends there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/ads_common.h"
#include "platform/ads/network_f.h"
#include "platform/core/component.h"

namespace game {

class FB_Ads_Calling : public engine::Component {
public:
    std::string fb_ins_id;   ///< empty: the setting "fb_ins_id"
    std::string fb_fill_id;  ///< empty: the setting "fb_fill_id"
    std::unique_ptr<engine::ads::f::Interstitial> interstitialAd;
    std::unique_ptr<engine::ads::f::Interstitial> interstitial_fill_Ad;
    bool isLoaded = false;
    bool didClose = false;
    bool fill_ad_loaded = false;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void ShowInterstitial_Fb();
    void ShowFill_Fb();
    void LoadInterstitial();
    void LoadFillInterstitial();

private:
    // A replaced object may be inside its own callback: it is freed on the next frame.
    void retire(std::unique_ptr<engine::ads::f::Interstitial>& ad);
    std::vector<std::unique_ptr<engine::ads::f::Interstitial>> retired_;
    ads::SceneLoadWatch scenes_;
};

}  // namespace game
