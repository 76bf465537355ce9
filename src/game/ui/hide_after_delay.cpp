// Timed hide; see hide_after_delay.h.
#include "game/ui/hide_after_delay.h"

#include "game/ui/ui_messages.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace game {

// Each showing schedules the disable message by name, disable_after seconds ahead; the
// registration below binds that message to the method that deactivates the object.
void hide_after_delay::on_enable() { invoke(msg::disable.name(), disable_after); }

void hide_after_delay::disable() { game_object().set_active(false); }

void register_hide_after_delay(engine::Registry& r) {
    r.component<hide_after_delay>("diable_after")
        .field("disable_after", &hide_after_delay::disable_after)
        .op(msg::disable, &hide_after_delay::disable);
}

}  // namespace game
