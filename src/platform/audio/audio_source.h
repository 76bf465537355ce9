// The "AudioSource" component: the sound of one scene object. Scene files set
// its clip, volume, pitch, looping and mute; game code plays the clip, plays
// one-shots over it (which overlap) and asks whether it is still sounding.
// A source is heard from the listener's head (interface sounds, voice lines)
// unless it is `spatial`: then it sounds from its object's position, panned
// and fading with distance from the AudioListener (the main camera).
#pragma once

#include "platform/audio/clip.h"
#include "platform/audio/clip_field.h"
#include "platform/audio/source.h"
#include "platform/core/component.h"

namespace engine::audio {

class AudioSystem;

class AudioSource : public engine::Component {
public:
    // Fields set by scene files (read again every frame, so game code may write them).
    ClipPtr clip;                         ///< What play() starts; changing it stops the old clip.
    float volume = 1.0f;                  ///< 0 to 1.
    float pitch = 1.0f;                   ///< 1 normal; 0.5 an octave down and twice as long.
    bool loop = false;
    bool mute = false;                    ///< Muted sources go on playing, unheard.
    bool play_on_awake = false;           ///< Plays the clip whenever the component is enabled.
    bool pitch_follows_time_scale = false;  ///< Pitch × the time scale (slow motion deepens it)...
    float min_time_scale_pitch = 0.5f;      ///< ...but × no less than this.
    bool spatial = false;         ///< Heard from this object's position (enemy fire, vehicles, blasts, birds).
    float min_distance = 5.0f;    ///< Full volume up to here (units)...
    float max_distance = 400.0f;  ///< ...then min/distance, no quieter than at this distance.

    /// Starts `clip` from its beginning (restarts it when sounding).
    void play();
    /// Stops the clip and every one-shot.
    void stop();
    void pause();
    void unpause();
    /// Plays `one_shot` once over whatever sounds, at `volume_scale` (0 to 1) × volume.
    void play_one_shot(const ClipPtr& one_shot, float volume_scale = 1.0f);
    /// play_one_shot at full scale: the "play_one_shot" operation for messages and the console.
    void play_once(const ClipPtr& one_shot) { play_one_shot(one_shot, 1.0f); }
    /// True while the clip or a one-shot sounds (false while paused).
    bool is_playing() const;
    /// Seconds into the clip (0 when it is not playing).
    float time() const;
    void set_time(float seconds);
    /// Length of `clip` in seconds at pitch 1 (0 without a clip).
    float clip_length() const;

    /// Copies the fields to the sound; the audio system calls it every frame.
    void sync();

    ~AudioSource() override;
    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void detach();
    Source source_;
    AudioSystem* system_ = nullptr;
};

/// The "AudioListener" component: the object the game is heard from (the main
/// camera). Its position and axes place the spatial sources; it carries the overall volume.
class AudioListener : public engine::Component {
public:
    float volume = 1.0f;  ///< Overall volume 0 to 1, applied while the listener is enabled.
    void awake() override;
    void update() override;

private:
    AudioSystem* system_ = nullptr;
};

}  // namespace engine::audio
