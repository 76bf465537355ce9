// How a soldier phase follows its animator by state name: it names the state it
// waits for, notes when the animator has entered it, and reports once when the
// animator has left it. The flags live in the owning component (they are part
// of its data), so this is a set of free functions over them.
#pragma once

#include <string>

namespace engine::anim {
class AnimatorComponent;
}

namespace game::state_wait {

/// The three fields a phase keeps for its wait.
struct Flags {
    std::string& current_state_name;
    bool& waiting_end_state;
    bool& wait_for_anim_start;
};

/// Starts waiting for the animator state named `state`.
void begin(Flags f, const std::string& state);

/// The entry half of a frame's wait: true on the frame the animator is first
/// seen in the awaited state (layer 0), which clears `wait_for_anim_start`.
bool notice_start(Flags f, const engine::anim::AnimatorComponent* animator);

/// The end half (a phase's check_end_state): true once, when the animator has
/// left the awaited state after entering it; that clears `waiting_end_state`.
/// A missing animator counts as being in a state with an empty name.
bool ended(Flags f, const engine::anim::AnimatorComponent* animator);

}  // namespace game::state_wait
