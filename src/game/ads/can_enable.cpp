// The visibility gate; see can_enable.h.
#include "game/ads/can_enable.h"

#include "game/ads/ads_common.h"
#include "game/ads/read_date.h"
#include "game/core/ad_gates.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace game {

// Hides its own object when a gate is closed. On Android the date gate comes first and returns at
// once, so the country is checked only when the object may still show.
void can_enable::check() {
    if (ads::on_android() && !read_date::dev_release && !can_show_without_date) {
        game_object().set_active(false);
        return;
    }
    if (!country_gate_open(engine().store())) {
        engine::log::info("getting turned off in country check " + game_object().name());
        game_object().set_active(false);
    }
}

}  // namespace game
