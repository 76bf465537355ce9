// The camera's interface and announcer effects, silent while sound is off.
#include "game/audio/camera_sound_effects.h"

#include "game/audio/audio_messages.h"
#include "game/audio/voice_captions.h"
#include "game/core/play_state.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace game {

// Plays the camera object's effects as one-shots. The message methods pick a clip and a volume
// scale and hand them to play(), which stops at the shared sound switch and otherwise passes the
// clip on with the object's audio source. Going through voice_captions means a clip that carries a
// caption also puts its words on screen.
void camera_sound_effects::play(const ClipPtr& clip, float volume_scale) {
    if (play_state.sound_mute) return;
    // The source is looked up on every call, so none is cached. A missing source or an unset clip
    // makes play_one_shot() return false, and the effect is skipped.
    voice_captions::play_one_shot(game_object().get_component<engine::audio::AudioSource>(), clip, volume_scale);
}

// Click the method and click the clip differ only in case. Both button sounds use 0.3, the
// announcer effects 1.0.
void camera_sound_effects::Click() { play(click, 0.3f); }
void camera_sound_effects::play_btn_pressed() { play(play_sound, 0.3f); }
void camera_sound_effects::play_air_strike_sound() { play(air_strike_sound, 1.0f); }
void camera_sound_effects::play_request_air_strike() { play(request_air_strike, 1.0f); }
void camera_sound_effects::play_open_fire_sound() { play(open_fire, 1.0f); }
void camera_sound_effects::play_mission_accomplish_sound() { play(mission_accomplish, 1.0f); }
void camera_sound_effects::play_under_heavy_fire() { play(under_heavy_fire, 1.0f); }

void camera_sound_effects::play_player_killed_sound() {
    // The empty test must come before the draw, as there would be no element to index. Testing the
    // switch here as well as in play() spares a random number while muted.
    if (play_state.sound_mute || player_killed.empty()) return;
    // The upper bound must be exclusive: with three clips the call is range(0, 3) and the valid
    // indices are 0 to 2.
    play(player_killed[size_t(engine().random().range(0, int(player_killed.size())))], 1.0f);
}

void register_camera_sound_effects(engine::Registry& r) {
    r.component<camera_sound_effects>("PlayFX")
        .field("click", &camera_sound_effects::click)
        .field("air_strike_sound", &camera_sound_effects::air_strike_sound)
        .field("request_air_strike", &camera_sound_effects::request_air_strike)
        .field("open_fire", &camera_sound_effects::open_fire)
        .field("mission_accomplish", &camera_sound_effects::mission_accomplish)
        .field("under_heavy_fire", &camera_sound_effects::under_heavy_fire)
        .field("player_killed", &camera_sound_effects::player_killed)
        .field("play_sound", &camera_sound_effects::play_sound)
        .op(msg::Click, &camera_sound_effects::Click)
        .op(msg::play_btn_pressed, &camera_sound_effects::play_btn_pressed)
        .op(msg::play_air_strike_sound, &camera_sound_effects::play_air_strike_sound)
        .op(msg::play_request_air_strike, &camera_sound_effects::play_request_air_strike)
        .op(msg::play_open_fire_sound, &camera_sound_effects::play_open_fire_sound)
        .op(msg::play_mission_accomplish_sound, &camera_sound_effects::play_mission_accomplish_sound)
        .op(msg::play_under_heavy_fire, &camera_sound_effects::play_under_heavy_fire)
        .op(msg::play_player_killed_sound, &camera_sound_effects::play_player_killed_sound);
}

}  // namespace game
