// The pad's actions in a level; see gamepad_controls.h.
#include "game/player/weapon/gamepad_controls.h"

#include <glm/common.hpp>

#include "game/core/play_state.h"
#include "game/level/game_starter.h"
#include "game/player/weapon/FPSInputController.h"
#include "game/player/weapon/Gun.h"
#include "game/player/weapon/GunHanddle.h"
#include "game/player/weapon/fire_permit.h"
#include "game/player/weapon/pad_bindings.h"
#include "game/player/weapon/player_input.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"
#include "platform/input/gamepad.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_system.h"

namespace game {

FPSInputController* gamepad_controls::controller() {
    if (!controller_) controller_ = engine::Ref<FPSInputController>(game_object().get_component_in_children<FPSInputController>());
    if (!controller_) controller_ = engine::Ref<FPSInputController>(engine().find_object_of_type<FPSInputController>());
    return controller_.get();
}

void gamepad_controls::pause_or_start() {
    if (play_state.mode == mode_waiting) {
        // The start panel's button calls the level starter; so does Start.
        if (auto* starter = engine().find_object_of_type<game_starter>()) starter->start_the_game();
        return;
    }
    engine::GameObject* gui = engine().find_with_tag("ingamegui");
    if (!gui) return;
    if (play_state.mode == mode_running) gui->send(msg::paused_btn_pressed, engine::SendOptions::DontRequireReceiver);
    else if (play_state.mode == mode_paused) gui->send(msg::resume_pressed, engine::SendOptions::DontRequireReceiver);
}

void gamepad_controls::scope(const engine::input::GamepadState& pad, FPSInputController& fire) {
    // The scope stays up while the trigger is held; a reload that lowers it is
    // not undone, and letting go lowers it only when it is up.
    if (pad_pressed(pad, pad_action::scope) && !play_state.zooming) fire.zoom_pressed();
    if (pad_released(pad, pad_action::scope) && play_state.zooming) fire.zoom_pressed();
}

void gamepad_controls::zoom(const engine::input::GamepadState& pad) {
    const float dir = (pad_held(pad, pad_action::zoom_in) ? 1.0f : 0.0f) - (pad_held(pad, pad_action::zoom_out) ? 1.0f : 0.0f);
    if (dir == 0.0f || !play_state.zooming || !weapon_may_act()) return;
    GunHanddle* holder = controller() ? controller()->holder.get() : nullptr;
    Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
    engine::GameObject* slider_obj = gun ? gun->zoom_slider.get() : nullptr;
    auto* slider = slider_obj ? slider_obj->get_component<engine::ui::Slider>() : nullptr;
    if (!slider) return;
    slider->value = glm::clamp(slider->value + dir * zoom_per_second * engine().time().unscaled_delta_time, 0.0f, 1.0f);
}

void gamepad_controls::share_pad_with_interface() {
    // Looked at after Start has had its say, so the panel it opens takes the pad at once.
    if (auto* ui = engine().system<engine::ui::UiSystem>()) ui->set_pad_navigation(play_state.mode != mode_running);
}

void gamepad_controls::on_disable() {
    // Leaving the level: the menus get the pad back.
    if (auto* ui = engine().system<engine::ui::UiSystem>()) ui->set_pad_navigation(true);
}

void gamepad_controls::update() {
    const engine::input::GamepadState* pad = player_input::pad();
    if (!pad) {
        share_pad_with_interface();
        return;
    }
    if (pad_pressed(*pad, pad_action::pause)) pause_or_start();
    share_pad_with_interface();

    FPSInputController* fire = controller();
    if (!fire) return;
    if (pad_held(*pad, pad_action::fire)) fire->shoot_pressed();
    scope(*pad, *fire);
    zoom(*pad);

    // The consumables and the weapon switch, as their on-screen buttons while the level runs.
    if (play_state.mode != mode_running || play_state.golden_bullet) return;
    engine::GameObject* gui = engine().find_with_tag("ingamegui");
    if (!gui) return;
    if (pad_pressed(*pad, pad_action::air_strike)) gui->send(msg::air_strike_pressed, engine::SendOptions::DontRequireReceiver);
    if (pad_pressed(*pad, pad_action::medical_kit)) gui->send(msg::medi_kit_pressed, engine::SendOptions::DontRequireReceiver);
    if (pad_pressed(*pad, pad_action::switch_weapon)) gui->send(msg::switch_gun, engine::SendOptions::DontRequireReceiver);
}

}  // namespace game
