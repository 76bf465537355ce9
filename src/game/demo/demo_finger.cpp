// The demo player's finger; see demo_finger.h.
#include "game/demo/demo_finger.h"

#include "platform/input/input_state.h"

#include <glm/common.hpp>

namespace game {

namespace {
/// Pixels kept clear of the screen edge; a finger nearing it lifts and re-grips.
constexpr float kMargin = 40.0f;
}  // namespace

void demo_finger::begin_frame() {
    if (wheel_ != 0.0f) {
        input_.add_wheel(wheel_);
        wheel_ = 0.0f;
    }
    if (lift_) {
        lift_ = false;
        if (down_) input_.finger_up(kFinger, position_);
        down_ = false;
        resting_ = 0;
        return;
    }
    const bool moving = pending_.x != 0.0f || pending_.y != 0.0f;
    if (!down_) {
        if (!moving) return;
        // Touch down in the middle of the screen; the slide starts next frame.
        position_ = input_.screen_size() * 0.5f;
        input_.finger_down(kFinger, position_);
        down_ = true;
        resting_ = 0;
        return;
    }
    if (!moving) {
        if (++resting_ >= kRestFrames) {
            input_.finger_up(kFinger, position_);
            down_ = false;
        }
        return;
    }
    resting_ = 0;
    const glm::vec2 size = input_.screen_size();
    // A slide longer than the screen can hold never fits after a re-grip: keep
    // at most what one slide from the centre can do (the player asks again).
    const glm::vec2 reach = glm::max(size * 0.5f - glm::vec2(kMargin), glm::vec2(1.0f));
    pending_ = glm::clamp(pending_, -reach, reach);
    const glm::vec2 next = position_ + pending_;
    if (next.x < kMargin || next.y < kMargin || next.x > size.x - kMargin || next.y > size.y - kMargin) {
        // Out of room: lift now, touch down again at the centre on the next frame.
        input_.finger_up(kFinger, position_);
        down_ = false;
        return;
    }
    position_ = next;
    pending_ = glm::vec2(0.0f);
    input_.finger_move(kFinger, position_);
}

void demo_finger::on_scene_unload() {
    if (down_) input_.finger_up(kFinger, position_);
    pending_ = glm::vec2(0.0f);
    wheel_ = 0.0f;
    down_ = false;
    lift_ = false;
    resting_ = 0;
}

}  // namespace game
