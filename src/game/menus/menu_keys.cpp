// See menu_keys.h.
#include "game/menus/menu_keys.h"

#include <glm/gtc/quaternion.hpp>

#include "game/menus/main_menu_1.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"

namespace game {

void menu_keys::update() {
    auto* in = engine().system<engine::input::InputSystem>();
    if (in && in->state().key_pressed("escape")) escape_pressed();
}

void menu_keys::escape_pressed() {
    main_menu_1* m = menu.get();
    if (!m) return;
    if (m->exit_prompt_shown())
        m->close_exit_prompt();
    else
        m->exit();
}

void backdrop_turn::update() {
    // Real time: the menu never pauses, but a level left paused may have left the scale at 0.
    const float step = glm::radians(degrees_per_second * engine().time().unscaled_delta_time);
    transform().set_rotation(glm::angleAxis(step, glm::vec3(0, 1, 0)) * transform().rotation());
}

}  // namespace game
