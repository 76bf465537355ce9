// The level's play mode and the player's permission to fire, as the level
// flow sets them. The in-level interface (InGameGUI) owns these values; until
// it is built, they live here, and every write is also passed on to an
// InGameGUI on the interface object when one is there (by its registered
// fields), so both stay in step.
#pragma once

#include "platform/messaging/routine.h"
#include "platform/object/ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class play_mode {
public:
    static constexpr int waiting = -1;  ///< start panel shown, world frozen
    static constexpr int running = 0;
    static constexpr int paused = 1;
    static constexpr int over = 2;

    /// The play mode: -1 waiting, 0 running, 1 paused, 2 over.
    static inline int Mode = running;
    /// The player's weapons may fire (0.3 s after the start button).
    static inline bool can_fire = false;
    /// The level's rocket allowance before the saved rockets are added.
    static inline int total_level_rockets = 0;

    /// Sets the mode here and on the InGameGUI of `gui` (the "ingamegui" object) if it has one.
    static void set_mode(engine::GameObject* gui, int mode);
    /// Sets the rocket allowance here and on the InGameGUI of `gui`.
    static void set_total_level_rockets(engine::GameObject* gui, int rockets);
    /// Starts the 0.3 s (game time) delay after which can_fire is set, as a routine of `owner`.
    static void start_permit_to_fire(engine::Component& owner, engine::GameObject* gui);

    static void reset_statics();

private:
    static engine::Routine permit_to_fire(engine::ObjectRef gui);
};

}  // namespace game
