// How the demo player finds and presses the interface's buttons between levels:
// a button counts only while a person could press it (shown and
// interactable), it is known by what it does (the operation its click sends,
// as declared by the module that answers it), and a press goes through the
// button's click, as a click of the mouse does.
#pragma once

#include <string_view>

#include "platform/core/message.h"
#include "platform/core/ref.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace game::demo_buttons {

/// Whether a person could press this button now.
bool pressable(const engine::ui::Button& button);

/// A pressable button whose click sends `operation` (with `argument` as its text,
/// when given), under `within` when that is set; null when none shows.
engine::ui::Button* find(engine::Engine& engine, std::string_view operation, const engine::GameObject* within = nullptr,
                         std::string_view argument = {});

template <class A>
engine::ui::Button* find(engine::Engine& engine, const engine::Message<A>& operation,
                         const engine::GameObject* within = nullptr, std::string_view argument = {}) {
    return find(engine, std::string_view(operation.name()), within, argument);
}

/// The pressable button on `object`, if any.
engine::ui::Button* on(const engine::GameObject* object);

/// Clicks the button as the pointer does; true when it could be pressed.
bool press(engine::ui::Button* button);

}  // namespace game::demo_buttons
