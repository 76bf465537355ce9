// A soldier's death counts once: the level's kill counter (play state) goes up
// and the display on "ingamegui", when there is one, shows the new count.
#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Counts one soldier killed and asks the display to show it.
void count_soldier_kill(engine::Engine& eng);

}  // namespace game
