// Hides its object a fixed time after it is shown (a passing notice).
#pragma once

#include "platform/object/component.h"

namespace game {

class diable_after : public engine::Component {
public:
    float disable_after = 1.5f;  ///< seconds of game time

    void on_enable() override;
    /// Hides the object.
    void disable();
};

}  // namespace game
