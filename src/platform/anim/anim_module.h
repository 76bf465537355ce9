// Start-up entry points of the animation service: the component types scene files
// may name ("Animation", the clip player; "Animator", the state machine) and the
// system that runs them.
#pragma once

#include "platform/anim/animation_system.h"

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace engine::anim {

/// Registers "Animation" and "Animator", their fields and operations (harmless twice).
void register_anim_types(engine::Registry& registry);
/// Adds the animation system to `engine` (or returns the one already there).
AnimationSystem& install_anim(engine::Engine& engine);

}  // namespace engine::anim

namespace engine {
using anim::install_anim;
using anim::register_anim_types;
}  // namespace engine
