// Points a control's button at the player; see player_button.h.
#include "game/player/weapon/player_button.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/ui/ui_components.h"

namespace game {

void player_button::start() {
    auto* button = game_object().get_component<engine::ui::Button>();
    engine::GameObject* player = engine().find_with_tag("Player");
    if (!button || !player) {
        engine::log::warning("player_button " + game_object().path() + ": no button here or no Player object");
        return;
    }
    button->target = player;
}

}  // namespace game
