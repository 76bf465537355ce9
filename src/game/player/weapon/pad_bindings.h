// What each control of a game controller does in a level: one table, read by
// the pad controls (the actions), the look control (the right stick) and the
// HUD's pad prompts (the glyph shown beside each on-screen control).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/gamepad.h"

namespace game {

enum class pad_action {
    fire,           ///< held: fire requests, as a held fire button
    scope,          ///< held: the scope is up; let go: it comes down
    zoom_in,        ///< held, scope up: the zoom slider moves in
    zoom_out,       ///< held, scope up: the zoom slider moves out
    air_strike,
    medical_kit,
    switch_weapon,
    pause,          ///< also starts the level from its start panel, and resumes it
    count
};

struct pad_binding {
    pad_action action;
    engine::input::PadControl control;
    /// The prompt printed beside the on-screen control, by PadLayout: what an
    /// Xbox, a PlayStation and a Nintendo pad print on that control.
    std::array<std::string_view, 3> glyphs;
};

/// The one table. PlayStation shapes: circle, square, triangle (the glyphs
/// are in the interface font's geometric shapes).
inline constexpr std::array<pad_binding, static_cast<size_t>(pad_action::count)> pad_bindings = {{
    {pad_action::fire, engine::input::PadControl::RightTrigger, {"RT", "R2", "ZR"}},
    {pad_action::scope, engine::input::PadControl::LeftTrigger, {"LT", "L2", "ZL"}},
    {pad_action::zoom_in, engine::input::PadControl::RightShoulder, {"RB", "R1", "R"}},
    {pad_action::zoom_out, engine::input::PadControl::LeftShoulder, {"LB", "L1", "L"}},
    {pad_action::air_strike, engine::input::PadControl::B, {"B", "\u25CB", "B"}},
    {pad_action::medical_kit, engine::input::PadControl::X, {"X", "\u25A1", "X"}},
    {pad_action::switch_weapon, engine::input::PadControl::Y, {"Y", "\u25B3", "Y"}},
    {pad_action::pause, engine::input::PadControl::Start, {"START", "OPTIONS", "+"}},
}};

/// The binding of an action.
const pad_binding& binding_of(pad_action action);
/// The action's glyph on a pad of that layout.
std::string_view glyph_of(pad_action action, engine::input::PadLayout layout);
/// Whether the action's control is down / went down / went up this frame.
bool pad_held(const engine::input::GamepadState& pad, pad_action action);
bool pad_pressed(const engine::input::GamepadState& pad, pad_action action);
bool pad_released(const engine::input::GamepadState& pad, pad_action action);

/// Drag pixels a full right stick is worth per real second: the look control
/// turns them as a finger's drag, so the aiming sensitivity and the slower
/// turn through a zoomed scope apply to the stick as well (about 120 degrees
/// a second unscoped at the default sensitivity).
inline constexpr float pad_look_pixels_per_second = 1200.0f;

/// The right stick's turn for a frame of `seconds`, in drag pixels (x right,
/// y up, as a drag's): the dead zone applied, then squared in length so small
/// deflections aim finely while a full one still turns quickly.
glm::vec2 pad_look_move(const engine::input::GamepadState& pad, float seconds);

}  // namespace game
