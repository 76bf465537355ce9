// The clip player: an object's named clips, played one at a time or cross-faded, with
// per-clip time, speed and weight, like the classic "Animation" component that game
// code drives by clip name (play "Shoot", cross-fade "Idle" over 0.5 s, is "Bolt" still
// playing, how far through is it).
//
// Time advances only in update(dt) (game seconds), so a headless run advances exactly
// the same states as a windowed one. Only the sampling of the pose is skipped for an
// off-screen model that is not set to animate off screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/anim/pose.h"
#include "platform/anim/rig.h"

namespace engine::anim {

class ClipPlayer {
public:
    ClipPlayer() = default;

    /// Adds `clip` under `name` (default: the clip's own name), replacing a clip of that name.
    void add_clip(std::shared_ptr<const Clip> clip, std::string_view name = {});
    /// Removes a clip (stopping it). Returns false when there was none of that name.
    bool remove_clip(std::string_view name);
    bool has_clip(std::string_view name) const { return find(name) >= 0; }
    /// Names of the clips, in the order they were added.
    std::vector<std::string> clip_names() const;

    /// Plays the default clip; false when there is none.
    bool play();
    /// Plays `name` at full weight and stops every other clip. A clip already playing
    /// goes on from where it is; a stopped one starts from its current time (0 after
    /// stop). Unknown names are warned about (once each) and return false.
    bool play(std::string_view name);
    /// Fades `name` in over `seconds` and every other playing clip out, stopping each
    /// as its weight reaches 0. A clip already playing keeps its time.
    bool cross_fade(std::string_view name, float seconds = 0.3f);
    /// Fades `name` toward `target_weight` (0..1) over `seconds`, leaving other clips alone.
    bool blend(std::string_view name, float target_weight = 1.0f, float seconds = 0.3f);
    /// Stops every clip and rewinds it to the start.
    void stop();
    /// Stops one clip and rewinds it.
    void stop(std::string_view name);
    /// Rewinds a clip to time 0 without stopping it.
    void rewind(std::string_view name);

    /// Whether any clip is playing.
    bool is_playing() const;
    bool is_playing(std::string_view name) const;

    /// Clip length in seconds; 0 for an unknown name.
    float length(std::string_view name) const;
    /// Time through the clip as a fraction of its length (past 1 for loops that went round).
    float normalized_time(std::string_view name) const;
    void set_normalized_time(std::string_view name, float t);
    /// Playing time in seconds.
    float time(std::string_view name) const;
    void set_time(std::string_view name, float seconds);
    /// Playback speed factor (1 = as authored, 0 = frozen, negative = backwards).
    float speed(std::string_view name) const;
    void set_speed(std::string_view name, float speed);
    /// Blend weight, 0..1.
    float weight(std::string_view name) const;
    /// Wrap mode of that clip on this player (starts as the clip's own).
    WrapMode wrap_mode(std::string_view name) const;
    void set_wrap_mode(std::string_view name, WrapMode mode);

    /// The clip play() and start() play.
    void set_default_clip(std::string_view name) { default_clip_ = name; }
    const std::string& default_clip() const { return default_clip_; }
    /// Whether start() plays the default clip (on by default).
    void set_play_automatically(bool on) { play_automatically_ = on; }
    bool play_automatically() const { return play_automatically_; }
    /// Whether the pose is computed while the model is off screen (on by default).
    void set_animate_when_off_screen(bool on) { animate_off_screen_ = on; }
    bool animate_when_off_screen() const { return animate_off_screen_; }
    /// The renderer reports whether the model was visible in the last frame.
    void set_on_screen(bool on) { on_screen_ = on; }

    /// The owner's first frame: plays the default clip if play_automatically is set.
    void start();
    /// Advances every playing clip by `dt` game seconds, fades weights, ends clips that
    /// do not repeat, and computes the pose.
    void update(float dt);

    /// The pose of the last update.
    const Pose& pose() const { return pose_; }
    /// Resolves the parts on `target` and records its rest pose.
    void bind(PoseTarget& target);
    /// Writes the pose to `target` (binding it first if it is a new target).
    void apply(PoseTarget& target);

private:
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        WrapMode wrap = WrapMode::Once;
        float time = 0.0f;
        float speed = 1.0f;
        float weight = 0.0f;
        float target_weight = 0.0f;
        float fade_rate = 0.0f;  // weight per second toward target_weight
        bool enabled = false;
        bool stop_when_faded = false;
        std::vector<std::uint16_t> track_parts;
        std::vector<std::uint32_t> cursors;
    };

    int find(std::string_view name) const;
    int find_or_warn(std::string_view name);
    void stop_state(State& s);
    void start_state(State& s);
    void rebuild_rig();

    std::vector<State> states_;
    detail::Rig rig_;
    Pose pose_;
    PoseBinding binding_;
    std::vector<std::string> warned_;
    std::string default_clip_;
    bool play_automatically_ = true;
    bool animate_off_screen_ = true;
    bool on_screen_ = true;
};

}  // namespace engine::anim
