// Store pages by package identifier; see open_adv_games.h.
#include "game/ads/open_adv_games.h"

#include "game/ads/promo_common.h"
#include "game/core/app_platform.h"

namespace game {

void open_adv_games::open_link(std::string pkg_id) {
    if (pkg_id.empty()) return;
    // The desktop player stands where the phone game's Windows player did: the Android store's page.
    if (app_info.platform == AppPlatform::ios)
        promo::open(promo::ios_store_page(engine(), pkg_id));
    else
        promo::open(promo::android_store_page(engine(), pkg_id));
}

}  // namespace game
