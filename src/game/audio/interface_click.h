// The click of the level's interface buttons, played on the audio source of
// the camera's object; registered as "play_fx". It does not look at the mute
// switches: a source_mute_follower ("AudioPause1") on the same object is what
// silences it.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace engine {
class Registry;
}

namespace game {

class interface_click : public engine::Component {
public:
    engine::audio::ClipPtr click_sound;  ///< the click

    /// Plays click_sound at full volume.
    void play_click_sound();
    /// The same click, for buttons that send "Click".
    void Click() { play_click_sound(); }
};

/// Registers interface_click as "play_fx".
void register_interface_click(engine::Registry& r);

}  // namespace game
