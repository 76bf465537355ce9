// The "Animation" component: clip files from the system's cache into a clip player.
#include "platform/anim/animation_component.h"

#include <algorithm>

#include "platform/anim/animation_system.h"
#include "platform/anim/op_args.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace engine::anim {

// Builds a clip player from the component's fields and lets the animation system drive it. The
// first enable loads the clips and starts the player, and each enable joins the system's list,
// which disabling or destroying leaves. From then on the system calls step(), which advances the
// player and writes the pose to a target. The _op methods check loosely typed arguments and pass
// them on to the plain methods.
void AnimationComponent::awake() {
    own_target_ = std::make_unique<TransformPoseTarget>(transform());
}

void AnimationComponent::load() {
    player_ = ClipPlayer{};
    // Set before anything can fail, so a load that finds no system or a bad file is not repeated
    // at the next enable.
    loaded_ = true;
    AnimationSystem* system = engine().system<AnimationSystem>();
    if (!system) {
        log::error("Animation on \"" + game_object().path() + "\": the animation system is not installed");
        return;
    }
    ClipLibrary all;
    for (const std::string& file : clip_files) {
        const auto& lib = system->clips(file);
        if (!lib) {
            log::error("Animation on \"" + game_object().path() + "\": clip_files: " + lib.error);
            // A bad file costs only its own clips; the rest still load.
            continue;
        }
        all.merge(*lib.value);
    }
    if (clips.empty()) {
        for (const std::string& n : all.names()) player_.add_clip(all.find(n));
    } else {
        // The list picks from the merged files: if they hold walk and run, then clips of run and
        // jump add run and log an error for jump.
        for (const std::string& n : clips) {
            if (auto c = all.find(n)) player_.add_clip(std::move(c));
            else log::error("Animation on \"" + game_object().path() + "\": clips: no clip '" + n + "' in its clip files");
        }
    }
    // An empty default is allowed and not reported. A missing one is reported, but its name is
    // still set below.
    if (!clip.empty() && !player_.has_clip(clip)) {
        log::error("Animation on \"" + game_object().path() + "\": clip: no clip '" + clip + "' in its clip files");
    }
    player_.set_default_clip(clip);
    // The player was replaced above, so the settings have to be handed to the new one. Nothing
    // here starts a clip; on_enable() does that.
    player_.set_play_automatically(play_automatically);
    player_.set_animate_when_off_screen(animate_when_off_screen);
}

void AnimationComponent::on_enable() {
    system_ = engine().system<AnimationSystem>();
    if (!loaded_) {
        load();
        // Like the classic component: the default clip starts when first enabled, so
        // that a game component's own first frame can already play something else.
        player_.start();
    }
    // Outside the first-time branch, because on_disable() takes the component off the list and
    // each enable must put it back. The player keeps its state in between.
    if (system_) system_->add(*this);
}

void AnimationComponent::on_disable() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

void AnimationComponent::on_destroy() {
    // After on_disable() the pointer is already null and this does nothing; it matters when the
    // component is destroyed while still listed.
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

bool AnimationComponent::play(const std::string& name) {
    return name.empty() ? player_.play() : player_.play(name);
}

bool AnimationComponent::cross_fade(const std::string& name, float seconds) {
    return player_.cross_fade(name.empty() ? player_.default_clip() : name, seconds);
}

void AnimationComponent::stop() { player_.stop(); }
void AnimationComponent::stop(const std::string& name) { player_.stop(name); }

void AnimationComponent::set_animate_when_off_screen(bool on) {
    // The field is updated too, so that a later load() hands the same setting to its new player.
    animate_when_off_screen = on;
    player_.set_animate_when_off_screen(on);
}

void AnimationComponent::bad_argument(const char* op, const char* expected) const {
    log::warning("Animation on \"" + game_object().path() + "\": " + op + " expects " + expected);
}

void AnimationComponent::play_op(const Value& clip) {
    if (clip.is_none()) {
        play("");
    } else if (auto a = detail::named_arg(clip); a && a->value.is_none()) {
        play(a->name);
    } else {
        bad_argument("play", "a clip name");
    }
}

void AnimationComponent::cross_fade_op(const Value& arg) {
    auto a = detail::named_arg(arg);
    // The name alone fades over 0.3 s and [run, 1] over 1 s, while [run, fast] is warned about and
    // changes nothing.
    if (!a || !(a->value.is_none() || a->value.is_number())) return bad_argument("cross_fade", "a clip name or [name, seconds]");
    cross_fade(a->name, a->value.is_none() ? 0.3f : a->value.as_float());
}

void AnimationComponent::stop_op(const Value& clip) {
    if (clip.is_none()) return stop();
    auto a = detail::named_arg(clip);
    if (!a || !a->value.is_none()) return bad_argument("stop", "nothing or a clip name");
    stop(a->name);
}

bool AnimationComponent::is_playing_op(const Value& clip) {
    if (clip.is_none()) return is_playing();
    auto a = detail::named_arg(clip);
    if (!a || !a->value.is_none()) {
        bad_argument("is_playing", "nothing or a clip name");
        return false;
    }
    return is_playing(a->name);
}

void AnimationComponent::set_speed_op(const Value& arg) {
    auto a = detail::named_arg(arg);
    if (!a || !a->value.is_number()) return bad_argument("set_speed", "[clip, speed]");
    set_speed(a->name, a->value.as_float());
}

void AnimationComponent::set_normalized_time_op(const Value& arg) {
    auto a = detail::named_arg(arg);
    if (!a || !a->value.is_number()) return bad_argument("set_normalized_time", "[clip, time]");
    set_normalized_time(a->name, a->value.as_float());
}

float AnimationComponent::normalized_time_op(const Value& clip) {
    auto a = detail::named_arg(clip);
    if (!a || !a->value.is_none()) {
        bad_argument("normalized_time", "a clip name");
        // The warning tells a bad argument apart from a clip that really is at time 0.
        return 0.0f;
    }
    return normalized_time(a->name);
}

float AnimationComponent::length_op(const Value& clip) {
    auto a = detail::named_arg(clip);
    if (!a || !a->value.is_none()) {
        bad_argument("length", "a clip name");
        return 0.0f;
    }
    return length(a->name);
}

void AnimationComponent::step(float dt) {
    // Time moves first, so the pose applied below belongs to this frame. The custom target wins
    // over the object's own, and with neither set only the time advances.
    player_.update(dt);
    PoseTarget* target = custom_target_ ? custom_target_ : own_target_.get();
    if (target) player_.apply(*target);
}

}  // namespace engine::anim
