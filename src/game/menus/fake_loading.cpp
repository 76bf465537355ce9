// The timed bar; see fake_loading.h.
#include "game/menus/fake_loading.h"

#include <algorithm>
#include <cmath>

#include "game/core/keys.h"
#include "game/menus/preloadingscene.h"
#include "game/ui/widget_of.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

// Runs a timer that fills a bar and then calls now_start() on the scene script. on_enable()
// empties the bar, reads the duration and clears the elapsed time, so enabling again restarts the
// wait. update() adds each frame's time and clears canRun at the end, so now_start() is called at
// most once per enable.
void fake_loading::on_enable() {
    if (auto* bar = widget_of<engine::ui::Image>(buttonToLoad)) {
        bar->fill_method = "horizontal";
        bar->set_fill_amount(0.0f);
    }
    canRun = true;
    const engine::store::SettingsStore* st = engine().store();
    originalTime = st ? st->get_float(keys::fake_loading_time_factor.name) : 0.0f;
    // A damaged value would keep the player on the start-up screen for good.
    if (!std::isfinite(originalTime)) {
        engine::log::warning("fake_loading: the stored loading time is not a number; not waiting");
        originalTime = 0.0f;
    }
    timeToLoad = 0.0f;
}

void fake_loading::update() {
    if (!canRun) return;
    timeToLoad += engine().time().delta_time;
    // A zero duration skips the division and shows a full bar; 1 second of 4 fills 0.25.
    if (auto* bar = widget_of<engine::ui::Image>(buttonToLoad))
        bar->set_fill_amount(originalTime > 0.0f ? std::min(timeToLoad / originalTime, 1.0f)
                                                 : 1.0f);
    if (timeToLoad > originalTime) {
        canRun = false;
        if (preloadingscene* p = preloadingscene_script.get()) p->now_start();
    }
}

}  // namespace game
