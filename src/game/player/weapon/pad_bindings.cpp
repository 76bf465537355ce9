// The pad's bindings; see pad_bindings.h.
#include "game/player/weapon/pad_bindings.h"

#include <glm/geometric.hpp>

namespace game {

const pad_binding& binding_of(pad_action action) {
    for (const pad_binding& b : pad_bindings)
        if (b.action == action) return b;
    return pad_bindings.front();  // every action is in the table (checked by its test)
}

std::string_view glyph_of(pad_action action, engine::input::PadLayout layout) {
    const auto i = static_cast<size_t>(layout);
    const auto& glyphs = binding_of(action).glyphs;
    return glyphs[i < glyphs.size() ? i : 0];
}

bool pad_held(const engine::input::GamepadState& pad, pad_action action) { return pad.held(binding_of(action).control); }
bool pad_pressed(const engine::input::GamepadState& pad, pad_action action) {
    return pad.pressed(binding_of(action).control);
}
bool pad_released(const engine::input::GamepadState& pad, pad_action action) {
    return pad.released(binding_of(action).control);
}

glm::vec2 pad_look_move(const engine::input::GamepadState& pad, float seconds) {
    const glm::vec2 s = pad.stick(engine::input::PadStick::Right);
    const float length = glm::length(s);
    if (length <= 0.0f || !(seconds > 0.0f)) return glm::vec2(0.0f);
    // The stick reports y down; a drag's y is up, and pushing up looks up.
    return glm::vec2(s.x, -s.y) * length * pad_look_pixels_per_second * seconds;
}

}  // namespace game
