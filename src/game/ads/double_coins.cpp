// The double-coins button; see double_coins.h.
#include "game/ads/double_coins.h"

#include "game/ads/ads_calling.h"
#include "game/ads/ads_common.h"
#include "platform/core/engine.h"

namespace game {

void double_coins::check_again_for_ad_avail() {
    vantor_ads_script = engine().find_object_of_type<ads_calling>();
    ads_calling* a = vantor_ads_script.get();
    // Elsewhere the button keeps the state the scene gave it.
    if (!on_phone()) return;
    game_object().set_active(a && a->is_reward_avail());
}

void double_coins::double_coins_pressed() {
    if (!vantor_ads_script) vantor_ads_script = engine().find_object_of_type<ads_calling>();
    if (ads_calling* a = vantor_ads_script.get()) a->show_reward(&game_object());
    game_object().set_active(false);
}

}  // namespace game
