// Interface clicks and a few announcer effects, played on the audio source of
// the main camera's object; registered as "PlayFX". Everything here is silent
// while sound is switched off (unlike the level's own click, interface_click,
// registered as "play_fx").
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace engine {
class Registry;
}

namespace game {

class camera_sound_effects : public engine::Component {
public:
    using ClipPtr = engine::audio::ClipPtr;

    ClipPtr click;                       ///< menu button click
    ClipPtr air_strike_sound;            ///< the strike itself
    ClipPtr request_air_strike;          ///< the call for a strike
    ClipPtr open_fire;                   ///< order to open fire
    ClipPtr mission_accomplish;          ///< victory call on the results panel
    ClipPtr under_heavy_fire;            ///< the post is under heavy fire
    std::vector<ClipPtr> player_killed;  ///< calls when the player dies
    ClipPtr play_sound;                  ///< the play button

    void Click();
    void play_btn_pressed();
    void play_air_strike_sound();
    void play_request_air_strike();
    void play_open_fire_sound();
    void play_mission_accomplish_sound();
    void play_under_heavy_fire();
    /// A random element of player_killed.
    void play_player_killed_sound();

private:
    /// Plays `clip` on this object's source at `volume_scale`, unless sound is off.
    void play(const ClipPtr& clip, float volume_scale);
};

/// Registers camera_sound_effects as "PlayFX".
void register_camera_sound_effects(engine::Registry& r);

}  // namespace game
