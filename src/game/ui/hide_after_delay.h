// Hides its object a fixed time after it is shown (a passing notice);
// registered as "diable_after", the spelling scene files use.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Registry;
}

namespace game {

class hide_after_delay : public engine::Component {
public:
    float disable_after = 1.5f;  ///< seconds of game time

    void on_enable() override;
    /// Hides the object.
    void disable();
};

/// Registers hide_after_delay as "diable_after".
void register_hide_after_delay(engine::Registry& r);

}  // namespace game
