// A panel that pops up: when shown it grows from a start scale to a final scale
// along its curve, optionally timed by a hit sound that ends in an effect, and
// then shows its follow-up objects. While the game is paused it still grows,
// by a fixed share of its step each frame.
#pragma once

#include <vector>

#include "game/ui/curve_animation.h"
#include "platform/audio/clip_field.h"
#include "platform/core/codec.h"

namespace engine::audio {
class AudioSource;
}

namespace game {

class popup_scaling : public curve_animation {
public:
    std::vector<engine::ObjectRef> next_obj;  ///< shown when the pop-up has finished
    float initial_scale_factor = 0.0f;        ///< uniform start scale
    float final_scale_factor = 1.0f;          ///< uniform final scale
    bool is_sound_depended = false;           ///< the step follows the hit sound's length
    engine::audio::ClipPtr hit_sound;
    engine::Ref<engine::audio::AudioSource> sound_player;  ///< the object's own audio source
    float sound_time = 0.0f;                  ///< length of the clip played; 0 until one has played
    engine::TemplateRef sound_end_effect;     ///< created when the sound-timed step reaches 0.3
    float instantiate_z_pos = -22.0f;

    void awake() override;
    void update() override;

protected:
    void on_shown(bool first) override;
    /// scale <- scale + (final - scale) * curve(step).
    void ease();
    /// Plays the hit sound once (unless sound is muted) and notes its length.
    void play_hit_sound();
    /// The step of a sound-timed frame; the plain step when no clip has played yet.
    float sound_step(float plain_step) const;
};

}  // namespace game
