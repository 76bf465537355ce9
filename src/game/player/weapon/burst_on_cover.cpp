// Burst on contact with cover; see burst_on_cover.h.
#include "game/player/weapon/burst_on_cover.h"

#include "platform/core/engine.h"

namespace game {

void burst_on_cover::on_collision_enter(engine::GameObject& other) {
    if (!other.compare_tag("blocker") || game_object().is_destroyed()) return;
    if (explosion) engine().instantiate(explosion, transform().position(), transform().rotation());
    engine().destroy(&game_object());
}

}  // namespace game
