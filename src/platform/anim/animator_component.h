// "Animator": runs an animator controller on a scene object. The scene file names
// the controller file; game code sets parameters by name and follows the animation
// by the name or tag of the current state on layer 0. After the frame's updates the
// animation system advances it by the frame's game time times `speed`, and poses the
// object's children (or the target a renderer set). Without a loadable controller it
// logs once and answers like an animator in an empty state ("" names, false, 0).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/anim/transform_pose_target.h"
#include "platform/core/component.h"
#include "platform/core/value.h"

namespace engine::anim {

class AnimationSystem;

class AnimatorComponent : public Component {
public:
    std::string controller;  ///< controller file under the assets folder
    float speed = 1.0f;      ///< playback speed (0 freezes)
    bool animate_when_off_screen = true;

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    /// (Re)loads the controller named by the field, back in its default states.
    void load();

    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);

    /// Current state on `layer` (layer 0: the one the game follows).
    const std::string& current_state_name(int layer = 0) const;
    const std::string& current_state_tag(int layer = 0) const;
    bool is_name(std::string_view name, int layer = 0) const { return current_state_name(layer) == name; }
    bool is_tag(std::string_view tag, int layer = 0) const { return current_state_tag(layer) == tag; }
    float normalized_time(int layer = 0) const;
    bool is_in_transition(int layer = 0) const;
    /// Jumps to a state, or cross-fades to it over `seconds`.
    bool play(std::string_view state, int layer = 0);
    bool cross_fade(std::string_view state, float seconds, int layer = 0);

    /// The running animator, or null without a controller.
    Animator* animator() { return animator_ ? &*animator_ : nullptr; }
    const Animator* animator() const { return animator_ ? &*animator_ : nullptr; }
    /// Sends poses to `target` instead of the object's children (null: back to them).
    void set_pose_target(PoseTarget* target) { custom_target_ = target; }

    // Operations for messages, buttons and the console: a name, or [name, value].
    // A wrong argument is warned about and changes nothing.
    void set_bool_op(const Value& arg);     ///< [name, true|false]
    void set_float_op(const Value& arg);    ///< [name, number]
    void set_integer_op(const Value& arg);  ///< [name, whole number]
    void set_trigger_op(const Value& name);
    void reset_trigger_op(const Value& name);
    bool get_bool_op(const Value& name);
    float get_float_op(const Value& name);
    int get_integer_op(const Value& name);
    bool is_name_op(const Value& name);
    bool is_tag_op(const Value& tag);
    void play_op(const Value& state);        ///< state name (layer 0)
    void cross_fade_op(const Value& arg);    ///< [state, seconds] (layer 0)
    // Read-only properties.
    std::string state() const { return current_state_name(); }
    std::string state_tag() const { return current_state_tag(); }
    float state_time() const { return normalized_time(); }
    /// "name=value" for every parameter, space separated.
    std::string parameters() const;

    /// The animation system's step: advances by `dt` game seconds and poses.
    void step(float dt);

private:
    void bad_argument(const char* op, const char* expected) const;
    std::optional<std::string> name_arg(const Value& v, const char* op) const;

    std::optional<Animator> animator_;
    std::unique_ptr<TransformPoseTarget> own_target_;
    PoseTarget* custom_target_ = nullptr;
    AnimationSystem* system_ = nullptr;
    bool loaded_ = false;
};

}  // namespace engine::anim
