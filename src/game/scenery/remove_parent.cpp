// Detaching from the parent; see remove_parent.h.
#include "game/scenery/remove_parent.h"

#include "platform/core/game_object.h"

namespace game {

void remove_parent::start() { transform().set_parent(nullptr, true); }

}  // namespace game
