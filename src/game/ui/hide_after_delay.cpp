// Timed hide; see hide_after_delay.h.
#include "game/ui/hide_after_delay.h"

#include "game/ui/ui_messages.h"
#include "platform/object/game_object.h"

namespace game {

void hide_after_delay::on_enable() { invoke(msg::disable.name(), disable_after); }

void hide_after_delay::disable() { game_object().set_active(false); }

}  // namespace game
