// Debris that bursts apart (registered as "upperja"): on its first frame each
// part is pushed once away from the world origin and strongly upwards.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class debris_burst : public engine::Component {
public:
    std::vector<engine::ObjectRef> parts;  ///< objects with rigid bodies

    void start() override;
};

}  // namespace game
