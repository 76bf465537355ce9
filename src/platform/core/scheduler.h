// Runs the scheduled calls and timed routines of every component, once a frame
// after the per-frame updates. Entries whose component is gone are dropped; a
// deactivated object's routines stop.
#pragma once

#include <string>
#include <vector>

#include "platform/core/message_id.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {

class Component;
struct Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stop_all(const Component& owner);

    void invoke(Component& owner, MessageId op, float delay, float repeat);
    void cancel_invoke(const Component& owner, MessageId op);  // invalid op: all of the owner's
    bool is_invoking(const Component& owner, MessageId op) const;

    /// Resumes due routines and runs due calls.
    void run();
    /// Drops everything (scene teardown of the whole engine).
    void clear();
    size_t routine_count() const { return routines_.size(); }

private:
    struct RoutineEntry {
        unsigned long id;
        Ref<Component> owner;
        Routine::Handle handle;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        MessageId op;
        double due;
        float repeat;  // < 0: once
        bool cancelled;
    };
    bool ready(const RoutineEntry& e) const;
    void resume(size_t index);

    const Time& time_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    unsigned long next_id_ = 1;
};

}  // namespace engine
