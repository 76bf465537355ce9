// An engine service that takes part in the frame (physics, navigation,
// animation, audio, rendering). Systems run in the order they were added.
#pragma once

namespace engine {

class GameObject;

class System {
public:
    virtual ~System() = default;
    /// Before the frame's physics steps.
    virtual void begin_frame() {}
    /// One physics step of Time::fixed_delta_time game seconds, after the
    /// components' fixed_update calls.
    virtual void fixed_step() {}
    /// After the components' update calls, before routines and late_update
    /// (navigation agents and animation move objects here).
    virtual void after_update() {}
    /// After late_update: the frame's objects are in their final poses.
    virtual void end_frame() {}
    /// An object is being destroyed (before it leaves the look-ups).
    virtual void on_object_destroyed(GameObject& /*object*/) {}
    /// The active scene is being replaced.
    virtual void on_scene_unload() {}
    /// A scene has been built and its objects awoken (before its first frame).
    virtual void on_scene_loaded() {}
};

}  // namespace engine
