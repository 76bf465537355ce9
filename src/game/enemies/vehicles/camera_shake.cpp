// Camera shake; see camera_shake.h.
#include "game/enemies/vehicles/camera_shake.h"

#include "platform/core/engine.h"

namespace game {

// Uses the enabled state as the trigger for a shake. The first enable only marks the placement,
// and start then switches the component off; a later enable stores the rest position, update
// jitters around it with fading strength, and disabling restores it.
void camera_shake::shake_main_camera(engine::Engine& eng) {
    engine::GameObject* cam = eng.main_camera();
    if (!cam) return;
    if (auto* shake = cam->get_component<camera_shake>()) shake->set_enabled(true);
}

void camera_shake::on_enable() {
    if (!placed_) {
        placed_ = true;
        return;
    }
    // Not taken again during a shake, or a jittered position would become the rest position.
    if (!shaking_) rest_ = transform().local_position();
    shaking_ = true;
    remaining = duration;
}

void camera_shake::start() {
    if (!shaking_) set_enabled(false);
}

float camera_shake::jitter() {
    seed_ = seed_ * 1664525u + 1013904223u;
    // The upper 24 bits give a fraction from 0 up to but not including 1, stretched to -1 up to 1.
    return (float(seed_ >> 8) / float(1u << 24)) * 2.0f - 1.0f;
}

void camera_shake::update() {
    remaining -= engine().time().delta_time;
    if (remaining <= 0.0f) {
        set_enabled(false);
        return;
    }
    // Halfway through, at 0.175 of 0.35 s, the largest offset per axis is 0.06 instead of 0.12.
    float fade = duration > 0.0f ? remaining / duration : 0.0f;
    glm::vec3 offset(jitter(), jitter(), 0.0f);
    transform().set_local_position(rest_ + offset * magnitude * fade);
}

void camera_shake::on_disable() {
    if (shaking_) transform().set_local_position(rest_);
    shaking_ = false;
    remaining = 0.0f;
}

}  // namespace game
