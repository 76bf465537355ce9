// The scene messages that the enemies (soldiers, vehicles, birds) answer, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/message.h"

namespace engine {
class Component;
}  // namespace engine

namespace game::msg {

inline const engine::Message<> Active{"Active"};  // Damage
inline const engine::Message<int> change_health{"change_health"};  // health_bar_controller
inline const engine::Message<int> change_tex{"change_tex"};  // change_textures
inline const engine::Message<float> damage_is{"damage_is"};  // enemy_controller, enemy_damage, enemy_damage_manager, humvee_controller
inline const engine::Message<> die_with_air_strike{"die_with_air_strike"};  // enemy_controller, enemy_damage
inline const engine::Message<> die_with_barrel_explosion{"die_with_barrel_explosion"};  // enemy_damage
inline const engine::Message<glm::vec3> explode{"explode"};  // enemy_controller (the blast centre), humvee_controller (ignores it)
inline const engine::Message<> golden_shot_stop_navmesh_agent{"golden_shot_stop_navmesh_agent"};  // enemy_damage, enemy_movement1
inline const engine::Message<> make_hit_false{"make_hit_false"};  // enemy_attacking_1
inline const engine::Message<> move_firing_positions{"move_firing_positions"};  // enemy_movement1
inline const engine::Message<int> my_spawn_id{"my_spawn_id"};  // enemy_controller, enemy_damage, enemy_properties
inline const engine::Message<> request_for_next_pos{"request_for_next_pos"};  // enemy_movement2
inline const engine::Message<int> set_spawn_id{"set_spawn_id"};  // humvee_controller (spawn point number)
inline const engine::Message<> show_explosion{"show_explosion"};  // Damage
inline const engine::Message<> start_firing{"start_firing"};  // enemy_movement1, enemy_weapon_controller
inline const engine::Message<> start_killing_player{"start_killing_player"};  // bird_movement_1
inline const engine::Message<> start_shooting{"start_shooting"};  // bird_movement_1, enemy_controller, enemy_damage
inline const engine::Message<engine::Component*> start_the_effect{"start_the_effect"};  // enemy_effect_controller
inline const engine::Message<int> texture_is{"texture_is"};  // texture_no

}  // namespace game::msg
