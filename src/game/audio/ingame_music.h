// The level's music: the track the scene gives the audio source starts on the
// first frame, and "change_music" switches to the calm or the fight track from
// its beginning. It does not look at the music switch: a source_mute_follower
// ("AudioPause1") for music on the same object mutes it.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace game {

class ingame_music : public engine::Component {
public:
    engine::audio::ClipPtr clip1;  ///< the first track
    engine::audio::ClipPtr clip2;  ///< the fight track

    /// Starts the source with its scene clip.
    void start() override;
    /// Restarts the source with clip1 when `i` is 1, clip2 for any other value.
    void change_music(int i);
};

}  // namespace game
