// Headless input frames and the console's input commands. Headless, the run's
// input state (the engine's InputSystem) starts each frame here, first of all
// systems, so scripted drags and the demo player's finger play out over frames;
// in a window the event pump starts it instead.
#pragma once

#include "platform/core/system.h"
#include "platform/input/input_state.h"

namespace engine {
class Console;
}

namespace app {

class HeadlessInputFrames : public engine::System {
public:
    explicit HeadlessInputFrames(engine::input::InputState& state) : state_(state) {}
    void begin_frame() override { state_.begin_frame(); }

private:
    engine::input::InputState& state_;
};

/// `drag DX DY` (a one-finger drag over the next frames), `press TARGET`,
/// `hold TARGET SECONDS` (interface buttons by object path or label) and
/// `screenshot PATH` (windowed runs).
void add_input_commands(engine::Console& console);

}  // namespace app
