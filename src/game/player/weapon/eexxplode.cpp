// Burst on contact; see eexxplode.h.
#include "game/player/weapon/eexxplode.h"

#include "platform/object/engine.h"

namespace game {

void eexxplode::on_collision_enter(engine::GameObject& other) {
    // Only contact with a "blocker" counts. The destroyed check keeps a further contact from
    // leaving a second explosion.
    if (!other.compare_tag("blocker") || game_object().is_destroyed()) return;
    if (explosion) engine().instantiate(explosion, transform().position(), transform().rotation());
    engine().destroy(&game_object());
}

}  // namespace game
