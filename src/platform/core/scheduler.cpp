/*
 * Drives delayed calls and coroutines from one run() per frame, calls first and routines second.
 * Both lists hold a Ref to the owning component, and an entry whose Ref has become empty is
 * dropped. Game code called from here may schedule, start, stop or cancel again, so entries are
 * marked during a pass and erased after it, and loops go by index because the vectors may move.
 */
#include "platform/core/scheduler.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/log/log.h"

namespace engine {

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    // Entries hold raw coroutine handles, which free nothing by themselves, so each live frame
    // must be destroyed before the list is emptied.
    for (auto& e : routines_)
        if (e.handle) e.handle.destroy();
    routines_.clear();
    invokes_.clear();
}

// Takes the coroutine over from `routine` and runs it at once up to its first wait. A routine that
// never waits has finished before this returns, yet its id is still handed back.
RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    unsigned long id = next_id_++;
    routines_.push_back({id, Ref<Component>(&owner), h});
    resume(routines_.size() - 1);
    return {id};
}

void Scheduler::resume(size_t index) {
    Routine::Handle h = routines_[index].handle;
    // Clears the old wait so that the next co_await starts afresh; a leftover one would be tested
    // again.
    h.promise().wait = {};
    h.resume();  // may start other routines: routines_ may grow and move
    // The final suspend keeps a finished frame alive, so it has to be destroyed here.
    if (h.done()) {
        for (auto& e : routines_)
            if (e.handle == h) {
                h.destroy();
                e.handle = nullptr;
                break;
            }
    }
}

void Scheduler::stop(const RoutineHandle& handle) {
    for (auto& e : routines_)
        if (e.id == handle.id && e.handle) {
            // A routine may stop itself from inside; it is destroyed at the next run.
            e.owner.reset();
        }
}

void Scheduler::stop_all(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner.get() == &owner) e.owner.reset();
}

bool Scheduler::ready(const RoutineEntry& e) const {
    const WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitState::Kind::None: return true;
        case WaitState::Kind::GameTime: return time_.time >= w.until;
        case WaitState::Kind::RealTime: return time_.real_time >= w.until;
        case WaitState::Kind::Frames: return time_.frame_count >= w.frame;
        // A missing operation or predicate counts as finished, so such a wait cannot block the
        // routine for ever.
        case WaitState::Kind::Operation: return !w.operation || w.operation->is_done();
        case WaitState::Kind::While: return !w.predicate || !w.predicate();
    }
    return true;
}

void Scheduler::invoke(Component& owner, MessageId op, float delay, float repeat) {
    invokes_.push_back({Ref<Component>(&owner), op, time_.time + double(delay), repeat, false});
}

void Scheduler::cancel_invoke(const Component& owner, MessageId op) {
    // Entries are just marked, since this may be called from an operation that run() is executing;
    // erasing would shift its indexes.
    for (auto& e : invokes_)
        if (e.owner.get() == &owner && (!op.valid() || e.op == op)) e.cancelled = true;
}

bool Scheduler::is_invoking(const Component& owner, MessageId op) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner.get() == &owner && (!op.valid() || e.op == op)) return true;
    return false;
}

void Scheduler::run() {
    // Scheduled calls that are due, in the order they were scheduled.
    size_t n = invokes_.size();
    // n was taken before the loop, so calls scheduled by an operation wait for the next run.
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || time_.time < invokes_[i].due) continue;
        Component* c = invokes_[i].owner.get();
        if (!c) {
            invokes_[i].cancelled = true;
            continue;
        }
        MessageId op = invokes_[i].op;
        // The entry is updated before the call, which may move invokes_ or cancel this very entry.
        // A call due at 5.0 with repeat 0.5 is next due at 5.5, and runs at most once per pass
        // even when late. A repeat of 0 still advances by 1e-4.
        if (invokes_[i].repeat >= 0)
            invokes_[i].due += std::max(double(invokes_[i].repeat), 1e-4);
        else
            invokes_[i].cancelled = true;
        if (const OperationInfo* info = c->type().operation(op))
            info->call(*c, Value());
        else
            log::error("Trying to Invoke method: " + c->type().name() + "." + op.name() + " couldn't be called.");
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });

    // Routines: those started during this pass wait for the next frame.
    n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto& e = routines_[i];
        if (!e.handle) continue;
        Component* c = e.owner.get();
        if (!c) {
            e.handle.destroy();
            e.handle = nullptr;
            continue;
        }
        // `e` must not be used after this, as resuming may reallocate routines_.
        if (ready(e)) resume(i);
    }
    // Also catches routines whose owner was lost or reset during the pass above, after their turn
    // had gone by.
    std::erase_if(routines_, [](const RoutineEntry& e) {
        if (e.handle && !e.owner) e.handle.destroy();
        return !e.handle || !e.owner;
    });
}

}  // namespace engine
