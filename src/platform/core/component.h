// The base of every behaviour attached to a scene object. The engine calls the
// lifecycle operations in this order: awake (once, when the object is first
// active) -> on_enable -> start (once, before the first update) -> update every
// frame, fixed_update every physics step, late_update after every frame's
// updates and routines -> contacts -> on_disable -> on_destroy. Operations named
// by messages, scheduled calls and buttons are registered in the Registry.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/message_id.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class TypeInfo;
class Routine;
struct RoutineHandle;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& game_object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const TypeInfo& type() const { return *type_; }
    const LifeToken& life_token() const { return token_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled and on an object that is active in its hierarchy.
    bool is_active_and_enabled() const;
    bool is_destroyed() const { return !token_.alive(); }

    // Lifecycle operations; each default does nothing. The per-frame defaults
    // also note that this component has no such step, so that the frame loop
    // stops visiting it for that step (most components have one step at most).
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() { no_step_ |= kNoUpdate; }
    virtual void fixed_update() { no_step_ |= kNoFixedUpdate; }
    virtual void late_update() { no_step_ |= kNoLateUpdate; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_quit() {}
    virtual void on_trigger_enter(GameObject& /*other*/) {}
    virtual void on_trigger_exit(GameObject& /*other*/) {}
    virtual void on_collision_enter(GameObject& /*other*/) {}

    /// Calls the registered operation `op` of this component after `seconds` of game time.
    void invoke(std::string_view op, float seconds);
    /// Calls `op` after `seconds`, then every `repeat` seconds.
    void invoke_repeating(std::string_view op, float seconds, float repeat);
    /// Cancels the pending calls of `op`, or all of this component's when empty.
    void cancel_invoke(std::string_view op = {});
    bool is_invoking(std::string_view op = {}) const;

    /// Starts a timed routine owned by this component: it runs at once up to its
    /// first wait, and stops when the object is destroyed or deactivated.
    RoutineHandle start_routine(Routine routine);
    void stop_routine(const RoutineHandle& handle);
    void stop_all_routines();

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    LifeToken token_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool start_queued_ = false;
    bool live_enabled_ = false;  // last enabled state reported through on_enable/on_disable
    enum : std::uint8_t { kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4 };
    std::uint8_t no_step_ = 0;  // per-frame steps found to be the do-nothing default
};

}  // namespace engine
