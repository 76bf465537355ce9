// The demo player's finger on the screen. The demo player decides during a
// frame how far it wants to drag; at the start of the next frame this service
// plays that movement into the run's touch input, as a real finger would: it
// touches down, slides, lifts when it nears the screen edge or rests, and
// touches down again. The look control therefore sees ordinary touches.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/system.h"

namespace engine::input {
class InputState;
}

namespace game {

class demo_finger : public engine::System {
public:
    /// Finger id of the demo player (apart from real and scripted fingers).
    static constexpr int kFinger = 2000;
    /// Frames without movement after which the finger lifts.
    static constexpr int kRestFrames = 20;

    explicit demo_finger(engine::input::InputState& input) : input_(input) {}

    /// Adds a drag of `pixels` (x right, y up) to play on the next frame.
    void drag(glm::vec2 pixels) { pending_ += pixels; }
    /// Adds wheel steps (positive away from the user) for the next frame.
    void wheel(float steps) { wheel_ += steps; }
    /// Lifts the finger on the next frame and forgets pending movement.
    void lift() {
        pending_ = glm::vec2(0.0f);
        lift_ = true;
    }
    bool finger_down() const { return down_; }

    void begin_frame() override;
    void on_scene_unload() override;

private:
    engine::input::InputState& input_;
    glm::vec2 pending_{0.0f};
    glm::vec2 position_{0.0f};
    float wheel_ = 0.0f;
    bool down_ = false;
    bool lift_ = false;
    int resting_ = 0;
};

}  // namespace game
