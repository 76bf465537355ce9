// Touch bookkeeping: phases advance once per frame so a touch is seen as began,
// then moved or stationary, then ended, exactly once each.
#include "platform/input/input_state.h"

#include "platform/log/log.h"

#include <algorithm>

namespace engine::input {

std::string_view phase_name(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Canceled: return "canceled";
    }
    return "ended";
}

// The reference points into touches_, so finger_down or begin_frame may invalidate it; don't hold
// it across frames.
const Touch& InputState::touch(int i) const {
    static const Touch none{};
    if (i < 0 || i >= touch_count()) {
        if (!warned_index_) {
            log::error("input: touch index " + std::to_string(i) + " out of range (touch_count is " +
                       std::to_string(touch_count()) + ")");
            warned_index_ = true;
        }
        return none;
    }
    return touches_[static_cast<size_t>(i)];
}

bool InputState::key_held(std::string_view name) const { return held_.count(std::string(name)) != 0; }

// Filled by set_key on the change from up to down and emptied by begin_frame, so holding a key
// doesn't count as pressing it again.
bool InputState::key_pressed(std::string_view name) const { return pressed_.count(std::string(name)) != 0; }

void InputState::begin_frame() {
    // Dropping ended touches here rather than in finger_up leaves a lifted finger readable until
    // the next frame starts.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = glm::vec2(0.0f);
    }
    pressed_.clear();
    wheel_ = 0.0f;
    warned_index_ = false;
    // Must come last: the loop above would turn a scripted touch's new phase into stationary and
    // zero its delta.
    step_drag();
}

// Ended and canceled touches are skipped, so a finger that lifts and lands again within one frame
// gets a second entry with the same id.
Touch* InputState::find(int finger_id) {
    for (Touch& t : touches_)
        if (t.finger_id == finger_id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

bool InputState::hovering() const {
    if (!hovering_) return false;
    // While the mouse button is down the press belongs to what it began on: a
    // drag of the view over a button does not light the button up.
    return std::none_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.finger_id == kMouseFinger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

void InputState::mouse_move(glm::vec2 position) {
    pointer_ = mouse_ = position;
    hovering_ = true;
}

void InputState::finger_down(int finger_id, glm::vec2 position) {
    pointer_ = position;
    if (finger_id == kMouseFinger) {
        mouse_ = position;
        hovering_ = true;
    } else if (finger_id != kScriptedFinger) {
        hovering_ = false;  // a real finger: this is a touch screen, nothing hovers
    }
    if (find(finger_id)) {
        // A repeated down without an up: treat it as a move, not a second finger.
        finger_move(finger_id, position);
        return;
    }
    touches_.push_back(Touch{finger_id, position, glm::vec2(0.0f), TouchPhase::Began});
}

void InputState::finger_move(int finger_id, glm::vec2 position) {
    pointer_ = position;
    if (finger_id == kMouseFinger) mouse_ = position;
    Touch* t = find(finger_id);
    if (!t) return;
    t->delta += position - t->position;
    t->position = position;
    // A touch that began this frame keeps "began" so the game never misses it.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::finger_up(int finger_id, glm::vec2 position) {
    pointer_ = position;
    if (finger_id == kMouseFinger) mouse_ = position;
    Touch* t = find(finger_id);
    if (!t) return;
    t->delta += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void InputState::set_key(std::string_view name, bool held) {
    std::string key(name);
    if (held) {
        // insert reports true only for a key that wasn't held yet, so a repeated key-down event
        // doesn't count as a new press.
        if (held_.insert(key).second) pressed_.insert(key);
    } else {
        held_.erase(key);
    }
}

void InputState::release_all() {
    held_.clear();
    // Touches that already ended keep that phase; both kinds are dropped by the next begin_frame.
    for (Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
}

void InputState::inject_drag(float dx, float dy) { drags_.push_back(glm::vec2(dx, dy)); }

// Takes one step per call. On a 1280x720 screen a drag of (100, 0) begins at (640, 360), moves to
// (740, 360), then ends there with no further delta. The drag stays at the front of the queue
// until the last step because both later steps read it.
void InputState::step_drag() {
    if (drag_step_ == 0) {
        if (drags_.empty()) return;
        drag_start_ = screen_ * 0.5f;
        finger_down(kScriptedFinger, drag_start_);
        drag_step_ = 1;
    } else if (drag_step_ == 1) {
        finger_move(kScriptedFinger, drag_start_ + drags_.front());
        drag_step_ = 2;
    } else {
        finger_up(kScriptedFinger, drag_start_ + drags_.front());
        drags_.pop_front();
        drag_step_ = 0;
    }
}

}  // namespace engine::input
