// An audio source: what a scene object plays its sounds through. It holds one
// clip that plays, loops, pauses and stops, plus any number of overlapping
// one-shots. The game is first person, so sources are not placed in space.
// Timing is kept by the audio device's mixer, the same with or without a card.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/audio/clip.h"

namespace engine::audio {

class Mixer;
struct SourceState;

class Source {
public:
    /// A source that belongs to no device: it plays nothing and is never playing.
    Source() = default;
    Source(std::shared_ptr<Mixer> mixer, SourceState* state);
    ~Source();
    Source(Source&& other) noexcept;
    Source& operator=(Source&& other) noexcept;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    /// Whether the source belongs to a device.
    bool valid() const { return state_ != nullptr; }

    /// Sets the clip that play() starts; stops that clip if it was sounding (one-shots go on).
    void set_clip(ClipPtr clip);
    const ClipPtr& clip() const;

    /// Starts the clip from its beginning (restarts it if sounding) and unpauses.
    /// No clip or an empty one plays nothing.
    void play();
    /// Stops the clip and every one-shot; unpauses.
    void stop();
    /// Holds the clip and one-shots where they are; unpause() goes on from there.
    void pause();
    void unpause();
    bool is_paused() const;

    /// Plays `clip` once over whatever sounds already; `volume_scale` is 0 to 1 and
    /// multiplies the source's volume. Null or empty clips play nothing.
    void play_one_shot(const ClipPtr& clip, float volume_scale = 1.0f);

    /// True while the clip or any one-shot sounds and the source is not paused.
    bool is_playing() const;

    /// Volume 0 to 1 (clamped).
    void set_volume(float volume);
    float volume() const;
    /// Playback rate (1 normal, 0.5 an octave down and twice as long); clamped to 0.01..10.
    void set_pitch(float pitch);
    float pitch() const;
    /// While set, the pitch is multiplied by the device's time scale, but by no less
    /// than `min_factor` (slow motion deepens the sound).
    void set_pitch_follows_time_scale(bool follow, float min_factor = 0.5f);
    /// The pitch the source plays at now, time scale included.
    float effective_pitch() const;
    void set_looping(bool looping);
    bool looping() const;
    /// A muted source goes on playing (and timing) without being heard.
    void set_mute(bool mute);
    bool mute() const;

    /// Placed in space (3-D) or heard from the listener's head (2-D, the default:
    /// interface sounds and voice lines). A placed source is heard from `position`
    /// at full volume up to `min_distance` units, then fading as min/distance
    /// until `max_distance`.
    void set_spatial(bool spatial);
    bool spatial() const;
    void set_position(const glm::vec3& position);
    void set_distance_range(float min_distance, float max_distance);

    /// Position of the clip in seconds (0 when not playing).
    double time() const;
    /// Moves the sounding clip to `seconds` (clamped to the clip); ignored when not playing.
    void set_time(double seconds);

private:
    void release();
    std::shared_ptr<Mixer> mixer_;
    SourceState* state_ = nullptr;
};

}  // namespace engine::audio
