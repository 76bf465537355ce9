// Hold-to-fire button; see continous_clicked.h.
#include "game/player/weapon/continous_clicked.h"

#include "game/player/weapon/FPSInputController.h"
#include "platform/log/log.h"
#include "platform/object/engine.h"

namespace game {

void continous_clicked::start() {
    engine::GameObject* player = engine().find_with_tag("Player");
    if (!player) {
        engine::log::info("Player object is not found");
        return;
    }
    // Looked up only once. If the player or the component is missing, the reference stays empty
    // and update() logs a message on each held frame instead of firing.
    input_controller_script = player->get_component<FPSInputController>();
}

void continous_clicked::update() {
    // The pointer handlers only set is_held; the shots themselves are requested here.
    if (!is_held) return;
    if (FPSInputController* c = input_controller_script.get())
        c->shoot_pressed();
    else
        engine::log::info("FPSInputController is not found on player");
}

}  // namespace game
