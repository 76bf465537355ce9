// The per-frame input the game reads: touches (the mouse acts as one finger when the
// screen has no touch), keys held by name, and the wheel. The window feeds it from
// its events; the developer console feeds it scripted drags for headless runs.
// Positions are in window pixels with the origin at the bottom-left corner, y up.
#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// "began", "moved", "stationary", "ended" or "canceled".
std::string_view phase_name(TouchPhase phase);

struct Touch {
    int finger_id = 0;
    glm::vec2 position{0.0f};   ///< pixels, origin bottom-left
    glm::vec2 delta{0.0f};      ///< pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Ended;
};

/// Finger id the mouse uses when it stands in for a touch.
inline constexpr int kMouseFinger = 0;

class InputState {
public:
    // --- what the game reads -------------------------------------------------

    /// Touches alive this frame, including those that ended during it.
    int touch_count() const { return static_cast<int>(touches_.size()); }
    /// Touch i in [0, touch_count()); an index outside that range yields an ended
    /// touch at the origin (and logs an error once per frame).
    const Touch& touch(int i) const;
    /// Whether the key is down. Names are lower case: "space", "escape", "a",
    /// "left shift", "f11", "`", "mouse 0" (left button), "mouse 1" (right), "mouse 2".
    bool key_held(std::string_view name) const;
    /// Whether the key went down during this frame.
    bool key_pressed(std::string_view name) const;
    /// Wheel steps this frame (positive away from the user).
    float wheel_delta() const { return wheel_; }
    /// The last known pointer position (mouse or first touch), pixels, origin bottom-left.
    glm::vec2 pointer() const { return pointer_; }
    /// Whether a real mouse pointer rests over the window with no button down
    /// (the control under it lights up). A touch ends hovering until the mouse
    /// moves again, so touch screens never show it; scripted drags leave it alone.
    bool hovering() const;
    /// Where the mouse was last seen, pixels, origin bottom-left.
    glm::vec2 mouse() const { return mouse_; }

    // --- feeding -------------------------------------------------------------

    /// Starts a new frame: drops touches that ended, marks the rest stationary,
    /// clears deltas, wheel and pressed keys, then applies the next step of any
    /// scripted drag. Call once per frame before feeding the frame's events.
    void begin_frame();
    /// A finger touched the screen at `position` (pixels, origin bottom-left).
    void finger_down(int finger_id, glm::vec2 position);
    /// A finger moved to `position`; unknown fingers are ignored.
    void finger_move(int finger_id, glm::vec2 position);
    /// A finger left the screen at `position`.
    void finger_up(int finger_id, glm::vec2 position);
    /// A key went down (true) or up (false). Names as for key_held.
    void set_key(std::string_view name, bool held);
    void add_wheel(float steps) { wheel_ += steps; }
    /// The mouse moved with no button down (or the console placed the pointer).
    void mouse_move(glm::vec2 position);
    /// The mouse left the window (or the console took the pointer away).
    void pointer_left() { hovering_ = false; }
    /// Releases every key and cancels every touch (e.g. when the window loses focus).
    void release_all();

    /// Screen size in pixels, used to place scripted touches at the screen centre.
    void set_screen_size(glm::vec2 size) { screen_ = size; }
    glm::vec2 screen_size() const { return screen_; }

    /// Queues a one-finger drag by (dx, dy) pixels: it begins at the screen centre
    /// on the next frame, moves by the whole amount on the one after, and ends on
    /// the third. Several drags run one after another.
    void inject_drag(float dx, float dy);
    /// Whether scripted drags are still running.
    bool drag_pending() const { return !drags_.empty() || drag_step_ != 0; }

private:
    Touch* find(int finger_id);
    void step_drag();

    std::vector<Touch> touches_;
    std::unordered_set<std::string> held_;
    std::unordered_set<std::string> pressed_;
    float wheel_ = 0.0f;
    glm::vec2 pointer_{0.0f};
    glm::vec2 mouse_{0.0f};
    bool hovering_ = false;
    glm::vec2 screen_{1280.0f, 720.0f};
    std::deque<glm::vec2> drags_;
    int drag_step_ = 0;
    glm::vec2 drag_start_{0.0f};
    mutable bool warned_index_ = false;
};

/// The finger id scripted drags use (kept apart from real fingers).
inline constexpr int kScriptedFinger = 1000;

}  // namespace engine::input
