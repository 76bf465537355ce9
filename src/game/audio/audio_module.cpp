// Field and operation tables of the game's sound components.
#include "game/audio/audio_module.h"

#include "game/audio/audio_messages.h"
#include "game/audio/camera_sound_effects.h"
#include "game/audio/caption_label.h"
#include "game/audio/ingame_music.h"
#include "game/audio/interactive_sound_player.h"
#include "game/audio/interface_click.h"
#include "game/audio/mute_switches.h"
#include "game/audio/source_mute_follower.h"
#include "game/audio/voice_captions.h"
#include "platform/audio/audio_module.h"
#include "platform/core/registry.h"

namespace game {

// Builds the lookup table through which scenes and messages reach the game's sound code. The
// engine's own audio types go in first, then the game components, either through a register
// function kept beside the component or through a chain written out here. In such a chain a field
// entry ties a string to a data member, and an op entry ties a message constant to the method that
// answers it. Nothing is created or played at this point; the registry only learns names and
// member pointers.
void register_game_audio_types(engine::Registry& r) {
    engine::register_audio_types(r);

    // Besides the component this adds process-wide flags, which hang on the registered type name
    // rather than on an instance.
    register_mute_switches(r);
    // Only the two object references are exposed. The last text and the panel's visibility stay
    // private, because update() derives them from the current caption.
    r.component<caption_label>("caption_label").field("label", &caption_label::label).field("panel", &caption_label::panel);

    using isp = interactive_sound_player;
    // The strings and the message constants are what the outside uses, so renaming a member needs
    // only its pointer changed here, while changing a string cuts off scenes that use it. The
    // queue's state is exposed too: is_queued set to true from outside would keep generic_player()
    // from ever queueing, since only a finished wait clears it.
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
        .op(msg::enemy_die_play, &isp::enemy_die_play)
        .op(msg::play_reload, &isp::play_reload)
        .op(msg::play_mans_left, &isp::play_mans_left)
        .op(msg::play_looser, &isp::play_looser)
        .op(msg::play_mission_accomplished, &isp::play_mission_accomplished)
        .op(msg::play_generic_mission_fail, &isp::play_generic_mission_fail)
        .op(msg::play_open_fire, &isp::play_open_fire)
        .op(msg::play_random_military_sound, &isp::play_random_military_sound)
        .op(msg::play_request_air_support, &isp::play_request_air_support)
        .op(msg::play_under_heavyfire, &isp::play_under_heavyfire)
        .op(msg::play_spotted_sound, &isp::play_spotted_sound)
        .op(msg::barrel_shot_sound, &isp::barrel_shot_sound)
        .op(msg::play_wave_sound, &isp::play_wave_sound)
        .op(msg::play_youare_notforjob, &isp::play_youare_notforjob)
        .op(msg::play_you_spotted, &isp::play_you_spotted)
        .op(msg::play_youare_notgood, &isp::play_youare_notgood)
        .op(msg::play_dont_waste_bulet, &isp::play_dont_waste_bulet)
        .op(msg::play_golden_shot, &isp::play_golden_shot)
        .op(msg::play_head_shot, &isp::play_head_shot)
        .op(msg::play_kill_em_all, &isp::play_kill_em_all)
        .op(msg::play_kill_them_all, &isp::play_kill_them_all)
        .op(msg::play_shoot_for_head, &isp::play_shoot_for_head)
        .op(msg::play_try_again, &isp::play_try_again)
        .op(msg::try_some_othertime, &isp::try_some_othertime);

    register_camera_sound_effects(r);
    // This name, "play_fx", is close to the "PlayFX" registered just above, but they are separate
    // components with separate clips, and both answer the Click message.
    register_interface_click(r);

    // Neither this component nor interface_click checks a mute switch, so both depend on the
    // follower registered below to be silenced.
    r.component<ingame_music>("ingame_music")
        .field("clip1", &ingame_music::clip1)
        .field("clip2", &ingame_music::clip2)
        .op(msg::change_music, &ingame_music::change_music);

    register_source_mute_follower(r);
}

}  // namespace game
