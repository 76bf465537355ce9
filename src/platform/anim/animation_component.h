// "Animation": the clip player on a scene object. Scene files name its clip files
// and default clip; game code plays and cross-fades clips by name and reads how far
// through they are. After the frame's updates the animation system advances it by
// the frame's game time and poses the object's children (or the target a renderer
// set). Fields take effect when the component is first enabled, or on load().
#pragma once

#include <string>
#include <vector>

#include "platform/anim/clip_player.h"
#include "platform/anim/transform_pose_target.h"
#include "platform/core/component.h"
#include "platform/core/value.h"

namespace engine::anim {

class AnimationSystem;

class AnimationComponent : public Component {
public:
    std::vector<std::string> clip_files;  ///< clip files under the assets folder
    std::vector<std::string> clips;       ///< clips to take from them; empty: all
    std::string clip;                     ///< the default clip
    bool play_automatically = true;       ///< plays the default clip when first enabled
    bool animate_when_off_screen = true;

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    /// (Re)builds the player from the fields; clips playing stop.
    void load();

    /// Plays a clip by name (the default clip for ""), stopping the others.
    bool play(const std::string& name);
    /// Fades a clip in over `seconds`, fading the others out and stopping them.
    bool cross_fade(const std::string& name, float seconds = 0.3f);
    void stop();
    void stop(const std::string& name);
    bool is_playing() const { return player_.is_playing(); }
    bool is_playing(const std::string& name) const { return player_.is_playing(name); }
    /// Seconds; 0 for an unknown clip.
    float length(const std::string& name) const { return player_.length(name); }
    float normalized_time(const std::string& name) const { return player_.normalized_time(name); }
    void set_normalized_time(const std::string& name, float t) { player_.set_normalized_time(name, t); }
    float speed(const std::string& name) const { return player_.speed(name); }
    void set_speed(const std::string& name, float speed) { player_.set_speed(name, speed); }
    void set_animate_when_off_screen(bool on);

    /// The full clip player.
    ClipPlayer& player() { return player_; }
    const ClipPlayer& player() const { return player_; }
    /// Sends poses to `target` instead of the object's children (null: back to them).
    /// The target must outlive this component or be reset first.
    void set_pose_target(PoseTarget* target) { custom_target_ = target; }

    // Operations for messages, buttons and the console: a clip name, or [name, value].
    // A wrong argument is warned about and changes nothing.
    void play_op(const Value& clip);               ///< name; none: the default clip
    void cross_fade_op(const Value& arg);          ///< name or [name, seconds] (0.3 s by default)
    void stop_op(const Value& clip);               ///< name; none: every clip
    bool is_playing_op(const Value& clip);   ///< name; none: any clip
    void set_speed_op(const Value& arg);           ///< [name, speed]
    void set_normalized_time_op(const Value& arg); ///< [name, t]
    float normalized_time_op(const Value& clip);
    float length_op(const Value& clip);

    /// The animation system's step: advances by `dt` game seconds and poses.
    void step(float dt);

private:
    void bad_argument(const char* op, const char* expected) const;

    ClipPlayer player_;
    std::unique_ptr<TransformPoseTarget> own_target_;
    PoseTarget* custom_target_ = nullptr;
    AnimationSystem* system_ = nullptr;
    bool loaded_ = false;
};

}  // namespace engine::anim
