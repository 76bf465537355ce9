// Level-start reset of the golden-bullet flag; see golden_bullet_setter.h.
#include "game/player/weapon/golden_bullet_setter.h"

#include "game/player/weapon/golden_effect_controller.h"

namespace game {

void golden_bullet_setter::start() { golden_effect_controller::is_golden_bullet = false; }

}  // namespace game
