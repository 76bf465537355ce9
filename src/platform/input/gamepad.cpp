// Pad bookkeeping: edges last one frame, like InputState's keys; triggers turn
// into buttons through two thresholds.
#include "platform/input/gamepad.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine::input {

namespace {

// Indexed by PadControl, so the order must follow the enum. A name too few would still compile and
// leave an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(PadControl::Count)> kControlNames = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "lefttrigger", "righttrigger"};
// Follows the order of PadAxis. The trigger names appear in both tables, so the lookup function
// chosen decides whether a control or an axis comes back.
constexpr std::array<std::string_view, static_cast<size_t>(PadAxis::Count)> kAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

constexpr std::array<std::string_view, 3> kLayoutNames = {"xbox", "playstation", "nintendo"};

bool is_trigger(PadAxis a) { return a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger; }
// Call only when is_trigger(a) holds; every axis but the left trigger maps to the right one.
PadControl trigger_control(PadAxis a) {
    return a == PadAxis::LeftTrigger ? PadControl::LeftTrigger : PadControl::RightTrigger;
}

}  // namespace

std::string_view control_name(PadControl c) {
    const auto i = static_cast<size_t>(c);
    // Count, or a value cast from beyond it, gives "?" instead of reading past the table.
    return i < kControlNames.size() ? kControlNames[i] : "?";
}

std::optional<PadControl> control_from_name(std::string_view name) {
    for (size_t i = 0; i < kControlNames.size(); ++i)
        if (kControlNames[i] == name) return static_cast<PadControl>(i);
    return std::nullopt;
}

std::string_view axis_name(PadAxis a) {
    const auto i = static_cast<size_t>(a);
    return i < kAxisNames.size() ? kAxisNames[i] : "?";
}

std::optional<PadAxis> axis_from_name(std::string_view name) {
    for (size_t i = 0; i < kAxisNames.size(); ++i)
        if (kAxisNames[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}

std::string_view layout_name(PadLayout layout) {
    const auto i = static_cast<size_t>(layout);
    return i < kLayoutNames.size() ? kLayoutNames[i] : "?";
}

std::optional<PadLayout> layout_from_name(std::string_view name) {
    for (size_t i = 0; i < kLayoutNames.size(); ++i)
        if (kLayoutNames[i] == name) return static_cast<PadLayout>(i);
    return std::nullopt;
}

glm::vec2 apply_dead_zone(glm::vec2 raw) {
    const float length = glm::length(raw);
    if (!(length > kStickDeadZone)) return glm::vec2(0.0f);  // also catches NaN
    // Rescales the travel left outside the dead zone: length 0.62 gives (0.62 - 0.24) / 0.76 =
    // 0.5. A corner reading of (1, 1) has length 1.41 and is capped at 1.
    const float scaled = glm::min((length - kStickDeadZone) / (1.0f - kStickDeadZone), 1.0f);
    return raw / length * scaled;
}

glm::vec2 GamepadState::stick(PadStick s) const {
    const bool left = s == PadStick::Left;
    return apply_dead_zone({axis(left ? PadAxis::LeftX : PadAxis::RightX), axis(left ? PadAxis::LeftY : PadAxis::RightY)});
}

// Edges are cleared before the script runs, so presses made by the script stay visible for this
// frame.
void GamepadState::begin_frame() {
    pressed_.fill(false);
    released_.fill(false);
    if (script_.empty()) return;
    const std::vector<Scripted> frame = std::move(script_.front());
    // Frames with no input are popped too; they are what makes frames_ahead count as a delay.
    script_.pop_front();
    for (const Scripted& s : frame) {
        if (s.is_axis) set_axis(s.axis, s.value);
        else set_button(s.control, s.value != 0.0f);
    }
}

void GamepadState::set_control(PadControl c, bool down) {
    const size_t i = index(c);
    // Repeated reports of the same state make no new edge. A press and release within one frame
    // set both edges and leave held_ false.
    if (down == held_[i]) return;
    held_[i] = down;
    if (down) {
        pressed_[i] = true;
        in_use_ = true;
    } else {
        released_[i] = true;
    }
}

void GamepadState::set_button(PadControl c, bool down) {
    // Count is no control, and its index would fall just past the arrays.
    if (c == PadControl::Count) return;
    if (c == PadControl::LeftTrigger || c == PadControl::RightTrigger) {
        // Scripts may name a trigger as a button: all the way in, or out.
        set_axis(c == PadControl::LeftTrigger ? PadAxis::LeftTrigger : PadAxis::RightTrigger, down ? 1.0f : 0.0f);
        return;
    }
    set_control(c, down);
}

void GamepadState::set_axis(PadAxis a, float value) {
    if (a == PadAxis::Count) return;
    if (!(value == value)) value = 0.0f;  // NaN reads as centred
    const float lo = is_trigger(a) ? 0.0f : -1.0f;
    value = glm::clamp(value, lo, 1.0f);
    axes_[index(a)] = value;
    if (is_trigger(a)) {
        const PadControl c = trigger_control(a);
        // Press and release use different thresholds: 0.6 presses, easing to 0.4 keeps it held,
        // 0.29 releases, and returning to 0.4 does not press again.
        if (!held(c) && value >= kTriggerPress) set_control(c, true);
        else if (held(c) && value < kTriggerRelease) set_control(c, false);
        return;
    }
    const PadStick s = (a == PadAxis::LeftX || a == PadAxis::LeftY) ? PadStick::Left : PadStick::Right;
    // Tests the whole stick after the new value is stored, so drift inside the dead zone does not
    // count as use.
    if (stick(s) != glm::vec2(0.0f)) in_use_ = true;
}

void GamepadState::connect(std::string name, PadLayout layout) {
    connected_ = true;
    name_ = std::move(name);
    layout_ = layout;
}

void GamepadState::disconnect() {
    // Runs first so that controls still down leave a released edge for the game to see in this
    // frame.
    release_all();
    connected_ = false;
    name_.clear();
    layout_ = PadLayout::Xbox;
    in_use_ = false;
}

// Goes through set_control to record the released edges, triggers included. Queued script frames
// are kept and still play.
void GamepadState::release_all() {
    for (size_t i = 0; i < kControls; ++i)
        if (held_[i]) set_control(static_cast<PadControl>(i), false);
    axes_.fill(0.0f);
}

// Grows the queue with empty frames up to the one asked for: 2 on an empty queue makes three, and
// the third begin_frame applies it. Negative counts as 0.
std::vector<GamepadState::Scripted>& GamepadState::script_frame(int frames_ahead) {
    const size_t at = static_cast<size_t>(frames_ahead < 0 ? 0 : frames_ahead);
    while (script_.size() <= at) script_.emplace_back();
    return script_[at];
}

void GamepadState::queue_button(PadControl c, bool down, int frames_ahead) {
    // The axis is only a filler here, since is_axis is false.
    script_frame(frames_ahead).push_back({false, c, PadAxis::LeftX, down ? 1.0f : 0.0f});
}

void GamepadState::queue_axis(PadAxis a, float value, int frames_ahead) {
    // The value is stored as given; set_axis clamps it when the frame is played.
    script_frame(frames_ahead).push_back({true, PadControl::A, a, value});
}

}  // namespace engine::input
