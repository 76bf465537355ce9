// The timing of every source: where each clip and one-shot stands, advanced by
// the real time the game hands in. It is the same with or without a sound card,
// so a source "is playing" for exactly its clip's length divided by its pitch.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

    size_t index = 0;  ///< Place in the mixer's list.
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
    float time_scale = 1;
    float master = 1;
    size_t source_count() const { return states_.size(); }

private:
    std::vector<std::unique_ptr<SourceState>> states_;
    uint64_t last_id_ = 0;
};

}  // namespace engine::audio
