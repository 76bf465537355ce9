// The sound card side of the audio service. The mixer keeps the timing of every
// voice itself; an Output only makes the card sound what the mixer says, once per
// update. With no output at all the game hears nothing but times everything the
// same, which is what headless runs and a lost device rely on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/clip.h"

namespace engine::audio {

/// One sound that should be heard now.
struct Voice {
    uint64_t id = 0;       ///< New whenever the sound (re)starts or is moved to another time.
    ClipPtr clip;
    double position = 0;   ///< Seconds into the clip (at pitch 1).
    double start_position = 0;  ///< Where the sound began: a new id starts here on the card.
    float gain = 1;        ///< Final gain, 0 to 1: volume × one-shot scale × master, 0 when muted.
    float pitch = 1;       ///< Playback rate; 0.5 is an octave down and twice as long.
    bool looping = false;
    bool paused = false;
    /// Where the sound comes from, as a unit vector in the listener's frame
    /// (x right, y up, z ahead); straight ahead for sounds not placed in space.
    glm::vec3 direction{0, 0, 1};

    /// Equal-power stereo gains: a sound to the listener's right is louder on
    /// the right channel; one straight ahead (or not placed) is even.
    float left_gain() const;
    float right_gain() const;
};

class Output {
public:
    virtual ~Output() = default;
    /// The device's name for the start-up log.
    virtual std::string device_name() const = 0;
    /// Makes the device sound exactly `voices`: starts new ids, updates known ones,
    /// stops ids no longer listed.
    virtual void render(const std::vector<Voice>& voices) = 0;
    /// False once the device has gone (unplugged, server gone, persistent errors).
    virtual bool healthy() = 0;
};

}  // namespace engine::audio
