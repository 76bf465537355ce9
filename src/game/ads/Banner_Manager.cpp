// Banner requests; see Banner_Manager.h.
#include "game/ads/Banner_Manager.h"

#include "game/ads/vantor_ads.h"
#include "game/ads/ads_common.h"
#include "game/ads/ads_messages.h"
#include "game/core/ad_gates.h"
#include "platform/core/game_object.h"

namespace game {

// Looked up again in awake, on_enable and start, so a banner component missing at one of them can
// still be found at a later one.
void Banner_Manager::fetch() { vantor_banner_script = game_object().get_component<VantorBanner>(); }

void Banner_Manager::show_banner() {
    if (!country_gate_open(engine().store())) return;
    if (VantorBanner* b = vantor_banner_script.get()) b->show_banner_vantor();
}

void Banner_Manager::hide_banner() {
    if (country_gate_open(engine().store()))
        if (VantorBanner* b = vantor_banner_script.get()) b->hide_banner_vantor();
    // Sent whatever the gate says: a closed gate skips only the network's own banner.
    ads::tell_both_cross_promotion_banners(engine(), msg::close_btn_banner);
}

}  // namespace game
