// The living-soldier count; see enemies_left_readout.h.
#include "game/ui/enemies_left_readout.h"

#include <string>

#include "game/ui/widget_of.h"
#include "platform/core/engine.h"

namespace game {

void enemies_left_readout::update() {
    // A soldier drops the tag when it dies, as the wave spawner counts them too.
    if (auto* label = widget_of<engine::ui::Text>(&game_object()))
        label->text = std::to_string(engine().count_with_tag("enemy_soldier"));
}

}  // namespace game
