// Field and operation tables of the advertising components.
#include "game/ads/ads_module.h"

#include "game/ads/Banner_Manager.h"
#include "game/ads/FB_Ads_Calling.h"
#include "game/ads/Fb_Rect_banner.h"
#include "game/ads/GeoData.h"
#include "game/ads/NativeBannerAdScene.h"
#include "game/ads/ads_calling.h"
#include "game/ads/ads_messages.h"
#include "game/ads/can_enable.h"
#include "game/ads/chartboost_implementation.h"
#include "game/ads/double_coins.h"
#include "game/ads/infinite_object.h"
#include "game/ads/read_date.h"
#include "game/ads/vantor_ads.h"
#include "platform/core/registry.h"

namespace game {

namespace {

template <class Gate>
void register_date_gate(engine::Registry& r, const char* name) {
    using M = int Gate::*;
    r.component<Gate>(name)
        .field("date", static_cast<M>(&Gate::date))
        .field("month", static_cast<M>(&Gate::month))
        .field("year", static_cast<M>(&Gate::year))
        .field("expected_date", static_cast<M>(&Gate::expected_date))
        .field("expected_month", static_cast<M>(&Gate::expected_month))
        .field("expected_year", static_cast<M>(&Gate::expected_year));
    r.static_field(name, "dev_release", &Gate::dev_release);
}

}  // namespace

void register_ads_types(engine::Registry& r) {
    r.component<ads_calling>("ads_calling")
        .field("ingameGUI_script", &ads_calling::ingameGUI_script)
        .field("formation", &ads_calling::formation)
        .field("selected_formation", &ads_calling::selected_formation)
        .field("is_double_coins", &ads_calling::is_double_coins)
        .field("ad_counter", &ads_calling::ad_counter)
        .op(msg::start_ad, &ads_calling::start_ad)
        .op(msg::rotate_ads, &ads_calling::rotate_ads)
        .op(msg::ad_the_reward, &ads_calling::ad_the_reward)
        .op("is_reward_avail", &ads_calling::is_reward_avail)
        .op("show_reward", &ads_calling::show_reward);
    register_date_gate<read_date>(r, "read_date");
    register_date_gate<read_date_starter>(r, "read_date_starter");
    r.component<Banner_Manager>("Banner_Manager")
        .op(msg::show_banner, &Banner_Manager::show_banner)
        .op(msg::hide_banner, &Banner_Manager::hide_banner);
    r.component<can_enable>("can_enable").field("can_show_without_date", &can_enable::can_show_without_date);
    r.component<double_coins>("double_coins")
        .op(msg::check_again_for_ad_avail, &double_coins::check_again_for_ad_avail)
        .op(msg::double_coins_pressed, &double_coins::double_coins_pressed);
    r.component<GeoData>("GeoData");
    r.component<infinite_object>("infinite_object");
    r.static_field("infinite_object", "objCreated", &infinite_object::objCreated);

    r.component<FB_Ads_Calling>("FB_Ads_Calling")
        .field("fb_ins_id", &FB_Ads_Calling::fb_ins_id)
        .field("fb_fill_id", &FB_Ads_Calling::fb_fill_id)
        .field("isLoaded", &FB_Ads_Calling::isLoaded)
        .field("didClose", &FB_Ads_Calling::didClose)
        .field("fill_ad_loaded", &FB_Ads_Calling::fill_ad_loaded)
        .op(msg::ShowInterstitial_Fb, &FB_Ads_Calling::ShowInterstitial_Fb)
        .op(msg::ShowFill_Fb, &FB_Ads_Calling::ShowFill_Fb);
    r.component<Fb_Rect_banner>("Fb_Rect_banner")
        .field("rect_fb_id", &Fb_Rect_banner::rect_fb_id)
        .field("is_loaded_fb_banner_rect", &Fb_Rect_banner::is_loaded_fb_banner_rect)
        .field("currentAdViewPosition", &Fb_Rect_banner::currentAdViewPosition)
        .op(msg::LoadBanner, &Fb_Rect_banner::LoadBanner)
        .op(msg::show_fb_banner_rect, &Fb_Rect_banner::show_fb_banner_rect)
        .op(msg::dispose_rect_banner, &Fb_Rect_banner::dispose_rect_banner)
        .op(msg::ChangePosition, &Fb_Rect_banner::ChangePosition);
    r.component<NativeBannerAdScene>("NativeBannerAdScene")
        .field("AlternativeBanner", &NativeBannerAdScene::AlternativeBanner)
        .field("native_banner_id", &NativeBannerAdScene::native_banner_id)
        .field("advertiserName", &NativeBannerAdScene::advertiserName)
        .field("sponsored", &NativeBannerAdScene::sponsored)
        .field("iconImage", &NativeBannerAdScene::iconImage)
        .field("callToActionButton", &NativeBannerAdScene::callToActionButton)
        .field("adChoices", &NativeBannerAdScene::adChoices)
        .op(msg::disose_it, &NativeBannerAdScene::disose_it);
    r.component<VantorAdsExample>("VantorAdsExample")
        .field("androidGameId", &VantorAdsExample::androidGameId)
        .field("iosGameId", &VantorAdsExample::iosGameId)
        .field("enableTestMode", &VantorAdsExample::enableTestMode);
    r.component<vantor_ads_calling>("vantor_ads_calling")
        .field("zoneId", &vantor_ads_calling::zoneId)
        .op(msg::show_vantro_ad, &vantor_ads_calling::show_vantro_ad)
        .op(msg::show_vantro_ad_dev, &vantor_ads_calling::show_vantro_ad_dev)
        .op("is_ad_available", &vantor_ads_calling::is_ad_available)
        .op("show_ad", &vantor_ads_calling::show_ad);
    r.component<VantorBanner>("VantorBanner")
        .field("gameId", &VantorBanner::gameId)
        .field("placementId", &VantorBanner::placementId)
        .field("testMode", &VantorBanner::testMode)
        .field("is_banner_loaded", &VantorBanner::is_banner_loaded)
        .op(msg::LoadBanner, &VantorBanner::LoadBanner)
        .op("show_banner_vantor", &VantorBanner::show_banner_vantor)
        .op("hide_banner_vantor", &VantorBanner::hide_banner_vantor);
    r.component<chartboost_implementation>("chartboost_implementation")
        .op(msg::show_CB_ins, &chartboost_implementation::show_CB_ins)
        .op(msg::show_CB_home, &chartboost_implementation::show_CB_home)
        .op(msg::show_CB_ins_starter, &chartboost_implementation::show_CB_ins_starter)
        .op("is_reward_avail", &chartboost_implementation::is_reward_avail)
        .op("show_CB_reward_video", &chartboost_implementation::show_CB_reward_video);
}

}  // namespace game
