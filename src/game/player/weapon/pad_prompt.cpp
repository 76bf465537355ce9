// The pad prompts; see pad_prompt.h.
#include "game/player/weapon/pad_prompt.h"

#include "game/player/weapon/pad_bindings.h"
#include "game/player/weapon/player_input.h"
#include "platform/input/gamepad.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/ui_components.h"

namespace game {

std::string pad_prompt::glyph_for(const std::string& action) {
    auto glyph = [](pad_action a) { return std::string(binding_of(a).glyph); };
    if (action == "fire") return glyph(pad_action::fire);
    if (action == "scope") return glyph(pad_action::scope);
    if (action == "zoom") return glyph(pad_action::zoom_out) + "  " + glyph(pad_action::zoom_in);
    if (action == "air_strike") return glyph(pad_action::air_strike);
    if (action == "medical_kit") return glyph(pad_action::medical_kit);
    if (action == "switch_weapon") return glyph(pad_action::switch_weapon);
    if (action == "pause" || action == "start") return glyph(pad_action::pause);
    return {};
}

void pad_prompt::start() {
    const std::string text = glyph_for(action);
    if (text.empty()) engine::log::warning("pad_prompt on " + game_object().path() + ": no action \"" + action + "\"");
    if (auto* label = game_object().get_component<engine::ui::Text>()) label->text = text;
    show(false);
}

void pad_prompt::show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    // The prompt's own rectangle carries its glyph: disabling it hides the
    // glyph while this component keeps watching the pad.
    if (auto* rect = game_object().get_component<engine::ui::UIRect>()) rect->set_enabled(shown);
}

void pad_prompt::update() {
    const engine::input::GamepadState* pad = player_input::pad();
    show(pad && pad->in_use());
}

}  // namespace game
