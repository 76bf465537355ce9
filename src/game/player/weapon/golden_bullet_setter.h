// Clears the golden-bullet flag when a level starts, in case the last level
// ended in the middle of a golden-bullet sequence.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class golden_bullet_setter : public engine::Component {
public:
    void start() override;
};

}  // namespace game
