// The look control; see MouseLook.h.
#include "game/player/weapon/MouseLook.h"

#include "game/player/weapon/desktop_view_settings.h"

#include <cmath>

#include "game/level/array_start_pos.h"
#include "game/core/play_state.h"
#include "game/player/weapon/pad_bindings.h"
#include "game/player/weapon/player_input.h"
#include "game/player/weapon/screen_area.h"
#include "game/player/weapon/view_camera.h"
#include "platform/input/input_state.h"
#include "platform/core/engine.h"

namespace game {

namespace {
float move_towards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
}  // namespace

void MouseLook::awake() {
    is_flag_ignore_limit = false;
    start_x_rot_value = 35.0f;
}

void MouseLook::start() {
    invert_pitch = desktop_view_settings::invert_look(engine().store());
    if (engine::GameObject* env = engine().find_with_tag("env")) {
        if (auto* rec = env->get_component<array_start_pos>()) {
            minimumX = rec->rot_x_limits.y;
            maximumX = rec->rot_x_limits.x;
            start_x_rot_value = rec->rot_x_limits.z;
        }
    }
    x_max_limit = maximumX;
    x_min_limit = minimumX;
    y_min_limit = minimumY;
    y_max_limit = maximumY;
    // The opening turn may swing all the way round to the starting heading.
    minimumX = -360.0f;
    maximumX = 360.0f;
    minimumY = 0.0f;
    maximumY = 40.0f;
    if (engine::GameObject* gui = engine().find_with_tag("ingamegui")) gui_script = gui;
}

void MouseLook::update() {
    // The finger turns the view on every platform: on the desktop the mouse drag
    // is the finger. Movement is gathered here, once per frame, so that a drag
    // turns the view by the same amount however many physics steps a frame holds.
    const engine::input::InputState* in = player_input::state();
    if (!in) return;
    track_slider_finger(*in);
    if (!is_flag_ignore_limit || play_state.mode != mode_running) return;
    // The right stick turns the view as a drag of so many pixels would.
    if (const engine::input::GamepadState* pad = player_input::pad()) {
        if (const glm::vec2 stick = pad_look_move(*pad, engine().time().unscaled_delta_time); stick != glm::vec2(0.0f)) {
            pending_move_ += stick;
            pending_ = true;
        }
    }
    if (in->touch_count() == 0 || in->touch(0).phase != engine::input::TouchPhase::Moved) return;
    const engine::input::Touch& touch = in->touch(0);
    if (touch.finger_id == slider_finger_id) return;  // that finger moves the zoom slider, not the view
    pending_move_ += touch.delta;
    pending_ = true;
}

void MouseLook::track_slider_finger(const engine::input::InputState& in) {
    // A drag belongs to the slider when it began there; a view drag that merely
    // crosses the slider keeps turning the view.
    engine::GameObject* slider = slider_obj.get();
    for (int i = 0; i < in.touch_count(); ++i) {
        const engine::input::Touch& t = in.touch(i);
        if (t.phase == engine::input::TouchPhase::Began) {
            if (slider && slider->active_in_hierarchy() && screen_area_contains(slider_tex.get(), t.position))
                slider_finger_id = t.finger_id;
        } else if ((t.phase == engine::input::TouchPhase::Ended || t.phase == engine::input::TouchPhase::Canceled) &&
                   t.finger_id == slider_finger_id) {
            slider_finger_id = -1;
        }
    }
}

void MouseLook::smooth_and_clamp() {
    const float ts = engine().time().time_scale;
    rotationX += ts * (rotationXtemp - rotationX) / 3.0f;
    rotationY += ts * (rotationYtemp - rotationY) / 3.0f;
    rotationY = glm::clamp(rotationY, minimumY, maximumY);
    rotationX = glm::clamp(rotationX, minimumX, maximumX);
}

void MouseLook::fixed_update() {
    if (play_state.mode != mode_running) return;
    const float dt = engine().time().delta_time;
    engine::Transform& tr = transform();

    if (!is_flag_ignore_limit) {
        rotationXtemp = move_towards(rotationXtemp, start_x_rot_value, 300.0f * dt);
        smooth_and_clamp();
        tr.set_rotation(glm::slerp(tr.rotation(), engine::euler_to_quat({rotationY, rotationX, 0.0f}),
                                   glm::clamp(20.0f * dt, 0.0f, 1.0f)));
        if (rotationXtemp == start_x_rot_value) {
            is_flag_ignore_limit = true;
            minimumX = x_min_limit;
            maximumX = x_max_limit;
            minimumY = y_min_limit;
            maximumY = y_max_limit;
        }
        return;
    }

    // The finger's movement, gathered frame by frame, is spent once here.
    if (pending_) {
        const glm::vec2 move = pending_move_;
        pending_ = false;
        pending_move_ = glm::vec2(0.0f);
        if (axes == MouseXAndY) {
            // A zoomed view turns more slowly.
            sensitivityX = sensitivityY = view_camera::fov(engine().main_camera()) / 600.0f;
            const float ts = engine().time().time_scale;
            const float t = float(engine().time().time);
            const int r = engine().random().range(-10, 10);
            noisedeltaX += ts * (noiseX * std::cos(t) * float(r) / 5.0f - noisedeltaX) / 100.0f;
            noisedeltaY += ts * (noiseY * std::sin(t) * float(r) / 5.0f - noisedeltaY) / 100.0f;
            rotationXtemp += move.x * sensitivityX * sensitivity + noisedeltaX;
            rotationYtemp += (invert_pitch ? -move.y : move.y) * sensitivityY * sensitivity + noisedeltaY;
        }
    }
    // The view keeps easing toward its targets between drags too, so the end
    // of the opening turn and the tail of a flick are not left half done.
    if (axes == MouseXAndY) {
        smooth_and_clamp();
        tr.set_rotation(glm::slerp(tr.rotation(), engine::euler_to_quat({-rotationY, rotationX, 0.0f}),
                                   glm::clamp(9.0f * dt, 0.0f, 1.0f)));
    }
    rotationXtemp = glm::clamp(rotationXtemp, x_min_limit, x_max_limit);
    rotationYtemp = glm::clamp(rotationYtemp, y_min_limit, y_max_limit);
}

}  // namespace game
