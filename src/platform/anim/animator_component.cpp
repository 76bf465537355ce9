// The "Animator" component: a controller from the system's cache, run by an Animator.
#include "platform/anim/animator_component.h"

#include <cstdio>

#include "platform/anim/animation_system.h"
#include "platform/anim/op_args.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace engine::anim {

namespace {
// current_state_name and current_state_tag return references, so their answer without an animator
// has to outlive the call; returning a temporary empty string there would dangle.
const std::string kNone;
}

// Builds the fallback target over this object's own transform; step() poses it whenever no custom
// target is set.
void AnimatorComponent::awake() {
    own_target_ = std::make_unique<TransformPoseTarget>(transform());
}

// Drops the old animator first, so every early return below leaves none and the accessors give
// their neutral answers. loaded_ is set before the checks, which keeps a failed load from being
// retried, and logged again, at each enable; only an explicit load() tries again.
void AnimatorComponent::load() {
    animator_.reset();
    loaded_ = true;
    AnimationSystem* system = engine().system<AnimationSystem>();
    if (!system) {
        log::error("Animator on \"" + game_object().path() + "\": the animation system is not installed");
        return;
    }
    if (controller.empty()) {
        log::error("Animator on \"" + game_object().path() + "\": controller: no controller file given");
        return;
    }
    const auto& c = system->controller(controller);
    if (!c) {
        log::error("Animator on \"" + game_object().path() + "\": controller: " + c.error);
        return;
    }
    // Animator requires a non-null controller, hence the test of c above. The definitions are
    // shared with other components, while parameter values and current states belong to this
    // Animator.
    animator_.emplace(c.value);
}

// Loads on the first enable only, so disabling and enabling again keeps parameters and states. The
// component registers even when loading failed: step() then returns at once, and a later
// successful load() takes effect without registering again.
void AnimatorComponent::on_enable() {
    system_ = engine().system<AnimationSystem>();
    if (!loaded_) load();
    if (system_) system_->add(*this);
}

void AnimatorComponent::on_disable() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

// The system keeps raw pointers, so the component must be unregistered before it goes away. After
// on_disable system_ is already null and nothing is removed twice.
void AnimatorComponent::on_destroy() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

// Without an animator the value is dropped, not kept for later, and load() puts parameters back to
// their defaults; set them after loading.
void AnimatorComponent::set_bool(std::string_view name, bool value) {
    if (animator_) animator_->set_bool(name, value);
}
bool AnimatorComponent::get_bool(std::string_view name) const { return animator_ && animator_->get_bool(name); }
void AnimatorComponent::set_float(std::string_view name, float value) {
    if (animator_) animator_->set_float(name, value);
}
float AnimatorComponent::get_float(std::string_view name) const { return animator_ ? animator_->get_float(name) : 0.0f; }
void AnimatorComponent::set_integer(std::string_view name, int value) {
    if (animator_) animator_->set_integer(name, value);
}
int AnimatorComponent::get_integer(std::string_view name) const { return animator_ ? animator_->get_integer(name) : 0; }
void AnimatorComponent::set_trigger(std::string_view name) {
    if (animator_) animator_->set_trigger(name);
}
void AnimatorComponent::reset_trigger(std::string_view name) {
    if (animator_) animator_->reset_trigger(name);
}

const std::string& AnimatorComponent::current_state_name(int layer) const {
    return animator_ ? animator_->current_state_name(layer) : kNone;
}
const std::string& AnimatorComponent::current_state_tag(int layer) const {
    return animator_ ? animator_->current_state_tag(layer) : kNone;
}
float AnimatorComponent::normalized_time(int layer) const { return animator_ ? animator_->normalized_time(layer) : 0.0f; }
bool AnimatorComponent::is_in_transition(int layer) const { return animator_ && animator_->is_in_transition(layer); }
// False means either that no controller is loaded or that the animator refused the state.
bool AnimatorComponent::play(std::string_view state, int layer) { return animator_ && animator_->play(state, layer); }
bool AnimatorComponent::cross_fade(std::string_view state, float seconds, int layer) {
    return animator_ && animator_->cross_fade(state, seconds, layer);
}

std::string AnimatorComponent::parameters() const {
    std::string out;
    if (!animator_) return out;
    const auto& params = animator_->controller().parameters();
    // The index doubles as the parameter id for value(), since both follow the controller's order.
    // A bool crouch at 0, a float mover_speed at 0.1 and an int hits at 2 give "crouch=false
    // mover_speed=0.1 hits=2".
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += params[i].name;
        out += '=';
        const float v = animator_->value(static_cast<int>(i));
        switch (params[i].type) {
            case ParameterType::Bool:
            case ParameterType::Trigger: out += v != 0.0f ? "true" : "false"; break;
            case ParameterType::Int: out += std::to_string(static_cast<int>(v)); break;
            case ParameterType::Float: {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%g", v);
                out += buf;
                break;
            }
        }
    }
    return out;
}

void AnimatorComponent::bad_argument(const char* op, const char* expected) const {
    log::warning("Animator on \"" + game_object().path() + "\": " + op + " expects " + expected);
}

std::optional<std::string> AnimatorComponent::name_arg(const Value& v, const char* op) const {
    auto a = detail::named_arg(v);
    // A name that comes with a value is refused too, so [name, value] sent to a name-only
    // operation warns instead of losing the value silently.
    if (!a || !a->value.is_none()) {
        bad_argument(op, "a name");
        return std::nullopt;
    }
    return a->name;
}

void AnimatorComponent::set_bool_op(const Value& arg) {
    auto a = detail::named_arg(arg);
    if (!a || a->value.kind() != Value::Kind::Bool) return bad_argument("set_bool", "[name, true|false]");
    set_bool(a->name, a->value.as_bool());
}

void AnimatorComponent::set_float_op(const Value& arg) {
    auto a = detail::named_arg(arg);
    if (!a || !a->value.is_number()) return bad_argument("set_float", "[name, number]");
    set_float(a->name, a->value.as_float());
}

void AnimatorComponent::set_integer_op(const Value& arg) {
    auto a = detail::named_arg(arg);
    // Only the Int kind passes, so a fractional number is refused rather than truncated.
    if (!a || a->value.kind() != Value::Kind::Int) return bad_argument("set_integer", "[name, whole number]");
    set_integer(a->name, a->value.as_int());
}

void AnimatorComponent::set_trigger_op(const Value& name) {
    if (auto n = name_arg(name, "set_trigger")) set_trigger(*n);
}

void AnimatorComponent::reset_trigger_op(const Value& name) {
    if (auto n = name_arg(name, "reset_trigger")) reset_trigger(*n);
}

// False can mean a bad argument as well as a false parameter; only the former logs the warning
// from name_arg.
bool AnimatorComponent::get_bool_op(const Value& name) {
    auto n = name_arg(name, "get_bool");
    return n && get_bool(*n);
}

float AnimatorComponent::get_float_op(const Value& name) {
    auto n = name_arg(name, "get_float");
    return n ? get_float(*n) : 0.0f;
}

int AnimatorComponent::get_integer_op(const Value& name) {
    auto n = name_arg(name, "get_integer");
    return n ? get_integer(*n) : 0;
}

bool AnimatorComponent::is_name_op(const Value& name) {
    auto n = name_arg(name, "is_name");
    return n && is_name(*n);
}

bool AnimatorComponent::is_tag_op(const Value& tag) {
    auto n = name_arg(tag, "is_tag");
    return n && is_tag(*n);
}

void AnimatorComponent::play_op(const Value& state) {
    if (auto n = name_arg(state, "play")) play(*n);
}

void AnimatorComponent::cross_fade_op(const Value& arg) {
    auto a = detail::named_arg(arg);
    if (!a || !a->value.is_number()) return bad_argument("cross_fade", "[state, seconds]");
    cross_fade(a->name, a->value.as_float());
}

void AnimatorComponent::step(float dt) {
    if (!animator_) return;
    // The public fields are copied in on every step, so edits to them count from the next step,
    // and a speed set directly on animator() is overwritten here. With speed 0.5, a dt of 0.02
    // advances the animation by 0.01 s.
    animator_->set_speed(speed);
    animator_->set_animate_when_off_screen(animate_when_off_screen);
    animator_->update(dt);
    // The custom target is not owned: whoever set it must keep it alive, or set null, for as long
    // as steps run. apply() comes after update() so that it writes this step's pose.
    PoseTarget* target = custom_target_ ? custom_target_ : own_target_.get();
    if (target) animator_->apply(*target);
}

}  // namespace engine::anim
