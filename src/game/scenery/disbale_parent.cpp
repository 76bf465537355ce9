// Detaching from the parent; see disbale_parent.h.
#include "game/scenery/disbale_parent.h"

#include "platform/object/game_object.h"

namespace game {

void disbale_parent::start() { transform().set_parent(nullptr, true); }

}  // namespace game
