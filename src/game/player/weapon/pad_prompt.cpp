// The pad prompts; see pad_prompt.h.
#include "game/player/weapon/pad_prompt.h"

#include <optional>

#include <glm/vec4.hpp>

#include "game/player/weapon/pad_bindings.h"
#include "game/player/weapon/player_input.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {

using engine::input::PadLayout;

// Keeps one HUD label in step with the pad. The action's name is turned into a pad_action, which
// selects both the glyph and its colour. After start has written and hidden the label, update
// rewrites it only when the pad's layout differs from the last one written, and shows it only
// while the pad is in use.
std::optional<pad_action> action_named(const std::string& name) {
    if (name == "fire") return pad_action::fire;
    if (name == "scope") return pad_action::scope;
    if (name == "air_strike") return pad_action::air_strike;
    if (name == "medical_kit") return pad_action::medical_kit;
    if (name == "switch_weapon") return pad_action::switch_weapon;
    if (name == "pause" || name == "start") return pad_action::pause;
    return std::nullopt;
}

/// The face buttons wear colours on Xbox and PlayStation pads; the rest are plain.
glm::vec4 colour_of(pad_action action, PadLayout layout) {
    const glm::vec4 plain{1.0f};
    if (layout == PadLayout::Nintendo) return plain;
    const bool xbox = layout == PadLayout::Xbox;
    switch (action) {
        case pad_action::air_strike: return {0.9f, 0.25f, 0.2f, 1.0f};  // B, circle: red on both
        // The X button is blue on an Xbox pad and the square pink; a layout that is neither
        // Nintendo nor Xbox takes the second colour.
        case pad_action::medical_kit: return xbox ? glm::vec4(0.25f, 0.5f, 0.95f, 1.0f) : glm::vec4(0.9f, 0.5f, 0.8f, 1.0f);
        case pad_action::switch_weapon: return xbox ? glm::vec4(0.95f, 0.78f, 0.2f, 1.0f) : glm::vec4(0.3f, 0.8f, 0.6f, 1.0f);
        default: return plain;
    }
}

}  // namespace

std::string pad_prompt::glyph_for(const std::string& action, PadLayout layout) {
    // action_named does not know "zoom", which joins two actions, so it is handled first; on an
    // Xbox pad the result is "LB  RB", zooming out on the left.
    if (action == "zoom")
        return std::string(glyph_of(pad_action::zoom_out, layout)) + "  " + std::string(glyph_of(pad_action::zoom_in, layout));
    const auto a = action_named(action);
    return a ? std::string(glyph_of(*a, layout)) : std::string();
}

void pad_prompt::write_glyph(PadLayout layout) {
    written_ = layout;
    auto* label = game_object().get_component<engine::ui::Text>();
    if (!label) return;
    label->text = glyph_for(action, layout);
    // A "zoom" prompt finds no single action here and keeps the label's own colour.
    if (const auto a = action_named(action)) label->colour = colour_of(*a, layout);
}

void pad_prompt::start() {
    if (glyph_for(action).empty())
        engine::log::warning("pad_prompt on " + game_object().path() + ": no action \"" + action + "\"");
    // written_ already holds Xbox, so update would see no change when an Xbox pad is used; this
    // write is what fills the label for it.
    write_glyph(PadLayout::Xbox);
    // shown_ starts as true so that this first call passes the unchanged test in show and really
    // disables the rectangle.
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
    if (pad && pad->layout() != written_) write_glyph(pad->layout());
    show(pad && pad->in_use());
}

}  // namespace game
