// The timing of every source: where each clip and one-shot stands, advanced by
// the real time the game hands in. It is the same with or without a sound card,
// so a source "is playing" for exactly its clip's length divided by its pitch.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/clip.h"
#include "platform/audio/output.h"

namespace engine::audio {

struct SourceState {
    struct Shot {
        uint64_t id;
        ClipPtr clip;
        double position;
        float scale;
    };

    ClipPtr clip;
    double position = 0;  ///< Seconds into `clip`.
    double start_position = 0;  ///< Where the current play or seek began.
    bool playing = false;
    uint64_t main_id = 0;
    std::vector<Shot> shots;

    float volume = 1;
    float pitch = 1;
    bool looping = false;
    bool muted = false;
    bool paused = false;
    bool follows_time_scale = false;
    float min_pitch = 0.5f;

    /// Placed in space: heard from `place`, quieter with distance past
    /// `min_distance` (inverse distance, clamped at `max_distance`).
    bool spatial = false;
    glm::vec3 place{0, 0, 0};
    float min_distance = 5;
    float max_distance = 400;

    size_t index = 0;  ///< Place in the mixer's list.
};

/// Where the game is heard from: the main camera's position and axes.
struct Listener {
    glm::vec3 position{0, 0, 0};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
};

class Mixer {
public:
    /// One-shots held per source; the one nearest its end makes room for a new one.
    static constexpr size_t kMaxShotsPerSource = 64;
    /// Pitch limits, so that no sound stands still or races past in one frame.
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.0f;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    SourceState* add();
    void remove(SourceState* state);
    uint64_t next_id() { return ++last_id_; }

    /// Moves every unpaused sound on by `dt_real` seconds at its pitch.
    void advance(double dt_real);
    /// Appends every sound that should be heard now.
    void collect(std::vector<Voice>& out) const;

    float effective_pitch(const SourceState& s) const;
    /// Distance gain (0 to 1) and listener-frame direction of a placed source.
    float distance_gain(const SourceState& s) const;
    glm::vec3 direction_of(const SourceState& s) const;
    float time_scale = 1;
    float master = 1;
    Listener listener;
    size_t source_count() const { return states_.size(); }

private:
    std::vector<std::unique_ptr<SourceState>> states_;
    uint64_t last_id_ = 0;
};

}  // namespace engine::audio
