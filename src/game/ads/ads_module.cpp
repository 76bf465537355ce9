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
#include "game/ads/Share.h"
#include "game/ads/custom_ad_panel.h"
#include "game/ads/custom_ad_static.h"
#include "game/ads/custom_banner.h"
#include "game/ads/custom_banner_timer.h"
#include "game/ads/links.h"
#include "game/ads/open_adv_games.h"
#include "game/ads/remote_more_games.h"
#include "platform/core/registry.h"

namespace game {

namespace {

// Binds the advertising components' C++ members to the string names by which the registry knows
// them. Instance fields go in as member pointers, static ones as plain addresses through
// static_field, and operations under either a shared message constant or a literal name.
// register_ads_types is the entry point and finishes by calling register_promo_types. The two
// templates serve classes with a common set of fields; register_date_gate casts each member
// pointer to the concrete gate class, which also accepts a member inherited from a base.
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
    // dev_release belongs to the class, not to an object, so it is registered by component name
    // outside the field chain. can_enable::check reads read_date::dev_release on Android.
    r.static_field(name, "dev_release", &Gate::dev_release);
}

// The fields live in remote_more_games_base, and a pointer to a base member has the base's type.
// The casts turn it into a pointer to a member of Fetcher, the class being registered. The builder
// is returned so that a caller can chain fields of its own.
template <class Fetcher>
auto register_remote_more_games(engine::Registry& r, const char* name) {
    using RB = remote_more_games_base;
    return r.component<Fetcher>(name)
        .field("account_name_is", static_cast<int Fetcher::*>(&RB::account_name_is))
        .field("serverUrl", static_cast<std::string Fetcher::*>(&RB::serverUrl))
        .field("account_string", static_cast<std::string Fetcher::*>(&RB::account_string));
}

}  // namespace

// Declared here because register_ads_types calls it before its definition, and the header offers
// only register_ads_types.
void register_promo_types(engine::Registry& r);

void register_ads_types(engine::Registry& r) {
    // ads_calling::start overwrites formation and selected_formation, so values set through these
    // fields before then do not last. The first three operations answer messages without
    // arguments; the last two, one returning a value and one taking an object, go by literal name.
    // CB_script and vantor_script are not registered, as start looks them up on the object.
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
    // Each call instantiates the template for one gate, so a field added there appears on both
    // components.
    register_date_gate<read_date>(r, "read_date");
    register_date_gate<read_date_starter>(r, "read_date_starter");
    r.component<Banner_Manager>("Banner_Manager")
        .op(msg::show_banner, &Banner_Manager::show_banner)
        .op(msg::hide_banner, &Banner_Manager::hide_banner);
    // Off by default. When set, the Android date check is skipped, but the country gate still
    // applies.
    r.component<can_enable>("can_enable").field("can_show_without_date", &can_enable::can_show_without_date);
    r.component<double_coins>("double_coins")
        .op(msg::check_again_for_ad_avail, &double_coins::check_again_for_ad_avail)
        .op(msg::double_coins_pressed, &double_coins::double_coins_pressed);
    r.component<GeoData>("GeoData");
    r.component<infinite_object>("infinite_object");
    r.static_field("infinite_object", "objCreated", &infinite_object::objCreated);

    // Both messages are waterfall entries that ads_calling finds by name in its formation, so an
    // operation dropped here would leave that entry without a receiver on this component.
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
    // show_vantro_ad is a waterfall entry and opens the order used outside India. For rewarded
    // videos ads_calling calls is_ad_available and show_ad directly through its typed reference,
    // so that path does not go through these registrations.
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
    // show_CB_ins and show_CB_home are the fourth and fifth waterfall entries in both country
    // orders. show_CB_ins_starter is in neither order and does not pass a request on.
    r.component<chartboost_implementation>("chartboost_implementation")
        .op(msg::show_CB_ins, &chartboost_implementation::show_CB_ins)
        .op(msg::show_CB_home, &chartboost_implementation::show_CB_home)
        .op(msg::show_CB_ins_starter, &chartboost_implementation::show_CB_ins_starter)
        .op("is_reward_avail", &chartboost_implementation::is_reward_avail)
        .op("show_CB_reward_video", &chartboost_implementation::show_CB_reward_video);
    register_promo_types(r);
}

void register_promo_types(engine::Registry& r) {
    r.component<links>("links")
        .field("plate_form", &links::plate_form)
        .field("android_app_link", &links::android_app_link)
        .field("android_more_games", &links::android_more_games)
        .field("ios_rate_app", &links::ios_rate_app)
        .field("ios_more_app", &links::ios_more_app)
        .field("amazon_app_link", &links::amazon_app_link)
        .field("amazon_more_games", &links::amazon_more_games);
    // rate_us_link ends the text built by Share::share_text, which reads it afresh on each call,
    // so a new value shows up in the next share.
    r.static_field("links", "rate_us_link", &links::rate_us_link);
    r.static_field("links", "more_games_link", &links::more_games_link);
    r.static_field("links", "more_games_link1", &links::more_games_link1);
    r.static_field("links", "privacy_link", &links::privacy_link);
    r.static_field("links", "fb_link", &links::fb_link);
    register_remote_more_games<remote_more_games_global>(r, "remote_more_games_global");
    // Adds two fields to the chain that the helper returns; remote_more_games_global above gets
    // the three shared ones alone.
    register_remote_more_games<remote_more_games>(r, "remote_more_games")
        .field("can_fetch_url", &remote_more_games::can_fetch_url)
        .field("once_in_life", &remote_more_games::once_in_life);
    r.component<custom_banner_timer>("custom_banner_timer")
        .field("banners", &custom_banner_timer::banners)
        .field("counter", &custom_banner_timer::counter)
        .op(msg::on_btn_banner, &custom_banner_timer::on_btn_banner)
        .op(msg::close_btn_banner, &custom_banner_timer::close_btn_banner)
        .op("more_game_pressed_1", &custom_banner_timer::more_game_pressed_1)
        .op("open_link", &custom_banner_timer::open_link)
        .op("disable_it", &custom_banner_timer::disable_it);
    r.component<custom_banner>("custom_banner")
        .field("banners", &custom_banner::banners)
        .field("ads_Object", &custom_banner::ads_Object)
        .op(msg::on_btn_banner, &custom_banner::on_btn_banner)
        .op(msg::close_btn_banner, &custom_banner::close_btn_banner)
        .op("more_game_pressed_1", &custom_banner::more_game_pressed_1)
        .op("open_link", &custom_banner::open_link);
    // off_all_panels hides the panels but leaves the rotation running, so the next turn shows one
    // again while the component is enabled.
    r.component<custom_ad_panel>("custom_ad_panel")
        .field("panels", &custom_ad_panel::panels)
        .op("off_all_panels", &custom_ad_panel::off_all_panels)
        .op("open_link", &custom_ad_panel::open_link);
    // game_images, game_names and games_links are parallel: index 2 in each must describe the same
    // game. pkg_id is rewritten whenever a game is chosen, so a value set here lasts only until
    // the first choice.
    r.component<custom_ad_static>("custom_ad_static")
        .field("icon", &custom_ad_static::icon)
        .field("game_name", &custom_ad_static::game_name)
        .field("game_images", &custom_ad_static::game_images)
        .field("game_names", &custom_ad_static::game_names)
        .field("games_links", &custom_ad_static::games_links)
        .field("pkg_id", &custom_ad_static::pkg_id)
        .op("open_link", &custom_ad_static::open_link)
        .op("open_sponsored_link", &custom_ad_static::open_sponsored_link);
    r.component<open_adv_games>("open_adv_games").op("open_link", &open_adv_games::open_link);
    // notice may stay unset: share_game then skips the label on the desktop and still returns
    // true.
    r.component<Share>("Share").field("notice", &Share::notice).op("share_game", &Share::share_game);
}

}  // namespace game
