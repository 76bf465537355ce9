/*
 * Keeps the clock of every source. advance() moves positions and ends or wraps sounds, and
 * collect() turns what is left into voices for an output. The states are held by pointer, so the
 * addresses add() hands out stay valid while the list grows or is reordered.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// Positions are summed frame by frame; a sound that ends on a frame boundary must
// count as ended there despite rounding.
constexpr double kEpsilon = 1e-6;

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

SourceState* Mixer::add() {
    auto state = std::make_unique<SourceState>();
    state->index = states_.size();
    states_.push_back(std::move(state));
    return states_.back().get();
}

void Mixer::remove(SourceState* state) {
    if (!state || state->index >= states_.size() || states_[state->index].get() != state) return;
    size_t i = state->index;
    if (i + 1 != states_.size()) {
        // The last state fills the gap. Its index must follow, or its own remove() would fail the
        // check above.
        std::swap(states_[i], states_.back());
        states_[i]->index = i;
    }
    states_.pop_back();
}

float Mixer::effective_pitch(const SourceState& s) const {
    float p = s.pitch;
    // With pitch 1, time scale 0.2 and min_pitch 0.5 the result is 0.5; at time scale 0.8 it is
    // 0.8.
    if (s.follows_time_scale) p *= std::max(time_scale, s.min_pitch);
    return std::clamp(p, kMinPitch, kMaxPitch);
}

void Mixer::advance(double dt_real) {
    // Written as a negation so that NaN is turned away too.
    if (!(dt_real > 0)) return;
    for (auto& sp : states_) {
        SourceState& s = *sp;
        if (s.paused) continue;
        double step = dt_real * double(effective_pitch(s));
        if (s.playing) {
            double length = s.clip ? s.clip->length() : 0.0;
            s.position += step;
            if (s.position >= length - kEpsilon) {
                if (s.looping && length > 0) {
                    // A 2 s loop at 1.9 s with a step of 0.3 s goes on at 0.2 s. fmod also covers
                    // steps longer than the clip.
                    s.position = std::fmod(s.position, length);
                    // A position a rounding error short of the end passes fmod unchanged, so it is
                    // set to the start here.
                    if (s.position >= length - kEpsilon) s.position = 0;
                } else {
                    s.playing = false;
                    s.position = 0;
                }
            }
        }
        if (!s.shots.empty()) {
            for (auto& shot : s.shots) shot.position += step;
            std::erase_if(s.shots, [](const SourceState::Shot& shot) {
                return shot.position >= shot.clip->length() - kEpsilon;
            });
        }
    }
}

void Mixer::collect(std::vector<Voice>& out) const {
    for (const auto& sp : states_) {
        const SourceState& s = *sp;
        float pitch = effective_pitch(s);
        // Muted and paused sounds are still listed, so their ids stay known to the output.
        float gain = s.muted ? 0.0f : s.volume * master;
        if (s.playing)
            out.push_back(Voice{s.main_id, s.clip, s.position, s.start_position, gain, pitch, s.looping, s.paused});
        for (const auto& shot : s.shots)
            out.push_back(Voice{shot.id, shot.clip, shot.position, 0.0, gain * shot.scale, pitch, false, s.paused});
    }
}

}  // namespace engine::audio
