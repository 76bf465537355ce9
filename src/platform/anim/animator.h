// The animator: runs an AnimatorController's state machine for one model. Game code
// sets bool, float, int and trigger parameters by name and follows the animation by
// the name or tag of the current state on layer 0.
//
// Semantics the game relies on: during a cross-fade the current state is still the
// one being left, until the fade completes; a state whose clip does not repeat holds
// its last frame, and its normalised time keeps growing past 1, until a transition
// takes it elsewhere; a repeating state's normalised time counts the loops (2.25 is a
// quarter into the third loop). Transitions are looked for after time advances, any-state
// ones first, then the current state's in order; at most one starts per layer and update,
// and a transition under way is never interrupted. Triggers stay set until a transition
// that tests them is taken. Time moves only in update(dt), so headless runs advance
// exactly the same states.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/pose.h"

namespace engine::anim {

namespace detail {
class PoseBlender;
}

class Animator {
public:
    /// An animator in each layer's default state with the parameters at their defaults.
    /// `controller` must not be null.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }
    const std::shared_ptr<const AnimatorController>& controller_ptr() const { return controller_; }

    /// Index of a parameter, for the by-index setters below; -1 when unknown.
    int parameter_id(std::string_view name) const { return controller_->find_parameter(name); }

    // Parameters. An unknown name or a parameter of another type is warned about once
    // per name and changes nothing; getters then return false or 0.
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    /// Raw value by index (bools and triggers as 0 or 1), no checks beyond the range.
    void set_value(int id, float value);
    float value(int id) const;

    int layer_count() const { return static_cast<int>(layers_.size()); }
    /// Name and tag of the current state of `layer` ("" for a layer that does not exist).
    const std::string& current_state_name(int layer = 0) const;
    const std::string& current_state_tag(int layer = 0) const;
    bool is_name(std::string_view name, int layer = 0) const { return current_state_name(layer) == name; }
    bool is_tag(std::string_view tag, int layer = 0) const { return current_state_tag(layer) == tag; }
    /// Normalised time of the current state (see above).
    float normalized_time(int layer = 0) const;
    /// Length of the current state's clip in seconds (1 for an empty state).
    float current_state_length(int layer = 0) const;
    bool is_in_transition(int layer = 0) const;
    /// The state a cross-fade under way leads to, or "".
    const std::string& next_state_name(int layer = 0) const;

    /// Jumps to `state` at `normalized_time`, dropping any cross-fade. Returns false (and
    /// warns) for an unknown state.
    bool play(std::string_view state, int layer = 0, float normalized_time = 0.0f);
    /// Cross-fades to `state` over `seconds`, starting it at `normalized_time`.
    bool cross_fade(std::string_view state, float seconds, int layer = 0, float normalized_time = 0.0f);

    /// Playback speed of the whole animator (1 = normal, 0 = frozen).
    void set_speed(float speed);
    float speed() const { return speed_; }
    /// Weight of an override layer, 0..1 (layer 0 always counts fully).
    void set_layer_weight(int layer, float weight);
    float layer_weight(int layer) const;

    /// Back to the default states and parameter values.
    void reset();

    /// Whether the pose is computed while the model is off screen (on by default).
    void set_animate_when_off_screen(bool on) { animate_off_screen_ = on; }
    bool animate_when_off_screen() const { return animate_off_screen_; }
    /// The renderer reports whether the model was visible in the last frame.
    void set_on_screen(bool on) { on_screen_ = on; }

    /// Advances by `dt` game seconds: time, cross-fades, transitions, then the pose.
    void update(float dt);

    const Pose& pose() const { return pose_; }
    void bind(PoseTarget& target);
    void apply(PoseTarget& target);

private:
    struct LayerRun {
        int current = 0;
        float time = 0.0f;     // seconds played in the current state (speed applied)
        float prev_nt = 0.0f;  // normalised time before the last advance
        bool fresh = true;     // entered since the last advance: exit time 0 counts
        int next = -1;
        bool next_fresh = true;
        float next_time = 0.0f;
        float next_prev_nt = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
        std::vector<std::uint32_t> cursors;       // key cursors of the current state, two per track
        std::vector<std::uint32_t> next_cursors;  // and of the state faded to
    };

    int checked_parameter(std::string_view name, ParameterType type, bool warn) const;
    void warn_once(std::string_view name, const std::string& text) const;
    float state_length(int layer, int state) const;
    float state_speed(int layer, int state) const;
    bool state_repeats(int layer, int state) const;
    bool conditions_hold(const TransitionDef& t) const;
    bool exit_reached(const TransitionDef& t, const LayerRun& run, int layer) const;
    const TransitionDef* pick_transition(int layer) const;
    void begin_transition(int layer, int destination, float seconds, float offset);
    void sample_state(detail::PoseBlender& blender, int layer, int state, float time, float weight,
                      std::vector<std::uint32_t>& cursors);
    void compute_pose();
    static float local_time(const Clip& clip, float time);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    float speed_ = 1.0f;
    std::vector<PartPose> layer_pose_;
    Pose pose_;
    PoseBinding binding_;
    mutable std::vector<std::string> warned_;
    bool animate_off_screen_ = true;
    bool on_screen_ = true;
};

}  // namespace engine::anim
