// Golden-bullet launch; see golden_bullet_starter.h.
#include "game/player/weapon/golden_bullet_starter.h"

#include "game/player/player_messages.h"
#include "platform/core/engine.h"

namespace game {

// Runs the launch through messages to the bullet's own object: the fire sound when it is enabled,
// then the flight and its moving sound from start.
void golden_bullet_starter::on_enable() {
    game_object().send(msg::play_fire_sound, engine::SendOptions::DontRequireReceiver);
}

void golden_bullet_starter::start() {
    // Both parts are detached before the flight begins, so it carries neither along; the timed
    // destroys below then remove each one where it was left.
    if (engine::GameObject* b = barrel_obj.get()) b->transform().set_parent(nullptr, true);
    if (engine::GameObject* m = muzzle.get()) m->transform().set_parent(nullptr, true);
    reached = true;
    if (engine::GameObject* m = muzzle.get()) {
        m->set_active(true);
        engine().destroy(m, 1.0f);
    }
    game_object().send(msg::start_moving);
    if (engine::GameObject* b = barrel_obj.get()) engine().destroy(b, 0.5f);
    game_object().send(msg::play_moving_sound, engine::SendOptions::DontRequireReceiver);
}

}  // namespace game
