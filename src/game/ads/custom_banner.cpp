// One random house banner; see custom_banner.h.
#include "game/ads/custom_banner.h"

#include "game/ads/ads_common.h"
#include "game/ads/links.h"
#include "game/ads/promo_common.h"
#include "platform/core/game_object.h"

namespace game {

// Keeps at most one banner of the list on screen by hiding them all before each random pick, and
// sends its link buttons through the shared promo helpers.
void custom_banner::on_enable() {
    game_object().set_tag("custom_banner");
    show_random();
    ads_Object = ads::ads_object(engine());
    // Undoes the pick that show_random has just made, so the object starts with no banner visible.
    promo::hide_all(banners);
}

void custom_banner::show_random() {
    promo::hide_all(banners);
    if (banners.empty()) return;
    // The upper bound is exclusive: three banners give index 0, 1 or 2.
    promo::show(banners, engine().random().range(0, static_cast<int>(banners.size())));
}

void custom_banner::on_btn_banner() { show_random(); }

void custom_banner::close_btn_banner() { promo::hide_all(banners); }

void custom_banner::more_game_pressed_1() { promo::open(links::more_games_link1); }

void custom_banner::open_link(std::string pkg_id) { promo::open(promo::android_store_page(engine(), pkg_id)); }

}  // namespace game
