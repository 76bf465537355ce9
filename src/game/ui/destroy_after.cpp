// Timed destroy; see destroy_after.h.
#include "game/ui/destroy_after.h"

#include "platform/core/engine.h"

namespace game {

void destroy_after::start() { engine().destroy(&game_object(), float(destroy_time)); }

}  // namespace game
