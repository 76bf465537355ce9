// Rotating house panels; see custom_ad_panel.h.
#include "game/ads/custom_ad_panel.h"

#include "game/ads/promo_common.h"

namespace game {

// Shows one random panel at a time until the routine is stopped; hiding them all first keeps the
// previous choice from staying visible beside the new one.
engine::Routine custom_ad_panel::cycle() {
    for (;;) {
        const int chosen = engine().random().range(0, static_cast<int>(panels.size()));
        promo::hide_all(panels);
        promo::show(panels, chosen);
        co_await engine::wait_seconds(kSeconds);
    }
}

void custom_ad_panel::off_all_panels() { promo::hide_all(panels); }

void custom_ad_panel::open_link(std::string pkg_id) { promo::open(promo::android_store_page(engine(), pkg_id)); }

}  // namespace game
