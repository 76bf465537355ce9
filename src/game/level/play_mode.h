// The level flow's writes of the play mode and the player's permission to
// fire. The values themselves are the play state's (game/core/play_state.h),
// which the interface (InGameGUI.Mode, InGameGUI.can_fire) names too, so there
// is one copy.
#pragma once

#include "game/core/play_state.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

class play_mode {
public:
    static constexpr int waiting = mode_waiting;  ///< start panel shown, world frozen
    static constexpr int running = mode_running;
    static constexpr int paused = mode_paused;
    static constexpr int over = mode_over;

    /// The play mode: -1 waiting, 0 running, 1 paused, 2 over.
    static inline int& Mode = play_state.mode;
    /// The player's weapons may fire (0.3 s after the start button).
    static inline bool& can_fire = play_state.can_fire;
    /// The level's rocket allowance before the saved rockets are added.
    static inline int& total_level_rockets = play_state.total_level_rockets;

    static void set_mode(int mode) { Mode = mode; }
    /// Sets the rocket allowance (the interface reads it from the play state).
    static void set_total_level_rockets(int rockets) { total_level_rockets = rockets; }
    /// Starts the 0.3 s (game time) delay after which can_fire is set, as a routine of `owner`.
    static void start_permit_to_fire(engine::Component& owner);

private:
    static engine::Routine permit_to_fire();
};

}  // namespace game
