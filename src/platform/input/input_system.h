// The input service of the engine: owns the frame's InputState that game
// components read through engine().system<engine::input::InputSystem>().
// In a window the window's pump starts each input frame and feeds it before the
// engine's frame. Headless (no window), events fed between frames (tests, the
// console) are seen by the next frame as they were fed; the system then moves
// the state on at the end of that frame, which also steps scripted drags.
#pragma once

#include "platform/core/system.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_state.h"

namespace engine {
class Engine;
}

namespace engine::input {

class InputSystem : public System {
public:
    InputState& state() { return state_; }
    const InputState& state() const { return state_; }
    /// The game controller, fed and moved on with the state.
    GamepadState& pad() { return pad_; }
    const GamepadState& pad() const { return pad_; }

    /// True when a window feeds the state (it then calls InputState::begin_frame
    /// in its pump); false for headless runs.
    void set_fed_by_window(bool fed) { fed_by_window_ = fed; }
    bool fed_by_window() const { return fed_by_window_; }

    void end_frame() override;

private:
    InputState state_;
    GamepadState pad_;
    bool fed_by_window_ = false;
};

/// Adds the input system to `engine` (once; a second call returns the first).
InputSystem& install_input(Engine& engine);

}  // namespace engine::input
