/*
 * Supplies what a timed routine may co_await. The wait functions just describe a wait in a
 * WaitState, with times still relative; await_suspend() turns them into absolute deadlines and
 * stores the result in the coroutine's promise. Scheduler::ready() reads it there to decide when
 * to resume.
 */
#include "platform/core/routine.h"

#include <exception>

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Game code has no exceptions; one escaping a routine is a programming error.
    log::error("a timed routine threw an exception");
    std::terminate();
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) {
    WaitState w = std::move(state);
    const Time& t = Engine::current().time();
    switch (w.kind) {
        // The clock is read at suspension: at game time 10.0, a wait of 2 seconds ends at 12.0.
        case WaitState::Kind::GameTime: w.until += t.time; break;
        case WaitState::Kind::RealTime: w.until += t.real_time; break;
        case WaitState::Kind::Frames: w.frame = t.frame_count + 1; break;
        // Operation and While waits are polled, so they need no deadline.
        default: break;
    }
    h.promise().wait = std::move(w);
}

}  // namespace detail

detail::WaitAwaiter wait_seconds(float seconds) {
    WaitState w;
    w.kind = WaitState::Kind::GameTime;
    w.until = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter wait_real_seconds(float seconds) {
    WaitState w;
    w.kind = WaitState::Kind::RealTime;
    w.until = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter next_frame() {
    WaitState w;
    w.kind = WaitState::Kind::Frames;
    return {std::move(w)};
}

// A null operation counts as done when the scheduler checks it.
detail::WaitAwaiter wait_until(std::shared_ptr<const AsyncOperation> operation) {
    WaitState w;
    w.kind = WaitState::Kind::Operation;
    w.operation = std::move(operation);
    return {std::move(w)};
}

detail::WaitAwaiter wait_while(std::function<bool()> predicate) {
    WaitState w;
    w.kind = WaitState::Kind::While;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace engine
