// Registration of the animation components and installation of the system.
#include "platform/anim/anim_module.h"

#include "platform/anim/animation_component.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace engine::anim {

// Ties the names that scene files and messages use to members of the two animation components, and
// adds the system that steps them. The strings are the contract with that data: changing one
// breaks whatever names it, while the C++ member behind it can be renamed freely.
void register_anim_types(engine::Registry& r) {
    using A = AnimationComponent;
    // The operations bind the _op members, which take one Value and check it. The plain stop and
    // is_playing are overloaded, so their bare member pointers would be ambiguous here.
    r.component<A>("Animation")
        .field("clip_files", &A::clip_files)
        .field("clips", &A::clips)
        .field("clip", &A::clip)
        .field("play_automatically", &A::play_automatically)
        .field("animate_when_off_screen", &A::animate_when_off_screen)
        .op("play", &A::play_op)
        .op("cross_fade", &A::cross_fade_op)
        .op("stop", &A::stop_op)
        .op("is_playing", &A::is_playing_op)
        .op("set_speed", &A::set_speed_op)
        .op("set_normalized_time", &A::set_normalized_time_op)
        .op("normalized_time", &A::normalized_time_op)
        .op("length", &A::length_op)
        .op("load", &A::load);
    using M = AnimatorComponent;
    // Names belong to their component, so play, cross_fade and load can appear under both.
    r.component<M>("Animator")
        .field("controller", &M::controller)
        .field("speed", &M::speed)
        .field("animate_when_off_screen", &M::animate_when_off_screen)
        .property("state", &M::state)
        .property("state_tag", &M::state_tag)
        .property("state_time", &M::state_time)
        .property("parameters", &M::parameters)
        .op("set_bool", &M::set_bool_op)
        .op("set_float", &M::set_float_op)
        .op("set_integer", &M::set_integer_op)
        .op("set_trigger", &M::set_trigger_op)
        .op("reset_trigger", &M::reset_trigger_op)
        .op("get_bool", &M::get_bool_op)
        .op("get_float", &M::get_float_op)
        .op("get_integer", &M::get_integer_op)
        .op("is_name", &M::is_name_op)
        .op("is_tag", &M::is_tag_op)
        .op("play", &M::play_op)
        .op("cross_fade", &M::cross_fade_op)
        .op("load", &M::load);
}

AnimationSystem& install_anim(engine::Engine& engine) {
    // Looking first keeps a second call from adding another system, which would start with empty
    // caches and component lists.
    if (AnimationSystem* s = engine.system<AnimationSystem>()) return *s;
    return engine.add_system(std::make_unique<AnimationSystem>(engine));
}

}  // namespace engine::anim
