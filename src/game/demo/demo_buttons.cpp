// Finding and pressing buttons; see demo_buttons.h.
#include "game/demo/demo_buttons.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_components.h"

namespace game::demo_buttons {

// Gives find, on and press one shared test of whether a button counts, so a hidden or
// non-interactable button is neither returned nor clicked.
bool pressable(const engine::ui::Button& button) {
    return button.is_active_and_enabled() && button.interactable;
}

engine::ui::Button* find(engine::Engine& engine, std::string_view operation, const engine::GameObject* within,
                         std::string_view argument) {
    for (engine::ui::Button* b : engine.find_objects_of_type<engine::ui::Button>()) {
        if (!pressable(*b) || b->operation != operation) continue;
        // An empty argument matches every button, so it cannot be used to ask for one whose own
        // argument is empty.
        if (!argument.empty() && b->argument != argument) continue;
        if (within && !b->game_object().transform().is_child_of(&within->transform())) continue;
        // With several matches, the first in the engine's order wins.
        return b;
    }
    return nullptr;
}

engine::ui::Button* on(const engine::GameObject* object) {
    if (!object) return nullptr;
    auto* b = object->get_component<engine::ui::Button>();
    return b && pressable(*b) ? b : nullptr;
}

// Tests again because a button found earlier may have been hidden or disabled since.
bool press(engine::ui::Button* button) {
    // What the interface's press does for a click of the pointer or the console.
    if (!button || !pressable(*button)) return false;
    button->click();
    return true;
}

}  // namespace game::demo_buttons
