/*
 * Keeps a component's enabled flag in step with its on_enable and on_disable callbacks, and
 * forwards timed calls and routines to the engine's scheduler. A component reaches everything
 * through its owning object: object_ leads to the transform and the engine, and the engine to the
 * scheduler. Names become MessageId keys on the way.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/log/log.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

bool Component::is_active_and_enabled() const {
    return enabled_ && object_ && object_->active_in_hierarchy() && !is_destroyed();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before activation only the flag is stored; Engine::activate_new_objects reads it later and
    // makes the first on_enable call.
    if (!object_ || !object_->constructed_ || is_destroyed()) return;
    bool live = enabled_ && object_->active_in_hierarchy();
    // Callbacks follow the effective state, not the flag: enabling a component on an inactive
    // object changes enabled_, but live stays false and nothing is called.
    if (live == live_enabled_) return;
    live_enabled_ = live;
    if (live) {
        on_enable();
        if (!started_) engine().queue_start(*this);
    } else {
        on_disable();
    }
}

void Component::invoke(std::string_view op, float seconds) {
    engine().scheduler().invoke(*this, MessageId(op), seconds, -1.0f);
}

void Component::invoke_repeating(std::string_view op, float seconds, float repeat) {
    engine().scheduler().invoke(*this, MessageId(op), seconds, repeat);
}

void Component::cancel_invoke(std::string_view op) {
    engine().scheduler().cancel_invoke(*this, op.empty() ? MessageId() : MessageId(op));
}

bool Component::is_invoking(std::string_view op) const {
    return engine().scheduler().is_invoking(*this, op.empty() ? MessageId() : MessageId(op));
}

RoutineHandle Component::start_routine(Routine routine) {
    if (!object_ || !object_->active_in_hierarchy()) {
        log::error("Coroutine couldn't be started because the the game object '" + object_->name() +
                   "' is inactive!");
        return {};
    }
    return engine().scheduler().start(*this, std::move(routine));
}

void Component::stop_routine(const RoutineHandle& handle) { engine().scheduler().stop(handle); }
void Component::stop_all_routines() { engine().scheduler().stop_all(*this); }

}  // namespace engine
