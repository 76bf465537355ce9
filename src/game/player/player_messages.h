// The scene messages that the player and the weapons answer, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/message.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::msg {

inline const engine::Message<int> SwitchGun{"SwitchGun"};  // GunHanddle
inline const engine::Message<> destroy_self{"destroy_self"};  // player_bullet_mover
inline const engine::Message<> explode_barrel{"explode_barrel"};  // on_barrel_explode
inline const engine::Message<> fade_out{"fade_out"};  // fade_in_out
inline const engine::Message<> hide_gun{"hide_gun"};  // GunHanddle
inline const engine::Message<> kill_the_player{"kill_the_player"};  // player_damage_controller
inline const engine::Message<float> make_damage{"make_damage"};  // player_damage_controller
inline const engine::Message<> make_runable{"make_runable"};  // air_strike_movement
inline const engine::Message<> play_fire_sound{"play_fire_sound"};  // golden_bullet_sounds
inline const engine::Message<> play_hit_sound{"play_hit_sound"};  // golden_bullet_sounds
inline const engine::Message<> play_moving_sound{"play_moving_sound"};  // golden_bullet_sounds
inline const engine::Message<engine::GameObject*> rocket_hit{"rocket_hit"};  // rocket_damage_controller
inline const engine::Message<int> set_bullet_active{"set_bullet_active"};  // clip_size_manager
inline const engine::Message<engine::GameObject*> set_final_gb{"set_final_gb"};  // golden_effect_controller, simple_bullet_mover
inline const engine::Message<glm::vec3> set_final_target{"set_final_target"};  // golden_effect_controller, simple_bullet_mover
inline const engine::Message<engine::GameObject*> start_backing{"start_backing"};  // goBack_to_player
inline const engine::Message<> start_moving{"start_moving"};  // golden_effect_controller
inline const engine::Message<> use_medic_kit{"use_medic_kit"};  // player_damage_controller, store_item_controller
inline const engine::Message<> zoom_pressed{"zoom_pressed"};  // FPSInputController
/// Rockets were bought during the level: the launcher takes them at once.
inline const engine::Message<> update_rocket{"update_rocket"};  // GunHanddle, Gun
/// The stock changed in the store: the HUD's counts follow.
inline const engine::Message<> calculate_variable_values{"calculate_variable_values"};  // store_item_controller

}  // namespace game::msg
