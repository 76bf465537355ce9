// Owns the player's touch and key state for the whole run. Headless, it starts
// each frame's input itself (scripted drags from the console play out over
// frames); in a window the event pump starts it instead.
#pragma once

#include "platform/input/input_state.h"
#include "platform/object/system.h"

namespace engine {
class Console;
}

namespace app {

class InputDriver : public engine::System {
public:
    explicit InputDriver(bool starts_frames) : starts_frames_(starts_frames) {}
    engine::input::InputState& state() { return state_; }
    void begin_frame() override {
        if (starts_frames_) state_.begin_frame();
    }

private:
    engine::input::InputState state_;
    bool starts_frames_;
};

/// `drag DX DY`: a one-finger drag of DX, DY pixels over the next frames.
void add_input_commands(engine::Console& console, engine::input::InputState& input);

}  // namespace app
