// Cover marks on a firing position: a blocker to crouch behind, or a pillar
// to step out from, with the point to run to before firing.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class target_properties : public engine::Component {
public:
    engine::ObjectRef pillar_new_destination;  ///< for a pillar: where the soldier runs before it fires
    bool is_pillar = false;
    bool is_blocker = false;

    engine::GameObject* get_pillar_new_destination() { return pillar_new_destination.get(); }
};

}  // namespace game
