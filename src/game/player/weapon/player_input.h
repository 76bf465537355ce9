// The input of the run that the look control, the zoom buttons, the desktop
// keys, the game controller's actions and the weapon read: the window's, or the console's scripted one. The
// program attaches it once at start; tests attach their own.
#pragma once

#include <glm/vec2.hpp>

namespace engine::input {
class InputState;
class GamepadState;
}  // namespace engine::input

namespace game::player_input {

/// The attached input; nullptr when none was attached.
const engine::input::InputState* state();
/// Attaches the program's input (nullptr detaches it).
void attach(const engine::input::InputState* state);
/// The attached game controller; nullptr when none was attached.
const engine::input::GamepadState* pad();
/// Attaches the program's game controller (nullptr detaches it).
void attach_pad(const engine::input::GamepadState* pad);
/// Screen size in pixels: the input's, or 1280 x 720 without one.
glm::vec2 screen_size();

}  // namespace game::player_input
