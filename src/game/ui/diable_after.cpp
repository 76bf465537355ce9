// Timed hide; see diable_after.h.
#include "game/ui/diable_after.h"

#include "platform/object/game_object.h"

namespace game {

void diable_after::on_enable() { invoke("disable", disable_after); }

void diable_after::disable() { game_object().set_active(false); }

}  // namespace game
