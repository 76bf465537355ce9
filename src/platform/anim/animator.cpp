// Animator: parameter storage, the per-layer state machine step and the layered pose.
#include "platform/anim/animator.h"

#include "platform/anim/pose_blender.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace engine::anim {

namespace {

// Runs one state machine per layer over a shared set of float parameter values and turns the
// result into a pose. update moves each layer's clocks, ends a cross-fade that has run its
// duration, then looks for one transition and hands it to begin_transition, which play and
// cross_fade use as well. compute_pose samples the states at those clocks, and apply sends the
// pose to a target, binding it first if needed. Conditions and state speeds read the parameters
// during update, so a value set afterwards has its effect in the next one.
const std::string kEmpty;
constexpr float kEntryEpsilon = 1e-6f;  // lets an exit time of 0 count on the first step

std::string_view type_name(ParameterType t) {
    switch (t) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Trigger: return "trigger";
    }
    return "float";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    const auto& layers = controller_->layers();
    layers_.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        std::size_t tracks = 0;
        // Sizes the cursors for the state with the most tracks: states of 3 and 5 tracks give 10
        // entries. Both arrays then fit whichever state is played, which lets update swap them
        // when a fade ends.
        for (const StateDef& s : layers[l].states) tracks = std::max(tracks, s.track_parts.size());
        // Cursors only speed up key look-ups, so a state may start with another's.
        layers_[l].cursors.assign(2 * tracks, 0);
        layers_[l].next_cursors.assign(2 * tracks, 0);
    }
    const std::size_t parts = controller_->parts().size();
    layer_pose_.assign(parts, PartPose{});
    pose_.mutable_parts() = controller_->parts();
    pose_.mutable_values().assign(parts, PartPose{});
    reset();
}

// Refills values_ in the controller's parameter order, because a parameter's id is its index here.
// The playback speed, the cursors and the list of names already warned about are left as they are.
// The other next_ fields need no reset, since they are read only while next is 0 or more.
void Animator::reset() {
    values_.clear();
    for (const ParameterDef& p : controller_->parameters()) values_.push_back(p.default_value);
    const auto& layers = controller_->layers();
    for (std::size_t l = 0; l < layers.size(); ++l) {
        LayerRun& run = layers_[l];
        run.current = layers[l].default_state;
        run.time = 0.0f;
        run.prev_nt = 0.0f;
        run.fresh = true;
        run.next = -1;
        run.elapsed = run.duration = 0.0f;
        run.weight = layers[l].weight;
    }
}

// The list is keyed by the name alone and shared by parameters and states, so a second, different
// problem with the same name stays silent.
void Animator::warn_once(std::string_view name, const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.emplace_back(name);
    log::warning("anim: " + text);
}

// Gives -1 both for an unknown name and for a wrong type, so callers need a single test before
// they touch values_. The type must match exactly: set_float on an int parameter warns and changes
// nothing.
int Animator::checked_parameter(std::string_view name, ParameterType type, bool warn) const {
    const int id = controller_->find_parameter(name);
    if (id < 0) {
        if (warn) warn_once(name, "the animator has no parameter '" + std::string(name) + "'");
        return -1;
    }
    const ParameterType actual = controller_->parameters()[id].type;
    if (actual != type) {
        if (warn) {
            warn_once(name, "the animator parameter '" + std::string(name) + "' is a " + std::string(type_name(actual)) +
                                ", not a " + std::string(type_name(type)));
        }
        return -1;
    }
    return id;
}

void Animator::set_bool(std::string_view name, bool value) {
    const int id = checked_parameter(name, ParameterType::Bool, true);
    if (id >= 0) values_[id] = value ? 1.0f : 0.0f;
}

bool Animator::get_bool(std::string_view name) const {
    const int id = checked_parameter(name, ParameterType::Bool, true);
    return id >= 0 && values_[id] != 0.0f;
}

void Animator::set_float(std::string_view name, float value) {
    const int id = checked_parameter(name, ParameterType::Float, true);
    // A NaN or infinite value is dropped and the old one kept, because these values can scale a
    // state's speed and would spoil its clock for good.
    if (id >= 0 && std::isfinite(value)) values_[id] = value;
}

float Animator::get_float(std::string_view name) const {
    const int id = checked_parameter(name, ParameterType::Float, true);
    return id >= 0 ? values_[id] : 0.0f;
}

void Animator::set_integer(std::string_view name, int value) {
    const int id = checked_parameter(name, ParameterType::Int, true);
    if (id >= 0) values_[id] = static_cast<float>(value);
}

int Animator::get_integer(std::string_view name) const {
    const int id = checked_parameter(name, ParameterType::Int, true);
    return id >= 0 ? static_cast<int>(values_[id]) : 0;
}

void Animator::set_trigger(std::string_view name) {
    const int id = checked_parameter(name, ParameterType::Trigger, true);
    if (id >= 0) values_[id] = 1.0f;
}

void Animator::reset_trigger(std::string_view name) {
    const int id = checked_parameter(name, ParameterType::Trigger, true);
    if (id >= 0) values_[id] = 0.0f;
}

void Animator::set_value(int id, float value) {
    if (id >= 0 && id < static_cast<int>(values_.size()) && std::isfinite(value)) values_[id] = value;
}

float Animator::value(int id) const {
    return id >= 0 && id < static_cast<int>(values_.size()) ? values_[id] : 0.0f;
}

const std::string& Animator::current_state_name(int layer) const {
    if (layer < 0 || layer >= layer_count()) return kEmpty;
    return controller_->layers()[layer].states[layers_[layer].current].name;
}

const std::string& Animator::current_state_tag(int layer) const {
    if (layer < 0 || layer >= layer_count()) return kEmpty;
    return controller_->layers()[layer].states[layers_[layer].current].tag;
}

const std::string& Animator::next_state_name(int layer) const {
    if (layer < 0 || layer >= layer_count() || layers_[layer].next < 0) return kEmpty;
    return controller_->layers()[layer].states[layers_[layer].next].name;
}

bool Animator::is_in_transition(int layer) const {
    return layer >= 0 && layer < layer_count() && layers_[layer].next >= 0;
}

float Animator::state_length(int layer, int state) const {
    const auto& clip = controller_->layers()[layer].states[state].clip;
    // An empty state counts as one second long, which keeps the divisions by length valid and
    // makes its exit times read as seconds: 0.5 is reached after half a second at speed 1.
    return clip ? clip->length() : 1.0f;
}

float Animator::state_speed(int layer, int state) const {
    const StateDef& s = controller_->layers()[layer].states[state];
    // A negative index means that no parameter scales this state. Otherwise the live value does: a
    // speed of 2 with the parameter at 0.5 plays at 1, and a value of 0 holds the state still.
    const float m = s.speed_parameter >= 0 ? values_[s.speed_parameter] : 1.0f;
    return s.speed * m;
}

bool Animator::state_repeats(int layer, int state) const {
    const auto& clip = controller_->layers()[layer].states[state].clip;
    return clip && wrap_mode_repeats(clip->wrap_mode());
}

float Animator::normalized_time(int layer) const {
    if (layer < 0 || layer >= layer_count()) return 0.0f;
    const LayerRun& run = layers_[layer];
    return run.time / state_length(layer, run.current);
}

float Animator::current_state_length(int layer) const {
    if (layer < 0 || layer >= layer_count()) return 0.0f;
    return state_length(layer, layers_[layer].current);
}

void Animator::set_speed(float speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

void Animator::set_layer_weight(int layer, float weight) {
    if (layer >= 0 && layer < layer_count() && std::isfinite(weight)) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::layer_weight(int layer) const {
    // compute_pose uses layer 0 as the base without looking at its stored weight, so 1 is the true
    // answer whatever set_layer_weight has stored.
    if (layer == 0) return 1.0f;
    return layer > 0 && layer < layer_count() ? layers_[layer].weight : 0.0f;
}

bool Animator::play(std::string_view state, int layer, float normalized_time) {
    const int s = controller_->find_state(layer, state);
    if (s < 0) {
        warn_once(state, "the animator has no state '" + std::string(state) + "' on layer " + std::to_string(layer));
        return false;
    }
    // Zero seconds takes the immediate branch of begin_transition. Names and times change at once,
    // but the pose follows only when update next computes it.
    begin_transition(layer, s, 0.0f, std::isfinite(normalized_time) ? normalized_time : 0.0f);
    return true;
}

bool Animator::cross_fade(std::string_view state, float seconds, int layer, float normalized_time) {
    const int s = controller_->find_state(layer, state);
    if (s < 0) {
        warn_once(state, "the animator has no state '" + std::string(state) + "' on layer " + std::to_string(layer));
        return false;
    }
    begin_transition(layer, s, std::isfinite(seconds) ? seconds : 0.0f,
                     std::isfinite(normalized_time) ? normalized_time : 0.0f);
    return true;
}

void Animator::begin_transition(int layer, int destination, float seconds, float offset) {
    LayerRun& run = layers_[layer];
    const float start = offset * state_length(layer, destination);
    if (seconds > 0.0f) {
        run.next = destination;
        run.next_time = start;
        run.next_fresh = true;
        run.elapsed = 0.0f;
        run.duration = seconds;
    } else {
        run.current = destination;
        run.time = start;
        run.prev_nt = offset;
        run.fresh = true;
        run.next = -1;
    }
}

// A transition without conditions holds at once, which leaves the decision to exit_reached. Bools
// and triggers are stored as 0 or 1, so If and IfNot serve both.
bool Animator::conditions_hold(const TransitionDef& t) const {
    for (const Condition& c : t.conditions) {
        const float v = values_[c.parameter];
        bool ok = false;
        switch (c.op) {
            case ConditionOp::If: ok = v != 0.0f; break;
            case ConditionOp::IfNot: ok = v == 0.0f; break;
            case ConditionOp::Greater: ok = v > c.threshold; break;
            case ConditionOp::Less: ok = v < c.threshold; break;
            case ConditionOp::Equals: ok = v == c.threshold; break;
            case ConditionOp::NotEquals: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exit_reached(const TransitionDef& t, const LayerRun& run, int layer) const {
    if (!t.exit_time) return true;
    const float e = *t.exit_time;
    const float now = run.time / state_length(layer, run.current);
    if (e < 1.0f && state_repeats(layer, run.current)) {
        // On a repeating state an exit time below 1 comes round once per loop.
        return std::floor(now - e) > std::floor(run.prev_nt - e);
    }
    // Here the test stays true once the time is reached, so the transition can still be taken
    // later, when its conditions come to hold.
    return now >= e;
}

const TransitionDef* Animator::pick_transition(int layer) const {
    const LayerDef& def = controller_->layers()[layer];
    const LayerRun& run = layers_[layer];
    for (const TransitionDef& t : def.any_state) {
        // Without this skip, an any-state transition whose conditions stay true would keep
        // restarting the state it has just led to.
        if (t.destination == run.current && !t.can_transition_to_self) continue;
        if (conditions_hold(t) && exit_reached(t, run, layer)) return &t;
    }
    for (const TransitionDef& t : def.states[run.current].transitions) {
        if (conditions_hold(t) && exit_reached(t, run, layer)) return &t;
    }
    return nullptr;
}

void Animator::update(float dt) {
    // A bad step counts as 0 and the rest still runs, so transitions can start and the pose can be
    // refreshed although no time passes.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const float step = dt * speed_;
    const auto& params = controller_->parameters();
    for (int l = 0; l < layer_count(); ++l) {
        LayerRun& run = layers_[l];
        // For a state just entered at time 0 this gives -0.000001. Its floor is -1, against 0
        // after the advance, so exit_reached sees an exit time of 0 as passed. It must be taken
        // before the time moves.
        run.prev_nt = run.time / state_length(l, run.current) - (run.fresh ? kEntryEpsilon : 0.0f);
        run.fresh = false;
        run.time += step * state_speed(l, run.current);
        if (run.next >= 0) {
            run.next_prev_nt = run.next_time / state_length(l, run.next) - (run.next_fresh ? kEntryEpsilon : 0.0f);
            run.next_fresh = false;
            run.next_time += step * state_speed(l, run.next);
            // The fade follows the animator's speed but not the speeds of the two states: at an
            // animator speed of 2, a fade of 0.4 seconds takes 0.2 seconds of game time.
            run.elapsed += step;
            if (run.elapsed >= run.duration) {
                // The destination's clock and cursors move over with it, so it plays on from the
                // point it reached during the fade. Its earlier time comes along too, because the
                // search below may have to notice an exit point passed in this same step.
                std::swap(run.cursors, run.next_cursors);
                run.current = run.next;
                run.time = run.next_time;
                run.prev_nt = run.next_prev_nt;
                run.next = -1;
            }
        }
        // A fade still running blocks the search, but one that ended just above does not, so the
        // new current state can start its own transition in the same update.
        if (run.next >= 0) continue;
        const TransitionDef* t = pick_transition(l);
        if (!t) continue;
        for (const Condition& c : t->conditions) {
            // Triggers are cleared before the next layer is searched. If two layers could move on
            // the same trigger being set, the lower one takes it and the higher one finds it at 0.
            if (params[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0.0f;
        }
        begin_transition(l, t->destination, t->duration, t->offset);
    }
    // When this is skipped, clocks, fades and triggers have still advanced. Only the sampling is
    // saved, and pose_ keeps its last values.
    if (on_screen_ || animate_off_screen_) compute_pose();
}

// The clamp works at both ends: in a 2 second clip, a time of 2.7 gives 2, and a time driven below
// 0 by a negative speed gives 0.
float Animator::local_time(const Clip& clip, float time) {
    // A state whose clip does not repeat holds its end frame.
    return wrap_mode_repeats(clip.wrap_mode()) ? clip.wrap_time(time, clip.wrap_mode())
                                               : std::clamp(time, 0.0f, clip.length());
}

void Animator::sample_state(detail::PoseBlender& blender, int layer, int state, float time, float weight,
                            std::vector<std::uint32_t>& cursors) {
    const StateDef& s = controller_->layers()[layer].states[state];
    if (!s.clip) return;
    blender.add_clip(*s.clip, s.track_parts, local_time(*s.clip, time), weight, cursors.data());
}

void Animator::compute_pose() {
    // Rest values are passed on only when there is exactly one per part; otherwise the blending
    // calls get null pointers.
    const bool rest = binding_.rest_positions().size() == controller_->parts().size();
    if (layer_count() == 1) {
        // The common cases: one state at full weight, or a cross-fade between two.
        LayerRun& run = layers_[0];
        const auto& states = controller_->layers()[0].states;
        auto& values = pose_.mutable_values();
        const StateDef& s = states[run.current];
        if (s.clip) {
            detail::PoseBlender::write_clip(*s.clip, s.track_parts, local_time(*s.clip, run.time), run.cursors.data(),
                                            values);
        } else {
            // pose_ keeps its values between updates, so without clearing the flags an empty state
            // would go on showing the parts of the clip before it.
            for (PartPose& p : values) p.has_position = p.has_rotation = false;
        }
        if (run.next >= 0 && states[run.next].clip) {
            const StateDef& n = states[run.next];
            // The share of the incoming state grows with the fade: 0.1 seconds into a fade of 0.4
            // gives 0.25.
            const float w = run.duration > 0.0f ? run.elapsed / run.duration : 1.0f;
            detail::PoseBlender::blend_clip(*n.clip, n.track_parts, local_time(*n.clip, run.next_time),
                                            run.next_cursors.data(), w, values,
                                            rest ? &binding_.rest_positions() : nullptr,
                                            rest ? &binding_.rest_rotations() : nullptr);
        }
        return;
    }
    for (int l = 0; l < layer_count(); ++l) {
        LayerRun& run = layers_[l];
        // Layer 0 is sampled whatever its weight, because the later layers are blended into the
        // pose it leaves. Higher layers at weight 0 are passed over before the cost of sampling.
        if (l > 0 && !(run.weight > 0.0f)) continue;
        detail::PoseBlender& b = detail::scratch_blender(l == 0 ? 0 : 1);
        b.begin(controller_->parts().size());
        float w_next = 0.0f;
        if (run.next >= 0) w_next = std::clamp(run.duration > 0.0f ? run.elapsed / run.duration : 1.0f, 0.0f, 1.0f);
        // The two weights add up to 1, so a quarter of the way through a fade the state being left
        // has 0.75 and the next one 0.25.
        sample_state(b, l, run.current, run.time, 1.0f - w_next, run.cursors);
        if (run.next >= 0) sample_state(b, l, run.next, run.next_time, w_next, run.next_cursors);
        if (l == 0) {
            b.finish(pose_.mutable_values(), rest ? &binding_.rest_positions() : nullptr,
                     rest ? &binding_.rest_rotations() : nullptr);
        } else {
            // A higher layer is finished in layer_pose_ first and then laid over what the layers
            // below have left in pose_. The loop must therefore run upwards from layer 0.
            b.finish(layer_pose_, nullptr, nullptr);
            detail::blend_override(pose_.mutable_values(), layer_pose_, run.weight);
        }
    }
}

void Animator::bind(PoseTarget& target) {
    binding_.bind(target, controller_->parts(), "animator");
}

void Animator::apply(PoseTarget& target) {
    // Checked on each call, so a caller can pass a different target without calling bind itself.
    if (!binding_.bound_to(target, controller_->parts().size())) bind(target);
    binding_.apply(pose_);
}

}  // namespace engine::anim
