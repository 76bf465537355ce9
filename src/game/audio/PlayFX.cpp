// The camera's interface and announcer effects, silent while sound is off.
#include "game/audio/PlayFX.h"

#include "game/audio/GameManager1.h"
#include "game/audio/voice_captions.h"
#include "platform/object/engine.h"
#include "platform/object/game_object.h"

namespace game {

// A muted effect returns before play_one_shot, so its caption is not shown either. A missing
// source or clip is ignored there.
void PlayFX::play(const ClipPtr& clip, float volume_scale) {
    if (GameManager1::isSoundMute) return;
    voice_captions::play_one_shot(game_object().get_component<engine::audio::AudioSource>(), clip, volume_scale);
}

void PlayFX::Click() { play(click, 0.3f); }
void PlayFX::play_btn_pressed() { play(play_sound, 0.3f); }
void PlayFX::play_air_strike_sound() { play(air_strike_sound, 1.0f); }
void PlayFX::play_request_air_strike() { play(request_air_strike, 1.0f); }
void PlayFX::play_open_fire_sound() { play(open_fire, 1.0f); }
void PlayFX::play_mission_accomplish_sound() { play(mission_accomplish, 1.0f); }
void PlayFX::play_under_heavy_fire() { play(under_heavy_fire, 1.0f); }

void PlayFX::play_player_killed_sound() {
    // The empty test keeps the pick below from indexing an empty list. The bound passed is the
    // size, so range must leave it out: three clips give indices 0 to 2.
    if (GameManager1::isSoundMute || player_killed.empty()) return;
    play(player_killed[size_t(engine().random().range(0, int(player_killed.size())))], 1.0f);
}

}  // namespace game
