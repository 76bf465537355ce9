// Clip player: per-clip time, weight fades and wrap handling, then one blended pose.
#include "platform/anim/clip_player.h"

#include "platform/anim/pose_blender.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace engine::anim {

// Keeps one State per named clip and mixes the playing ones into a single pose. The play, fade and
// stop calls only set times, weights and fade rates; update then moves these by dt and feeds each
// playing clip to the blender, which fills pose_, and apply writes that pose to a target through
// the binding. Any change to the set of clips must be followed by rebuild_rig, because track
// indices, cursors, pose size and binding all depend on it. Names are looked up by a linear search
// whose index holds only until a clip is removed.
int ClipPlayer::find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Remembers each reported name, so game code that asks for an unknown clip every frame logs one
// warning. Names are not forgotten, even if the clip is added and removed later.
int ClipPlayer::find_or_warn(std::string_view name) {
    const int i = find(name);
    if (i < 0 && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        log::warning("anim: the clip '" + std::string(name) + "' could not be played because it is not on this player");
    }
    return i;
}

void ClipPlayer::add_clip(std::shared_ptr<const Clip> clip, std::string_view name) {
    if (!clip) return;
    // Copied before the state is reset and the clip moved, so the key stays valid even if `name`
    // views a string owned by either.
    const std::string key(name.empty() ? std::string_view(clip->name()) : name);
    int i = find(key);
    if (i < 0) {
        states_.emplace_back();
        i = static_cast<int>(states_.size() - 1);
    }
    State& s = states_[i];
    // Replacing a clip also drops its playing state, speed and wrap override; it stays stopped
    // until played again.
    s = State{};
    s.name = key;
    s.wrap = clip->wrap_mode();
    s.clip = std::move(clip);
    rebuild_rig();
}

bool ClipPlayer::remove_clip(std::string_view name) {
    const int i = find(name);
    if (i < 0) return false;
    states_.erase(states_.begin() + i);
    rebuild_rig();
    return true;
}

// Starts from an empty rig and maps every clip again, so parts used only by a removed clip
// disappear. The pose goes back to default values until the next update.
void ClipPlayer::rebuild_rig() {
    rig_ = detail::Rig{};
    for (State& s : states_) {
        s.track_parts = rig_.map(*s.clip);
        // Two cursors per track, as position and rotation sampling each take one. They are only
        // search hints, so zeroing them cannot change a result.
        s.cursors.assign(2 * s.track_parts.size(), 0);
    }
    pose_.mutable_parts() = rig_.parts();
    pose_.mutable_values().assign(rig_.parts().size(), PartPose{});
    binding_.clear();
}

std::vector<std::string> ClipPlayer::clip_names() const {
    std::vector<std::string> out;
    for (const State& s : states_) out.push_back(s.name);
    return out;
}

// A clip that is already enabled keeps its time and weight and merely loses a pending stop. A
// stopped one begins at weight 0, and the caller then sets the target and rate.
void ClipPlayer::start_state(State& s) {
    if (!s.enabled) {
        // A clip that ran to its end (and held it) starts over.
        const float len = s.clip->length();
        // Without this, update would find the clip at its end and finish it again at once. A 2 s
        // clip held at 2 restarts from 0; played backwards and resting at 0, it restarts from 2.
        if (!wrap_mode_repeats(s.wrap) && ((s.speed >= 0.0f && s.time >= len) || (s.speed < 0.0f && s.time <= 0.0f))) {
            s.time = s.speed >= 0.0f ? 0.0f : len;
        }
        s.enabled = true;
        s.weight = 0.0f;
    }
    s.stop_when_faded = false;
}

// Speed and wrap mode are settings rather than progress, so they survive a stop.
void ClipPlayer::stop_state(State& s) {
    s.enabled = false;
    s.time = 0.0f;
    s.weight = 0.0f;
    s.target_weight = 0.0f;
    s.fade_rate = 0.0f;
    s.stop_when_faded = false;
}

bool ClipPlayer::play() {
    if (default_clip_.empty()) return false;
    return play(default_clip_);
}

bool ClipPlayer::play(std::string_view name) {
    // Looked up before anything is stopped, so an unknown name leaves the current clips playing.
    const int i = find_or_warn(name);
    if (i < 0) return false;
    for (std::size_t j = 0; j < states_.size(); ++j) {
        if (static_cast<int>(j) != i) stop_state(states_[j]);
    }
    State& s = states_[i];
    start_state(s);
    s.weight = s.target_weight = 1.0f;
    s.fade_rate = 0.0f;
    return true;
}

bool ClipPlayer::cross_fade(std::string_view name, float seconds) {
    // Written as a negation so that NaN also takes the immediate path.
    if (!(seconds > 0.0f)) return play(name);
    const int i = find_or_warn(name);
    if (i < 0) return false;
    for (std::size_t j = 0; j < states_.size(); ++j) {
        State& o = states_[j];
        if (static_cast<int>(j) == i || !o.enabled) continue;
        o.target_weight = 0.0f;
        // The rate comes from the present weight, so all outgoing clips reach 0 together: 0.6 over
        // 0.3 s falls by 2 per second.
        o.fade_rate = o.weight / seconds;
        o.stop_when_faded = true;
        // Nothing is left to fade, so is_playing turns false now instead of at the next update.
        if (o.weight <= 0.0f) stop_state(o);
    }
    State& s = states_[i];
    start_state(s);
    s.target_weight = 1.0f;
    s.fade_rate = (1.0f - s.weight) / seconds;
    return true;
}

// Fading to 0 here does not stop the clip: it stays enabled and its time runs on, unlike the
// outgoing clips of cross_fade.
bool ClipPlayer::blend(std::string_view name, float target_weight, float seconds) {
    const int i = find_or_warn(name);
    if (i < 0) return false;
    State& s = states_[i];
    start_state(s);
    s.target_weight = std::clamp(target_weight, 0.0f, 1.0f);
    if (seconds > 0.0f) {
        // The rate is a magnitude; update picks the direction by comparing weight and target.
        s.fade_rate = std::fabs(s.target_weight - s.weight) / seconds;
    } else {
        s.weight = s.target_weight;
        s.fade_rate = 0.0f;
    }
    return true;
}

void ClipPlayer::stop() {
    for (State& s : states_) stop_state(s);
}

void ClipPlayer::stop(std::string_view name) {
    const int i = find(name);
    if (i >= 0) stop_state(states_[i]);
}

void ClipPlayer::rewind(std::string_view name) {
    const int i = find(name);
    if (i >= 0) states_[i].time = 0.0f;
}

bool ClipPlayer::is_playing() const {
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.enabled; });
}

bool ClipPlayer::is_playing(std::string_view name) const {
    const int i = find(name);
    return i >= 0 && states_[i].enabled;
}

float ClipPlayer::length(std::string_view name) const {
    const int i = find(name);
    return i >= 0 ? states_[i].clip->length() : 0.0f;
}

// The stored time is not wrapped, so a 2 s loop at 5 s gives 2.5.
float ClipPlayer::normalized_time(std::string_view name) const {
    const int i = find(name);
    return i >= 0 ? states_[i].time / states_[i].clip->length() : 0.0f;
}

void ClipPlayer::set_normalized_time(std::string_view name, float t) {
    const int i = find(name);
    if (i >= 0 && std::isfinite(t)) states_[i].time = t * states_[i].clip->length();
}

float ClipPlayer::time(std::string_view name) const {
    const int i = find(name);
    return i >= 0 ? states_[i].time : 0.0f;
}

void ClipPlayer::set_time(std::string_view name, float seconds) {
    const int i = find(name);
    if (i >= 0 && std::isfinite(seconds)) states_[i].time = seconds;
}

float ClipPlayer::speed(std::string_view name) const {
    const int i = find(name);
    return i >= 0 ? states_[i].speed : 1.0f;
}

void ClipPlayer::set_speed(std::string_view name, float speed) {
    const int i = find(name);
    if (i >= 0 && std::isfinite(speed)) states_[i].speed = speed;
}

float ClipPlayer::weight(std::string_view name) const {
    const int i = find(name);
    return i >= 0 ? states_[i].weight : 0.0f;
}

WrapMode ClipPlayer::wrap_mode(std::string_view name) const {
    const int i = find(name);
    return i >= 0 ? states_[i].wrap : WrapMode::Once;
}

void ClipPlayer::set_wrap_mode(std::string_view name, WrapMode mode) {
    const int i = find(name);
    if (i >= 0) states_[i].wrap = mode;
}

void ClipPlayer::start() {
    if (play_automatically_ && !default_clip_.empty()) play(default_clip_);
}

void ClipPlayer::update(float dt) {
    // A bad step counts as zero time, so the pose is still computed.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const bool sample = on_screen_ || animate_off_screen_;
    detail::PoseBlender& blender = detail::scratch_blender(0);
    if (sample) blender.begin(rig_.parts().size());
    for (State& s : states_) {
        if (!s.enabled) continue;
        if (s.weight != s.target_weight) {
            const float step = s.fade_rate * dt;
            // Stops exactly at the target: from 0.9 at 4 per second, a 0.05 s step would give 1.1
            // and is held to 1.
            s.weight = s.weight < s.target_weight ? std::min(s.target_weight, s.weight + step)
                                                  : std::max(s.target_weight, s.weight - step);
        }
        if (s.stop_when_faded && s.weight <= 0.0f) {
            stop_state(s);
            continue;
        }
        s.time += dt * s.speed;
        const Clip& clip = *s.clip;
        const float len = clip.length();
        float local = 0.0f;
        const bool forward = s.speed >= 0.0f;
        const bool at_end = forward ? s.time >= len : s.time <= 0.0f;
        // Saved because stop_state zeroes the weight, and a clip that ends this frame must still
        // count in the blend.
        const float weight = s.weight;
        if (at_end && (s.wrap == WrapMode::Once || s.wrap == WrapMode::Clamp)) {
            // The clip ends this frame: "once" snaps back to its first frame and rewinds,
            // "clamp" holds its last frame and its normalised time stays at the end.
            if (s.wrap == WrapMode::Once) {
                local = forward ? 0.0f : len;
                stop_state(s);
            } else {
                local = forward ? len : 0.0f;
                // stop_state also clears the time, so the end position is put back afterwards.
                const float held = local;
                stop_state(s);
                s.time = held;
            }
        } else {
            local = clip.wrap_time(s.time, s.wrap);
        }
        if (sample) blender.add_clip(clip, s.track_parts, local, weight, s.cursors.data());
    }
    if (sample) {
        // The rest pose is used only when it has one entry per rig part; otherwise the blender
        // gets null for both arrays.
        const bool rest = binding_.rest_positions().size() == rig_.parts().size();
        blender.finish(pose_.mutable_values(), rest ? &binding_.rest_positions() : nullptr,
                        rest ? &binding_.rest_rotations() : nullptr);
    }
}

void ClipPlayer::bind(PoseTarget& target) {
    binding_.bind(target, rig_.parts(), "clip player");
}

void ClipPlayer::apply(PoseTarget& target) {
    // Binding must come first, since the binding's own apply is given no target.
    if (!binding_.bound_to(target, rig_.parts().size())) bind(target);
    binding_.apply(pose_);
}

}  // namespace engine::anim
