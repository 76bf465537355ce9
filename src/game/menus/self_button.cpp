// See self_button.h.
#include "game/menus/self_button.h"

#include "platform/core/game_object.h"
#include "platform/core/value.h"

namespace game {

// Sends operation to target with argument, or else this button's own object; without a target or
// operation nothing happens.
void self_button::send_self() {
    if (engine::GameObject* t = target.get(); t && !operation.empty())
        t->send_message(operation, engine::Value(argument ? argument.get() : &game_object()));
}

}  // namespace game
