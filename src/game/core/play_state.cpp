// The play state's reset; see play_state.h.
#include "game/core/play_state.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// Built on first use, so a module can register during static initialisation, whatever order the
// files initialise in.
std::vector<StateReset>& resets() {
    static std::vector<StateReset> all;
    return all;
}

}  // namespace

void on_play_state_reset(StateReset reset) {
    auto& all = resets();
    if (reset && std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
}

void reset_play_state() {
    play_state = PlayState{};
    // Runs in registration order, after play_state is already fresh.
    for (StateReset r : resets()) r();
}

}  // namespace game
