// Hold-to-fire button; see continous_clicked.h.
#include "game/player/weapon/continous_clicked.h"

#include "game/player/weapon/FPSInputController.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/ui/ui_components.h"

namespace game {

void continous_clicked::start() {
    if (auto* button = game_object().get_component<engine::ui::Button>()) {
        // The interface handles the click before the components' frame; a hold
        // ends with one, and that release must not be one more shot.
        button->on_click = [this] {
            if (!asked_this_hold_) shoot();
            asked_this_hold_ = false;
        };
    }
    engine::GameObject* player = engine().find_with_tag("Player");
    if (!player) {
        engine::log::info("Player object is not found");
        return;
    }
    input_controller_script = player->get_component<FPSInputController>();
}

void continous_clicked::on_destroy() {
    if (auto* button = game_object().get_component<engine::ui::Button>()) button->on_click = nullptr;
}

bool continous_clicked::held() const {
    if (is_held) return true;
    const auto* button = game_object().get_component<engine::ui::Button>();
    return button && button->held();
}

void continous_clicked::update() {
    if (!held()) {
        asked_this_hold_ = false;
        return;
    }
    shoot();
    asked_this_hold_ = true;
}

void continous_clicked::shoot() {
    if (FPSInputController* c = input_controller_script.get())
        c->shoot_pressed();
    else
        engine::log::info("FPSInputController is not found on player");
}

}  // namespace game
