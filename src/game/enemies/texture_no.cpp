// Uniform hand-over to a dead body; see texture_no.h.
#include "game/enemies/texture_no.h"

#include "game/enemies/enemy_messages.h"

#include "platform/core/game_object.h"

namespace game {

void texture_no::texture_is(int index) {
    if (engine::GameObject* model = obj.get()) model->send(msg::change_tex, index);
}

}  // namespace game
