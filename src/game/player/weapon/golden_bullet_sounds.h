// The golden bullet's fire, flight and hit sounds, on a speaker that stays
// where the bullet started. Played only while the golden-bullet sounds are on.
#pragma once

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine::audio {
class AudioSource;
}

namespace game {

class golden_bullet_sounds : public engine::Component {
public:
    engine::audio::ClipPtr bullet_fire_sound, bullet_moving_sound, bullet_hit_sound;
    engine::Ref<engine::audio::AudioSource> audio_player;

    void start() override;
    void play_fire_sound();
    void play_moving_sound();
    void play_hit_sound();
    /// Makes the speaker loop.
    void set_repeating();

private:
    void set_non_repeating();
    void play(const engine::audio::ClipPtr& clip);
};

}  // namespace game
