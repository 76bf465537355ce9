// The scene messages that the game's sound (the announcer, effects, music) answer, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include "platform/messaging/message.h"

namespace game::msg {

inline const engine::Message<> barrel_shot_sound{"barrel_shot_sound"};  // interactive_sound_player
inline const engine::Message<int> change_music{"change_music"};  // ingame_music
inline const engine::Message<> enemy_die_play{"enemy_die_play"};  // interactive_sound_player
inline const engine::Message<> play_click_sound{"play_click_sound"};  // play_fx
inline const engine::Message<> play_dont_waste_bulet{"play_dont_waste_bulet"};  // interactive_sound_player
inline const engine::Message<> play_golden_shot{"play_golden_shot"};  // interactive_sound_player
inline const engine::Message<> play_kill_them_all{"play_kill_them_all"};  // interactive_sound_player
inline const engine::Message<> play_player_killed_sound{"play_player_killed_sound"};  // PlayFX
inline const engine::Message<> play_request_air_support{"play_request_air_support"};  // interactive_sound_player
inline const engine::Message<> play_under_heavy_fire{"play_under_heavy_fire"};  // PlayFX
inline const engine::Message<> play_wave_sound{"play_wave_sound"};  // interactive_sound_player

}  // namespace game::msg
