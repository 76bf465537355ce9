// Working the interface with a game controller. A focus rests on one button:
// the d-pad or the left stick moves it to the nearest button in that direction,
// A presses it, B presses the screen's way back. No screen declares anything:
// the focus goes by geometry over the controls a player can see and use right
// now (shown, interactable, on screen, not under a dialog drawn over them), so
// every screen made of buttons can be worked with the pad alone.
#pragma once

#include "platform/input/gamepad.h"
#include "platform/ui/canvas.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class NavDirection { Up, Down, Left, Right };

/// The buttons and sliders the focus may rest on, in drawing order: shown,
/// interactable and visibly drawn; their centre inside the window and not
/// under a widget drawn later (a dimmed dialog backdrop hides what is behind);
/// and not a frame around other such controls (a dialog's click-catching card,
/// a banner around its own button).
std::vector<WidgetId> focusable_controls(const Canvas& canvas);

/// Of `among`, the control nearest `from` in `direction`: one lying across the
/// same row (or column) wins over one off to the side, then the smaller gap
/// between facing edges, then the smaller sideways offset. Empty when none lies that way.
WidgetId nearest_in_direction(const Canvas& canvas, const std::vector<WidgetId>& among, WidgetId from,
                              NavDirection direction);

class FocusNavigator {
public:
    /// Stick deflection (after its dead zone) that counts as a push.
    static constexpr float kStickPush = 0.5f;
    /// A direction held down moves the focus again after this, then at this interval.
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.12f;
    /// How far left and right move a focused slider.
    static constexpr float kSliderStep = 0.1f;

    /// One frame of pad input. While `enabled` is false (the pad is playing
    /// the game) or the pad is not in use (the mouse, keys or a touch came
    /// last) the focus is hidden and takes no input; it is kept, and shows again
    /// where it was. The first pad input after it was hidden only shows it.
    /// While it shows, no control shows the mouse's hover look.
    void update(Canvas& canvas, const input::GamepadState& pad, float dt, bool enabled);

    /// The focused control while the focus shows, else an empty id.
    WidgetId focus() const { return shown_; }
    /// The focused control's widget name ("" while hidden). While the control
    /// the player chose is not there, the screen's first control stands in.
    const std::string& focus_name() const { return shown_name_; }

private:
    std::optional<NavDirection> held_direction(const input::GamepadState& pad) const;
    WidgetId resolve(const Canvas& canvas, const std::vector<WidgetId>& candidates) const;
    void move(Canvas& canvas, const std::vector<WidgetId>& candidates, NavDirection d);
    static void press_back(Canvas& canvas, const std::vector<WidgetId>& candidates);

    std::string name_;  // the chosen widget's name and kind: ids change when the tree is rebuilt
    WidgetKind kind_ = WidgetKind::Button;
    WidgetId shown_;
    std::string shown_name_;
    std::optional<NavDirection> held_;
    float repeat_in_ = 0.0f;
};

}  // namespace engine::ui
