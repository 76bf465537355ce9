// The scene messages that the game's sound (the announcer, effects, music) answer, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include "platform/core/message.h"

namespace game::msg {

// ---- The announcer (interactive_sound_player) ----
inline const engine::Message<> barrel_shot_sound{"barrel_shot_sound"};  // interactive_sound_player
inline const engine::Message<> enemy_die_play{"enemy_die_play"};  // interactive_sound_player
inline const engine::Message<> play_dont_waste_bulet{"play_dont_waste_bulet"};  // interactive_sound_player
inline const engine::Message<> play_generic_mission_fail{"play_generic_mission_fail"};  // interactive_sound_player
inline const engine::Message<> play_golden_shot{"play_golden_shot"};  // interactive_sound_player
inline const engine::Message<> play_head_shot{"play_head_shot"};  // interactive_sound_player
inline const engine::Message<> play_kill_em_all{"play_kill_em_all"};  // interactive_sound_player
inline const engine::Message<> play_kill_them_all{"play_kill_them_all"};  // interactive_sound_player
inline const engine::Message<> play_looser{"play_looser"};  // interactive_sound_player
inline const engine::Message<int> play_mans_left{"play_mans_left"};  // interactive_sound_player
inline const engine::Message<> play_mission_accomplished{"play_mission_accomplished"};  // interactive_sound_player
inline const engine::Message<> play_open_fire{"play_open_fire"};  // interactive_sound_player
inline const engine::Message<> play_random_military_sound{"play_random_military_sound"};  // interactive_sound_player
inline const engine::Message<> play_reload{"play_reload"};  // interactive_sound_player
inline const engine::Message<> play_request_air_support{"play_request_air_support"};  // interactive_sound_player
inline const engine::Message<> play_shoot_for_head{"play_shoot_for_head"};  // interactive_sound_player
inline const engine::Message<> play_spotted_sound{"play_spotted_sound"};  // interactive_sound_player
inline const engine::Message<> play_try_again{"play_try_again"};  // interactive_sound_player
inline const engine::Message<> play_under_heavyfire{"play_under_heavyfire"};  // interactive_sound_player
inline const engine::Message<> play_wave_sound{"play_wave_sound"};  // interactive_sound_player
inline const engine::Message<> play_you_spotted{"play_you_spotted"};  // interactive_sound_player
inline const engine::Message<> play_youare_notforjob{"play_youare_notforjob"};  // interactive_sound_player
inline const engine::Message<> play_youare_notgood{"play_youare_notgood"};  // interactive_sound_player
inline const engine::Message<> try_some_othertime{"try_some_othertime"};  // interactive_sound_player

// ---- Effects on the main camera (PlayFX, play_fx) ----
inline const engine::Message<> Click{"Click"};  // PlayFX, play_fx
inline const engine::Message<> play_air_strike_sound{"play_air_strike_sound"};  // PlayFX
inline const engine::Message<> play_btn_pressed{"play_btn_pressed"};  // PlayFX
inline const engine::Message<> play_click_sound{"play_click_sound"};  // play_fx
inline const engine::Message<> play_mission_accomplish_sound{"play_mission_accomplish_sound"};  // PlayFX
inline const engine::Message<> play_open_fire_sound{"play_open_fire_sound"};  // PlayFX
inline const engine::Message<> play_player_killed_sound{"play_player_killed_sound"};  // PlayFX
inline const engine::Message<> play_request_air_strike{"play_request_air_strike"};  // PlayFX
inline const engine::Message<> play_under_heavy_fire{"play_under_heavy_fire"};  // PlayFX

// ---- Music ----
inline const engine::Message<int> change_music{"change_music"};  // ingame_music

}  // namespace game::msg
