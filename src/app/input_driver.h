// Headless input frames and the console's input commands. Headless, the run's
// input state and pad (the engine's InputSystem) start each frame here, first
// of all systems, so scripted drags, scripted pad input and the demo player's
// finger play out over frames;
// in a window the event pump starts it instead.
#pragma once

#include "platform/core/system.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_state.h"

namespace engine {
class Console;
}

namespace app {

class HeadlessInputFrames : public engine::System {
public:
    HeadlessInputFrames(engine::input::InputState& state, engine::input::GamepadState& pad) : state_(state), pad_(pad) {}
    void begin_frame() override {
        state_.begin_frame();
        pad_.begin_frame();
    }

private:
    engine::input::InputState& state_;
    engine::input::GamepadState& pad_;
};

/// `drag DX DY` (a one-finger drag over the next frames), `press TARGET`,
/// `hold TARGET SECONDS` (interface buttons by object path or label) and
/// `screenshot PATH` (windowed runs).
void add_input_commands(engine::Console& console);

}  // namespace app
