// The soldiers alive in the level, on its own label: what the player still
// has to put down before the next wave comes (or the level is won).
#pragma once

#include "platform/core/component.h"

namespace game {

class enemies_left_readout : public engine::Component {
public:
    void update() override;
};

}  // namespace game
