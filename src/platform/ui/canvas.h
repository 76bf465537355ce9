// The retained widget tree of one screen, plus immediate-mode buttons. It lays the
// widgets out for the window, turns touches into clicks, holds and slider drags,
// and lets the console press and hold buttons by name. It needs no graphics at
// all, so headless runs and tests drive it exactly as a player would.
#pragma once

#include "platform/input/input_state.h"
#include "platform/ui/widget.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class PressResult {
    Clicked,    ///< a retained button ran its click
    Queued,     ///< an immediate button will report the click on its next call
    NotFound,   ///< no active button or immediate button has that name
    Inactive,   ///< the button exists but is hidden or not interactable
};

class Canvas {
public:
    Canvas();

    // --- building ----------------------------------------------------------
    WidgetId add_panel(std::string name, const RectSpec& rect, const ImageStyle& background = {{}, glm::vec4(0.0f)},
                       WidgetId parent = {});
    WidgetId add_label(std::string name, const RectSpec& rect, std::string text, const TextStyle& style = {},
                       WidgetId parent = {});
    WidgetId add_image(std::string name, const RectSpec& rect, const ImageStyle& image, WidgetId parent = {});
    WidgetId add_button(std::string name, const RectSpec& rect, const ButtonStyle& style, std::function<void()> on_click,
                        WidgetId parent = {});
    /// A 0..1 slider; `on_value_changed` runs whenever the value changes.
    WidgetId add_slider(std::string name, const RectSpec& rect, float value, std::function<void(float)> on_value_changed,
                        WidgetId parent = {});
    /// A rectangle that only answers hit tests (and may show a texture).
    WidgetId add_screen_rect(std::string name, const RectSpec& rect, const ImageStyle& image = {{}, glm::vec4(0.0f)},
                             WidgetId parent = {});

    /// Removes every widget (and forgets touches on them).
    void clear();
    /// Removes every widget but keeps what the player is doing with them: a
    /// button held down (by a finger or the console) and the finger that owns a
    /// widget carry over to the widget of the same name and kind added next. The widget
    /// tree is rebuilt whenever a widget component comes or goes, and that must
    /// not let go of a held fire button.
    void clear_keeping_interaction();

    // --- access ------------------------------------------------------------
    Widget* get(WidgetId id);
    const Widget* get(WidgetId id) const;
    /// The first widget with that name, or an empty id.
    WidgetId find(std::string_view name) const;
    const std::vector<Widget>& widgets() const { return widgets_; }

    void set_active(WidgetId id, bool active);
    /// Active itself and every parent active.
    bool shown(WidgetId id) const;
    void set_text(WidgetId id, std::string text);
    void set_fill(WidgetId id, float amount);
    void set_colour(WidgetId id, glm::vec4 colour);
    /// Sets a slider's value (clamped to 0..1); runs on_value_changed when it changed and `notify`.
    void set_value(WidgetId id, float value, bool notify = true);

    // --- per frame ---------------------------------------------------------
    /// Starts a frame: forgets last frame's immediate buttons.
    void begin_frame();
    /// Lays every widget out for a window of `window_size` pixels.
    void layout(glm::vec2 window_size);
    const Screen& screen() const { return screen_; }
    /// Whether buttons are drawn with all their layers (button_look.h's paint_for).
    void set_layered_buttons(bool layered) { layered_buttons_ = layered; }
    bool layered_buttons() const { return layered_buttons_; }
    /// Turns this frame's touches into presses, holds, clicks and slider drags.
    /// Call after layout. `dt` (seconds) advances hold timers.
    void process_input(const input::InputState& input, float dt);
    /// Whether `point` (window pixels, y up) lies on the shown widget.
    bool hit_test(WidgetId id, glm::vec2 point) const;
    /// Whether any shown, interactable button or slider lies under `point`: the
    /// game uses it to keep a tap on a button from also turning the view.
    bool over_control(glm::vec2 point) const;

    /// An immediate-mode button: placed and tested this frame only. Returns true
    /// when it was clicked (by a touch released on it, or by the console).
    bool immediate_button(std::string_view label, const RectSpec& rect, const ButtonStyle& style = {});
    struct Immediate {
        std::string label;
        Rect screen_rect;
        ButtonStyle style;
        bool held;
        bool hovered;
    };
    const std::vector<Immediate>& immediates() const { return immediates_; }

    // --- scripting (the developer console) ---------------------------------
    /// Clicks the named button as a tap would.
    PressResult press(std::string_view name);
    /// Holds the named button down for `seconds` of frame time, then releases it
    /// (without a click, as when a held fire button is let go after firing).
    PressResult hold(std::string_view name, float seconds);
    /// The same for one widget by id.
    PressResult press(WidgetId id);
    PressResult hold(WidgetId id, float seconds);

private:
    WidgetId add(Widget w);
    void click(Widget& w);
    bool has_button(std::string_view name) const;

    std::vector<Widget> widgets_;
    Screen screen_;
    bool layered_buttons_ = true;
    std::map<int, WidgetId> touch_owner_;  // finger -> widget the touch began on
    struct Carried {
        bool held = false;
        float held_time = 0.0f;
        float scripted_hold = 0.0f;
        std::vector<int> fingers;
    };
    std::map<std::string, Carried, std::less<>> carried_;  // by widget name and kind, until re-added
    const input::InputState* input_ = nullptr;
    std::vector<Immediate> immediates_;
    std::vector<std::string> last_immediates_;
    std::vector<std::string> queued_immediate_;
    std::map<int, std::string> immediate_owner_;  // finger -> immediate label
};

}  // namespace engine::ui
