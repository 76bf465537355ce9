// The scene messages that the advertising components answer, declared once
// with their argument's type. The level, the interface and the menus send the
// requests to the ads object (tagged "ads_obj"); the adapters pass requests on
// to that same object.
#pragma once

#include "platform/core/message.h"

namespace game::msg {

// ---- Requests to the ads object ----
inline const engine::Message<> start_ad{"start_ad"};      // ads_calling: a waterfall from entry 0
inline const engine::Message<> rotate_ads{"rotate_ads"};  // ads_calling: the next entry
inline const engine::Message<> ad_the_reward{"ad_the_reward"};  // ads_calling: a rewarded video was watched
inline const engine::Message<> show_banner{"show_banner"};      // Banner_Manager
inline const engine::Message<> hide_banner{"hide_banner"};      // Banner_Manager
inline const engine::Message<> show_vantro_ad_dev{"show_vantro_ad_dev"};  // vantor_ads_calling: level start

// ---- The waterfall's entries ----
inline const engine::Message<> ShowInterstitial_Fb{"ShowInterstitial_Fb"};  // FB_Ads_Calling
inline const engine::Message<> ShowFill_Fb{"ShowFill_Fb"};                  // FB_Ads_Calling
inline const engine::Message<> show_vantro_ad{"show_vantro_ad"};            // vantor_ads_calling
inline const engine::Message<> show_CB_ins{"show_CB_ins"};                  // chartboost_implementation
inline const engine::Message<> show_CB_home{"show_CB_home"};                // chartboost_implementation
inline const engine::Message<> show_CB_ins_starter{"show_CB_ins_starter"};  // chartboost_implementation

// ---- Interface events and scheduled calls ----
inline const engine::Message<> check_again_for_ad_avail{"check_again_for_ad_avail"};  // double_coins
inline const engine::Message<> double_coins_pressed{"double_coins_pressed"};          // double_coins (its button)
inline const engine::Message<> show_fb_banner_rect{"show_fb_banner_rect"};            // Fb_Rect_banner
inline const engine::Message<> dispose_rect_banner{"dispose_rect_banner"};            // Fb_Rect_banner
inline const engine::Message<> ChangePosition{"ChangePosition"};                      // Fb_Rect_banner
inline const engine::Message<> disose_it{"disose_it"};                                // NativeBannerAdScene
inline const engine::Message<> LoadBanner{"LoadBanner"};  // VantorBanner (scheduled), Fb_Rect_banner

// ---- Sent to the cross-promotion banners ("custom_banner", "custom_banner_timer") ----
inline const engine::Message<> on_btn_banner{"on_btn_banner"};
inline const engine::Message<> close_btn_banner{"close_btn_banner"};

}  // namespace game::msg
