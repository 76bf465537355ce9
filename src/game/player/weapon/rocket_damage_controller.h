// The level's rocket-blast controller: a rocket that bursts on cover or a
// barrel hands it the impact, and one frame later every soldier near the last
// impact point is hurt (heavily when very close). Vehicles are not affected.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace game {

class rocket_damage_controller : public engine::Component {
public:
    engine::TemplateRef explosion;     ///< blast effect at the impact
    float min_explode_distance = 0.0f; ///< closer than this: heavy damage
    float damage_is = 0.0f;            ///< the last heavy damage dealt
    float max_explode_distance = 15.0f;///< closer than this: light damage

    /// A rocket burst at `rocket`'s position ("rocket_hit").
    void rocket_hit(engine::GameObject* rocket);

private:
    engine::Routine blast();
};

}  // namespace game
