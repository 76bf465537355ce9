// The house banner strip; see custom_banner_timer.h.
#include "game/ads/custom_banner_timer.h"

#include "game/ads/links.h"
#include "game/ads/promo_common.h"
#include "platform/core/game_object.h"

namespace game {

// Rotates the banners in list order from a routine that hides the whole list and then shows one
// entry. The position lives in counter, which closing does not reset and which all running cycles
// share.
void custom_banner_timer::on_enable() { game_object().set_tag("custom_banner_timer"); }

void custom_banner_timer::on_btn_banner() { start_routine(cycle()); }

void custom_banner_timer::close_btn_banner() {
    stop_all_routines();
    promo::hide_all(banners);
}

engine::Routine custom_banner_timer::cycle() {
    for (;;) {
        // The wait comes first, so a new cycle shows its first banner only after 5 s.
        co_await engine::wait_real_seconds(kSeconds);
        // Wraps before use: with three banners counter runs 0, 1, 2, and the 3 left behind becomes
        // 0.
        if (counter >= static_cast<int>(banners.size())) counter = 0;
        promo::hide_all(banners);
        promo::show(banners, counter);  // an empty list shows nothing
        counter += 1;
    }
}

void custom_banner_timer::more_game_pressed_1() { promo::open(links::more_games_link1); }

void custom_banner_timer::open_link(std::string pkg_id) {
    promo::open(promo::android_store_page(engine(), pkg_id));
}

void custom_banner_timer::disable_it() { promo::hide_all(banners); }

}  // namespace game
