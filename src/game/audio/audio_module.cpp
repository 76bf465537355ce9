// Field and operation tables of the game's sound components.
#include "game/audio/audio_module.h"

#include "game/audio/AudioPause1.h"
#include "game/audio/GameManager1.h"
#include "game/audio/PlayFX.h"
#include "game/audio/ingame_music.h"
#include "game/audio/interactive_sound_player.h"
#include "game/audio/play_fx.h"
#include "game/audio/caption_label.h"
#include "game/audio/voice_captions.h"
#include "platform/audio/audio_module.h"
#include "platform/data/registry.h"

namespace game {

void register_game_audio_types(engine::Registry& r) {
    engine::register_audio_types(r);

    r.component<GameManager1>("GameManager1");
    r.component<caption_label>("caption_label").field("label", &caption_label::label).field("panel", &caption_label::panel);
    r.static_field("GameManager1", "isMusicMute", &GameManager1::isMusicMute);
    r.static_field("GameManager1", "isSoundMute", &GameManager1::isSoundMute);
    r.static_field("GameManager1", "make_weapon_selection", &GameManager1::make_weapon_selection);

    using isp = interactive_sound_player;
    r.component<isp>("interactive_sound_player")
        .field("audio_player", &isp::audio_player)
        .field("enemy_die_sound", &isp::enemy_die_sound)
        .field("reload_sound", &isp::reload_sound)
        .field("mans_left", &isp::mans_left)
        .field("dont_waste_bullet", &isp::dont_waste_bullet)
        .field("golden_bullet", &isp::golden_bullet)
        .field("head_shot", &isp::head_shot)
        .field("kill_them_all", &isp::kill_them_all)
        .field("looser", &isp::looser)
        .field("mission_accom", &isp::mission_accom)
        .field("open_fire", &isp::open_fire)
        .field("random_military_sound", &isp::random_military_sound)
        .field("request_air_support", &isp::request_air_support)
        .field("shoot_for_head", &isp::shoot_for_head)
        .field("try_again", &isp::try_again)
        .field("try_some_time", &isp::try_some_time)
        .field("under_heavy_fire", &isp::under_heavy_fire)
        .field("you_are_notgood", &isp::you_are_notgood)
        .field("you_not_forjob", &isp::you_not_forjob)
        .field("you_are_spotted", &isp::you_are_spotted)
        .field("generic_mission_fail", &isp::generic_mission_fail)
        .field("spotted_sound", &isp::spotted_sound)
        .field("wave_sounds", &isp::wave_sounds)
        .field("generic_vol", &isp::generic_vol)
        .field("is_queued", &isp::is_queued)
        .field("queued_clip", &isp::queued_clip)
        .field("current_clip", &isp::current_clip)
        .op("enemy_die_play", &isp::enemy_die_play)
        .op("play_reload", &isp::play_reload)
        .op("play_mans_left", &isp::play_mans_left)
        .op("play_looser", &isp::play_looser)
        .op("play_mission_accomplished", &isp::play_mission_accomplished)
        .op("play_generic_mission_fail", &isp::play_generic_mission_fail)
        .op("play_open_fire", &isp::play_open_fire)
        .op("play_random_military_sound", &isp::play_random_military_sound)
        .op("play_request_air_support", &isp::play_request_air_support)
        .op("play_under_heavyfire", &isp::play_under_heavyfire)
        .op("play_spotted_sound", &isp::play_spotted_sound)
        .op("barrel_shot_sound", &isp::barrel_shot_sound)
        .op("play_wave_sound", &isp::play_wave_sound)
        .op("play_youare_notforjob", &isp::play_youare_notforjob)
        .op("play_you_spotted", &isp::play_you_spotted)
        .op("play_youare_notgood", &isp::play_youare_notgood)
        .op("play_dont_waste_bulet", &isp::play_dont_waste_bulet)
        .op("play_golden_shot", &isp::play_golden_shot)
        .op("play_head_shot", &isp::play_head_shot)
        .op("play_kill_em_all", &isp::play_kill_em_all)
        .op("play_kill_them_all", &isp::play_kill_them_all)
        .op("play_shoot_for_head", &isp::play_shoot_for_head)
        .op("play_try_again", &isp::play_try_again)
        .op("try_some_othertime", &isp::try_some_othertime);

    r.component<PlayFX>("PlayFX")
        .field("click", &PlayFX::click)
        .field("air_strike_sound", &PlayFX::air_strike_sound)
        .field("request_air_strike", &PlayFX::request_air_strike)
        .field("open_fire", &PlayFX::open_fire)
        .field("mission_accomplish", &PlayFX::mission_accomplish)
        .field("under_heavy_fire", &PlayFX::under_heavy_fire)
        .field("player_killed", &PlayFX::player_killed)
        .field("play_sound", &PlayFX::play_sound)
        .op("Click", &PlayFX::Click)
        .op("play_btn_pressed", &PlayFX::play_btn_pressed)
        .op("play_air_strike_sound", &PlayFX::play_air_strike_sound)
        .op("play_request_air_strike", &PlayFX::play_request_air_strike)
        .op("play_open_fire_sound", &PlayFX::play_open_fire_sound)
        .op("play_mission_accomplish_sound", &PlayFX::play_mission_accomplish_sound)
        .op("play_under_heavy_fire", &PlayFX::play_under_heavy_fire)
        .op("play_player_killed_sound", &PlayFX::play_player_killed_sound);

    r.component<play_fx>("play_fx")
        .field("click_sound", &play_fx::click_sound)
        .op("play_click_sound", &play_fx::play_click_sound)
        .op("Click", &play_fx::Click);

    r.component<ingame_music>("ingame_music")
        .field("clip1", &ingame_music::clip1)
        .field("clip2", &ingame_music::clip2)
        .op("change_music", &ingame_music::change_music);

    r.component<AudioPause1>("AudioPause1").field("isMusic", &AudioPause1::isMusic);
}

}  // namespace game
