// Network V's adapters on the ads object: VantorAdsExample initialises the
// library, vantor_ads_calling shows its videos (the waterfall entry, the
// level-start video and the rewarded video), VantorBanner its bottom banner
// with the cross-promotion banner in its place while it is not ready.
#pragma once

#include <string>

#include "game/ads/ads_common.h"
#include "platform/core/component.h"

namespace game {

class VantorAdsExample : public engine::Component {
public:
    std::string androidGameId;  ///< empty: the setting "vantor_android_game_id"
    std::string iosGameId;      ///< empty: the setting "vantor_ios_game_id"
    bool enableTestMode = false;

    void awake() override;
    void start() override;
};

class vantor_ads_calling : public engine::Component {
public:
    std::string zoneId;  ///< the rewarded placement; empty: the setting "vantor_zone_id"

    void awake() override;
    void show_vantro_ad();
    void show_vantro_ad_dev();
    bool is_ad_available();
    void show_ad();
};

class VantorBanner : public engine::Component {
public:
    std::string gameId;
    std::string placementId;  ///< empty: the setting "vantor_banner_placement"
    bool testMode = true;
    bool is_banner_loaded = false;

    void awake() override;
    void start() override;
    void update() override;
    void LoadBanner();
    void show_banner_vantor();
    void hide_banner_vantor();

private:
    void show_when_ready();
    ads::SceneLoadWatch scenes_;
};

}  // namespace game
