// Counting a kill; see kill_count.h.
#include "game/enemies/kill_count.h"

#include "game/ui/ui_messages.h"

#include "game/core/play_state.h"
#include "platform/core/engine.h"

namespace game {

void count_soldier_kill(engine::Engine& eng) {
    ++play_state.soldier_killed;
    // The display's message is not among its declared ones yet: sent by name.
    if (engine::GameObject* gui = eng.find_with_tag("ingamegui"))
        gui->send(msg::update_soldier_killed, engine::SendOptions::DontRequireReceiver);
}

}  // namespace game
