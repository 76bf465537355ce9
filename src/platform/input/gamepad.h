// The game controller the game reads each frame, beside the touches and keys of
// InputState: the standard pad layout (SDL's game-controller mapping, whatever
// the make), its sticks with a dead zone, its triggers as buttons with two
// thresholds, and whether the player is using it (so the HUD can show pad
// prompts only then). The window feeds it from controller events; the console
// queues scripted pad input for headless runs.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

/// Digital controls of the standard pad, the two triggers included.
enum class PadControl {
    A, B, X, Y,                      ///< the face buttons (south, east, west, north)
    Back, Guide, Start,
    LeftStick, RightStick,           ///< stick clicks
    LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger,       ///< pressed past kTriggerPress, released below kTriggerRelease
    Count
};

/// Analogue axes: sticks in [-1, 1] (y down, as the hardware reports), triggers in [0, 1].
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class PadStick { Left, Right };

/// Whose letters the pad wears, for prompts. Controls are named by where they
/// sit (A is the bottom face button); a PlayStation pad prints shapes there, a
/// Nintendo pad its own letters (SDL maps those by label by default).
enum class PadLayout { Xbox, PlayStation, Nintendo };
/// "xbox", "playstation", "nintendo".
std::string_view layout_name(PadLayout layout);
std::optional<PadLayout> layout_from_name(std::string_view name);

/// Stick deflection (of 1) inside which a stick reads as centred: worn sticks
/// rest a little off centre and must not turn the view on their own.
inline constexpr float kStickDeadZone = 0.24f;
/// Trigger travel (of 1) at which a trigger counts as pressed, and below which
/// it counts as released again; the gap keeps a trigger held near one
/// threshold from chattering.
inline constexpr float kTriggerPress = 0.5f;
inline constexpr float kTriggerRelease = 0.3f;

/// The console's (and SDL's) names: "a", "b", "x", "y", "back", "guide", "start",
/// "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown",
/// "dpleft", "dpright", "lefttrigger", "righttrigger"; and for axes "leftx",
/// "lefty", "rightx", "righty", "lefttrigger", "righttrigger".
std::string_view control_name(PadControl c);
std::optional<PadControl> control_from_name(std::string_view name);
std::string_view axis_name(PadAxis a);
std::optional<PadAxis> axis_from_name(std::string_view name);

/// A stick's raw position with the dead zone taken out: zero inside
/// kStickDeadZone, then rising from 0 to 1 over the rest of the travel in the
/// same direction (radial, so diagonals are not favoured). Length at most 1.
glm::vec2 apply_dead_zone(glm::vec2 raw);

class GamepadState {
public:
    // --- what the game reads -------------------------------------------------

    /// Whether the control is down (a trigger: past its press threshold, until released).
    bool held(PadControl c) const { return held_[index(c)]; }
    /// Whether the control went down during this frame.
    bool pressed(PadControl c) const { return pressed_[index(c)]; }
    /// Whether the control went up during this frame.
    bool released(PadControl c) const { return released_[index(c)]; }
    /// The raw axis value as fed (sticks [-1, 1], y down; triggers [0, 1]).
    float axis(PadAxis a) const { return axes_[index(a)]; }
    /// The stick with its dead zone applied (apply_dead_zone), y down.
    glm::vec2 stick(PadStick s) const;
    /// True from the first pad input (a press, a stick past its dead zone, a
    /// trigger past its threshold) until the player touches the mouse, keys or
    /// screen again, or the pad is unplugged: the HUD shows pad prompts then.
    bool in_use() const { return in_use_; }
    /// Whether a pad is plugged in, and its name ("" when none).
    bool connected() const { return connected_; }
    const std::string& name() const { return name_; }
    /// The letters on the pad plugged in last (Xbox's when none is).
    PadLayout layout() const { return layout_; }

    // --- feeding -------------------------------------------------------------

    /// Starts a new frame: clears the pressed and released edges, then applies
    /// the next frame of scripted input. Call once per frame before feeding events.
    void begin_frame();
    /// A button went down (true) or up (false). For triggers use set_axis.
    void set_button(PadControl c, bool down);
    /// An axis moved; values are clamped to the axis's range. A trigger axis also
    /// moves its digital control through the two thresholds.
    void set_axis(PadAxis a, float value);
    /// A pad was plugged in; `name` is what it calls itself ("Xbox 360 Controller").
    void connect(std::string name, PadLayout layout = PadLayout::Xbox);
    /// The pad was unplugged: every control released, sticks centred, not in use.
    void disconnect();
    /// The mouse, keys or a touch were used: pad prompts give way to theirs.
    void note_other_input() { in_use_ = false; }
    /// Everything released and centred (focus lost), still connected.
    void release_all();

    /// Scripted input (the console): applied at the start of the frame `frames_ahead`
    /// frames after the next one begins (0: the next frame).
    void queue_button(PadControl c, bool down, int frames_ahead = 0);
    void queue_axis(PadAxis a, float value, int frames_ahead = 0);
    /// Whether scripted input is still waiting.
    bool script_pending() const { return !script_.empty(); }

private:
    static size_t index(PadControl c) { return static_cast<size_t>(c); }
    static size_t index(PadAxis a) { return static_cast<size_t>(a); }
    void set_control(PadControl c, bool down);
    struct Scripted {
        bool is_axis = false;
        PadControl control = PadControl::A;
        PadAxis axis = PadAxis::LeftX;
        float value = 0.0f;
    };
    std::vector<Scripted>& script_frame(int frames_ahead);

    static constexpr size_t kControls = static_cast<size_t>(PadControl::Count);
    static constexpr size_t kAxes = static_cast<size_t>(PadAxis::Count);
    std::array<bool, kControls> held_{};
    std::array<bool, kControls> pressed_{};
    std::array<bool, kControls> released_{};
    std::array<float, kAxes> axes_{};
    bool in_use_ = false;
    bool connected_ = false;
    std::string name_;
    PadLayout layout_ = PadLayout::Xbox;
    std::deque<std::vector<Scripted>> script_;
};

}  // namespace engine::input
