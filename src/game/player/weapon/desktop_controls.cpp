/*
 * Turns keyboard and mouse input into the same requests the touch interface makes: shots and scope
 * changes go to the player's FPSInputController, pause and resume go as messages to the in-level
 * interface. Each frame handles Esc first, then the keys, then follows the mouse finger from press
 * to release to tell a click from a drag.
 */
#include "game/player/weapon/desktop_controls.h"

#include <glm/geometric.hpp>

#include "game/player/weapon/FPSInputController.h"
#include "game/core/play_state.h"
#include "game/player/weapon/player_input.h"
#include "game/ui/ui_messages.h"
#include "platform/input/input_state.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace game {

// Looks on this object and its children first, then in the whole scene. The result is kept, and
// the search repeats only while the reference is empty.
FPSInputController* desktop_controls::controller() {
    if (!controller_) controller_ = engine::Ref<FPSInputController>(game_object().get_component_in_children<FPSInputController>());
    if (!controller_) controller_ = engine::Ref<FPSInputController>(engine().find_object_of_type<FPSInputController>());
    return controller_.get();
}

void desktop_controls::update() {
    const engine::input::InputState* in = player_input::state();
    if (!in) return;

    // Handled before the controller lookup, so pausing works even when no controller is found.
    if (in->key_pressed("escape")) {
        const int m = play_state.mode;
        if (engine::GameObject* gui = engine().find_with_tag("ingamegui")) {
            if (m == mode_running) gui->send(msg::paused_btn_pressed, engine::SendOptions::DontRequireReceiver);
            else if (m == mode_paused) gui->send(msg::resume_pressed, engine::SendOptions::DontRequireReceiver);
        }
    }

    FPSInputController* fire = controller();
    if (!fire) return;
    if (in->key_held("space")) fire->shoot_pressed();
    if (in->key_pressed("mouse 1")) fire->zoom_pressed();

    // A left click that does not turn into a drag is a shot.
    const auto* ui = engine().system<engine::ui::UiSystem>();
    for (int i = 0; i < in->touch_count(); ++i) {
        const engine::input::Touch& t = in->touch(i);
        if (t.finger_id != engine::input::kMouseFinger) continue;
        const double now = engine().time().real_time;
        switch (t.phase) {
            case engine::input::TouchPhase::Began:
                pressing_ = true;
                press_on_button_ = ui && ui->over_control(t.position);
                press_at_ = t.position;
                press_time_ = now;
                press_travel_ = 0.0f;
                break;
            case engine::input::TouchPhase::Moved:
                press_travel_ += glm::length(t.delta);
                break;
            case engine::input::TouchPhase::Ended:
                // Both distances matter: a drag 5 pixels out and 5 back ends where it began, but
                // its travel of 10 exceeds the default limit of 8. Time is real time, so a changed
                // time scale does not alter what counts as a click.
                if (pressing_ && !press_on_button_ && press_travel_ <= click_max_move &&
                    glm::length(t.position - press_at_) <= click_max_move && now - press_time_ <= click_max_seconds)
                    fire->shoot_pressed();
                pressing_ = false;
                break;
            default: break;
        }
    }
}

}  // namespace game
