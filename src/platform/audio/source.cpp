/*
 * Gives game code a movable handle to one source state that lives in the mixer. Setters check
 * their input and write the state, which the mixer reads on its next advance or collect; nothing
 * here touches the sound card. Starting a sound or jumping in time takes a new id from the mixer,
 * which tells the output to begin afresh. A handle that was moved from or released ignores changes
 * and answers with defaults.
 */
#include "platform/audio/source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/mixer.h"

namespace engine::audio {
namespace {

// clip() returns a reference, so a handle without a state needs a lasting empty pointer to refer
// to.
const ClipPtr kNoClip;

// Infinity gives 0 like NaN does, not 1, so a broken volume falls silent.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

Source::Source(std::shared_ptr<Mixer> mixer, SourceState* state) : mixer_(std::move(mixer)), state_(state) {}

Source::~Source() { release(); }

// Emptying the other handle's state keeps its destructor from removing the state this one now
// holds.
Source::Source(Source&& other) noexcept
    : mixer_(std::move(other.mixer_)), state_(std::exchange(other.state_, nullptr)) {}

Source& Source::operator=(Source&& other) noexcept {
    // Without this check, assigning a handle to itself would remove its own state from the mixer.
    if (this != &other) {
        release();
        mixer_ = std::move(other.mixer_);
        state_ = std::exchange(other.state_, nullptr);
    }
    return *this;
}

void Source::release() {
    // The state must go before the mixer pointer is dropped, as this handle may be the mixer's
    // last owner. A second call does nothing.
    if (state_ && mixer_) mixer_->remove(state_);
    state_ = nullptr;
    mixer_.reset();
}

void Source::set_spatial(bool spatial) {
    if (state_) state_->spatial = spatial;
}

bool Source::spatial() const { return state_ && state_->spatial; }

void Source::set_position(const glm::vec3& position) {
    if (state_ && std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z))
        state_->place = position;
}

void Source::set_distance_range(float min_distance, float max_distance) {
    if (!state_) return;
    if (std::isfinite(min_distance) && min_distance > 0) state_->min_distance = min_distance;
    // The maximum is held to at least the minimum just set: a range of (10, 4) becomes 10 to 10.
    if (std::isfinite(max_distance)) state_->max_distance = std::max(max_distance, state_->min_distance);
}

// Stops the main sound even when the same clip is set again, and play must be called to hear the
// new one; running one-shots go on.
void Source::set_clip(ClipPtr clip) {
    if (!state_) return;
    state_->clip = std::move(clip);
    state_->playing = false;
    state_->position = 0;
}

const ClipPtr& Source::clip() const { return state_ ? state_->clip : kNoClip; }

void Source::play() {
    if (!state_) return;
    state_->paused = false;
    state_->position = 0;
    state_->start_position = 0;
    state_->playing = state_->clip && state_->clip->length() > 0;
    // Playing again while already playing gets a new id too, which makes the output restart the
    // sound.
    if (state_->playing) state_->main_id = mixer_->next_id();
}

// Ends the one-shots as well, unlike set_clip and play, which leave them running.
void Source::stop() {
    if (!state_) return;
    state_->playing = false;
    state_->position = 0;
    state_->paused = false;
    state_->shots.clear();
}

// Holds the one-shots too, since the mixer skips a paused source as a whole.
void Source::pause() {
    if (state_) state_->paused = true;
}

void Source::unpause() {
    if (state_) state_->paused = false;
}

bool Source::is_paused() const { return state_ && state_->paused; }

// Leaves a pause in place: a one-shot added while paused waits for unpause or play.
void Source::play_one_shot(const ClipPtr& clip, float volume_scale) {
    if (!state_ || !clip || clip->length() <= 0) return;
    auto& shots = state_->shots;
    if (shots.size() >= Mixer::kMaxShotsPerSource) {
        // Dropping the one closest to its end changes least what is heard and when it all ends.
        auto nearest_end = std::min_element(shots.begin(), shots.end(), [](const auto& a, const auto& b) {
            // Compares clip seconds left; the source's one-shots share one pitch, so the order is
            // the same in real time.
            return a.clip->length() - a.position < b.clip->length() - b.position;
        });
        shots.erase(nearest_end);
    }
    shots.push_back(SourceState::Shot{mixer_->next_id(), clip, 0.0, clamp01(volume_scale)});
}

bool Source::is_playing() const { return state_ && !state_->paused && (state_->playing || !state_->shots.empty()); }

void Source::set_volume(float volume) {
    if (state_) state_->volume = clamp01(volume);
}
float Source::volume() const { return state_ ? state_->volume : 0.0f; }

void Source::set_pitch(float pitch) {
    if (!state_ || !std::isfinite(pitch)) return;
    state_->pitch = std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
}
float Source::pitch() const { return state_ ? state_->pitch : 1.0f; }

void Source::set_pitch_follows_time_scale(bool follow, float min_factor) {
    if (!state_) return;
    state_->follows_time_scale = follow;
    // A non-finite factor falls back to 0.5, the same value a new state starts with.
    state_->min_pitch = std::isfinite(min_factor) ? std::max(min_factor, 0.0f) : 0.5f;
}

float Source::effective_pitch() const { return state_ ? mixer_->effective_pitch(*state_) : 1.0f; }

void Source::set_looping(bool looping) {
    if (state_) state_->looping = looping;
}
bool Source::looping() const { return state_ && state_->looping; }

void Source::set_mute(bool mute) {
    if (state_) state_->muted = mute;
}
bool Source::mute() const { return state_ && state_->muted; }

double Source::time() const { return state_ && state_->playing ? state_->position : 0.0; }

// Works only while the main clip plays, which also guarantees a clip of nonzero length.
void Source::set_time(double seconds) {
    if (!state_ || !state_->playing || !std::isfinite(seconds)) return;
    double length = state_->clip->length();
    // The upper bound is the largest double below the length, so asking for 5 s in a 2 s clip
    // lands just before its end.
    state_->position = std::clamp(seconds, 0.0, std::nextafter(length, 0.0));
    state_->start_position = state_->position;
    // The output starts a voice at start_position only when its id is new, so the jump would not
    // be heard without this.
    state_->main_id = mixer_->next_id();
}

}  // namespace engine::audio
