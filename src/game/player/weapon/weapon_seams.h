// Old names kept for the callers outside the weapons (the program's start-up
// and the demo player) until they call the typed homes themselves: the run's
// input (player_input.h), the shot's ray (centre_ray.h), the view camera
// (view_camera.h), the zoom slider's Slider and the play state. Nothing in the
// weapons uses this header; delete it once those callers have switched.
#pragma once

#include "game/core/play_state.h"
#include "game/player/weapon/centre_ray.h"
#include "game/player/weapon/player_input.h"
#include "game/player/weapon/view_camera.h"
#include "platform/object/game_object.h"
#include "platform/ui/ui_components.h"

namespace game::weapon_seams {

inline float camera_fov(const engine::GameObject* camera) { return view_camera::fov(camera); }
inline float slider_value(const engine::GameObject* slider) {
    const auto* s = (slider && !slider->is_destroyed()) ? slider->get_component<engine::ui::Slider>() : nullptr;
    return s ? s->value : 0.0f;
}
inline int play_mode() { return play_state.mode; }
inline void set_input(const engine::input::InputState* state) { player_input::attach(state); }
inline std::optional<AimHit> centre_ray(float max_distance, int skipped_layer) {
    return game::centre_ray(max_distance, skipped_layer);
}

}  // namespace game::weapon_seams
