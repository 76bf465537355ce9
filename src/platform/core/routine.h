// Timed routines as C++20 coroutines. A component method returning Routine may
// co_await wait_seconds(t) (game time: stands still at time scale 0),
// wait_real_seconds(t), next_frame(), wait_until(operation) or wait_while(pred).
// Routines are started with Component::start_routine and stop with their
// component's object.
//
//   engine::Routine soldier::die_later() {
//       co_await engine::wait_seconds(2.0f);
//       engine().destroy(&game_object());
//   }
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

/// A background operation a routine can wait for (a scene load, a web request).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool is_done() const = 0;
    /// 0 to 1.
    virtual float progress() const = 0;
};

struct WaitState {
    enum class Kind { None, GameTime, RealTime, Frames, Operation, While } kind = Kind::None;
    double until = 0.0;
    long frame = 0;
    std::shared_ptr<const AsyncOperation> operation;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    Handle h_ = nullptr;
};

/// Identifies a started routine for stop_routine.
struct RoutineHandle {
    unsigned long id = 0;
    bool valid() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time.
detail::WaitAwaiter wait_seconds(float seconds);
/// Waits `seconds` of real time (goes on while the time scale is 0).
detail::WaitAwaiter wait_real_seconds(float seconds);
/// Waits until the next frame.
detail::WaitAwaiter next_frame();
/// Waits until the operation reports done (checked once a frame).
detail::WaitAwaiter wait_until(std::shared_ptr<const AsyncOperation> operation);
/// Waits while `predicate` is true (checked once a frame).
detail::WaitAwaiter wait_while(std::function<bool()> predicate);

}  // namespace engine
