// Destroys its object a fixed time after it first becomes visible.
#pragma once

#include "platform/core/component.h"

namespace game {

class destroy_after : public engine::Component {
public:
    int destroy_time = 2;  ///< seconds of game time

    void start() override;
};

}  // namespace game
