// The sensitivity slider; see sensitivity_value.h.
#include "game/menus/sensitivity_value.h"

#include <algorithm>

#include "game/core/keys.h"
#include "game/core/play_state.h"
#include "game/ui/widget_of.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

// Keeps the slider, the stored value and the look sensitivity in step: a move is stored first,
// then set_value reads it back and applies it to both.
void sensitivity_value::on_enable() {
    set_value();
}

void sensitivity_value::start() {
    set_value();
}

void sensitivity_value::set_value() {
    engine::store::SettingsStore* st = engine().store();
    float v = 0.5f;
    if (st && st->has_key(keys::sen_value.name)) {
        v = st->get_float(keys::sen_value.name) * 0.5f;
    } else if (st) {
        st->set_float(keys::sen_value.name, 1.0f);
    }
    if (auto* s = widget_of<engine::ui::Slider>(sen_slider)) {
        // A change event raised by this move returns early in on_slider_change instead of storing
        // and calling set_value again.
        setting_ = true;
        s->set_value(v);
        setting_ = false;
    }
    play_state.look_sensitivity = 2.0f * v;
}

void sensitivity_value::on_slider_change(float value) {
    if (setting_) return;
    // A slider at 0 stores 0.1, so set_value then puts it at 0.05.
    if (engine::store::SettingsStore* st = engine().store())
        st->set_float(keys::sen_value.name, std::clamp(2.0f * value, 0.1f, 2.0f));
    set_value();
}

}  // namespace game
