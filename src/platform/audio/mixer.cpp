/*
 * Keeps the list of source states, moves their playback positions on with real time and turns them
 * into the voices an output should sound. Sources change their state directly between updates;
 * advance then steps positions and drops what has ended, and collect reads the result without
 * changing it. Pitch, distance and direction are worked out afresh on each call from the state,
 * the listener and the time scale.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine::audio {
namespace {

// Positions are summed frame by frame; a sound that ends on a frame boundary must
// count as ended there despite rounding.
constexpr double kEpsilon = 1e-6;

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

// The caller gets a plain pointer that stays valid while the list grows, since each state has its
// own heap allocation; it ends with remove.
SourceState* Mixer::add() {
    auto state = std::make_unique<SourceState>();
    state->index = states_.size();
    states_.push_back(std::move(state));
    return states_.back().get();
}

void Mixer::remove(SourceState* state) {
    // The index is checked against the pointer held there, so a state belonging to another mixer
    // is ignored.
    if (!state || state->index >= states_.size() || states_[state->index].get() != state) return;
    size_t i = state->index;
    if (i + 1 != states_.size()) {
        // Swapping with the last entry makes removal constant time but changes the order; the
        // moved state's index must follow or its own removal would fail.
        std::swap(states_[i], states_.back());
        states_[i]->index = i;
    }
    states_.pop_back();
}

float Mixer::effective_pitch(const SourceState& s) const {
    float p = s.pitch;
    // The floor applies to the time scale, not the result: at scale 0.2 with min_pitch 0.5, a
    // pitch of 2 becomes 1.
    if (s.follows_time_scale) p *= std::max(time_scale, s.min_pitch);
    return std::clamp(p, kMinPitch, kMaxPitch);
}

void Mixer::advance(double dt_real) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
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
                    // The overshoot carries into the next round: 2.3 s into a 2 s loop becomes 0.3
                    // s, even after several rounds in one step.
                    s.position = std::fmod(s.position, length);
                    // A position a hair short of the end survives fmod unchanged, so it is wrapped
                    // to the start here.
                    if (s.position >= length - kEpsilon) s.position = 0;
                } else {
                    s.playing = false;
                    s.position = 0;
                }
            }
        }
        if (!s.shots.empty()) {
            // One-shots advance whether or not the main clip plays, and they end rather than loop.
            for (auto& shot : s.shots) shot.position += step;
            std::erase_if(s.shots, [](const SourceState::Shot& shot) {
                return shot.position >= shot.clip->length() - kEpsilon;
            });
        }
    }
}

float Mixer::distance_gain(const SourceState& s) const {
    if (!s.spatial) return 1.0f;
    // The floor of 0.01 avoids dividing by zero, and `far` is raised to at least `near` because
    // clamp needs ordered bounds.
    const float near = std::max(s.min_distance, 0.01f);
    const float far = std::max(s.max_distance, near);
    const float d = std::clamp(glm::length(s.place - listener.position), near, far);
    // With a range of 5 to 400, a source 3 away has gain 1, one 20 away 0.25, and anything past
    // 400 stays at 0.0125.
    return near / d;
}

glm::vec3 Mixer::direction_of(const SourceState& s) const {
    const glm::vec3 ahead{0, 0, 1};
    if (!s.spatial) return ahead;
    const glm::vec3 to = s.place - listener.position;
    const float d = glm::length(to);
    if (!(d > 1e-4f)) return ahead;  // at the listener: heard from the front
    // Dot products with the listener's axes turn the world offset into right, up and ahead parts.
    const glm::vec3 local{glm::dot(to, listener.right), glm::dot(to, listener.up), glm::dot(to, listener.forward)};
    const float n = glm::length(local);
    return n > 1e-6f ? local / n : ahead;
}

void Mixer::collect(std::vector<Voice>& out) const {
    for (const auto& sp : states_) {
        const SourceState& s = *sp;
        float pitch = effective_pitch(s);
        // Muted and paused sounds are still listed, so the output keeps their ids and can carry on
        // with them.
        float gain = s.muted ? 0.0f : s.volume * master * distance_gain(s);
        glm::vec3 dir = direction_of(s);
        if (s.playing)
            out.push_back(
                Voice{s.main_id, s.clip, s.position, s.start_position, gain, pitch, s.looping, s.paused, dir});
        for (const auto& shot : s.shots)
            out.push_back(Voice{shot.id, shot.clip, shot.position, 0.0, gain * shot.scale, pitch, false, s.paused, dir});
    }
}

// Pan from the sideways part of the direction: -1 hard left, +1 hard right.
float Voice::left_gain() const {
    const float pan = std::clamp(direction.x, -1.0f, 1.0f);
    // Pan -1 to 1 maps to an angle of 0 to 90 degrees; straight ahead gives cos 45° = 0.707 on
    // both sides, and the squares of the two gains add up to gain squared.
    return gain * std::cos((pan + 1.0f) * 0.25f * 3.14159265f);
}

float Voice::right_gain() const {
    const float pan = std::clamp(direction.x, -1.0f, 1.0f);
    return gain * std::sin((pan + 1.0f) * 0.25f * 3.14159265f);
}

}  // namespace engine::audio
