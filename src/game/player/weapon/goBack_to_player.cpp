// The camera's return; see goBack_to_player.h.
#include "game/player/weapon/goBack_to_player.h"

#include "game/player/weapon/golden_effect_controller.h"
#include "platform/core/engine.h"

namespace game {

// Flies the object that carries this component back to the player and then destroys it. Nothing
// moves until start_backing arms the flight; from then on update steps towards wherever the player
// stands in that frame and hands over to finish, which also clears the shared golden-bullet flag.
void goBack_to_player::start() {
    if (!player_trans) player_trans = engine().find_with_tag("Player");
}

void goBack_to_player::start_backing(engine::GameObject* look_at) {
    start_going_back = true;
    target_obj = look_at;
    if (!player_trans) player_trans = engine().find_with_tag("Player");
}

void goBack_to_player::finish() {
    start_going_back = false;
    golden_effect_controller::is_golden_bullet = false;
    engine().destroy(&game_object());
}

void goBack_to_player::update() {
    if (!start_going_back) return;
    engine::GameObject* player = player_trans.get();
    // With no player to return to, the sequence ends here rather than never.
    if (!player) {
        finish();
        return;
    }
    if (engine::GameObject* t = target_obj.get()) transform().look_at(t->transform().position());
    const glm::vec3 home = player->transform().position();
    const glm::vec3 pos = transform().position();
    const glm::vec3 to = home - pos;
    const float step = speed * engine().time().delta_time;
    const float dist = glm::length(to);
    const glm::vec3 next = dist <= step ? home : pos + to / dist * step;
    transform().set_position(next);
    // With the default speed and a 0.02 s frame the step is 6 units: from 20 away the camera lands
    // at 14 and flies on, from 10 it lands at 4, inside the 5-unit limit, and finishes.
    if (glm::distance(next, home) < 5.0f || next == home) finish();
}

}  // namespace game
