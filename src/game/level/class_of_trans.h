// A list of points placed in the scene editor: the spawn points of the
// armoured cars, helicopters and drones.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class class_of_trans : public engine::Component {
public:
    std::vector<engine::ObjectRef> trasn;  ///< the points, in editor order
};

}  // namespace game
