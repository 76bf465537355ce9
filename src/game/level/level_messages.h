// The scene messages that the level flow answers, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include "game/ads/ads_messages.h"  // the requests to the ads object
#include "platform/core/message.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::msg {

inline const engine::Message<> custom_start{"custom_start"};  // tut_manager
inline const engine::Message<engine::GameObject*> get_enemy_obj{"get_enemy_obj"};  // hint_mover
inline const engine::Message<> make_drone{"make_drone"};  // enemy_spawner
inline const engine::Message<> make_heli{"make_heli"};  // enemy_spawner
inline const engine::Message<> make_humvee{"make_humvee"};  // enemy_spawner
inline const engine::Message<> player_dead{"player_dead"};  // GameManager
inline const engine::Message<> send_msg_for_game_end{"send_msg_for_game_end"};  // GameManager
inline const engine::Message<> start_the_game{"start_the_game"};  // game_starter


}  // namespace game::msg
