// An explosive barrel: a bullet sets it off, and one frame later soldiers
// close by die in the blast while those further off are hurt.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace game {

class on_barrel_explode : public engine::Component {
public:
    engine::TemplateRef destroy_prefab;  ///< the exploding barrel
    float max_explode_distance = 15.0f;  ///< closer than this: hurt
    float min_explode_distance = 6.0f;   ///< closer than this: killed

    /// Sets the barrel off ("explode_barrel").
    void explode_barrel();

private:
    engine::Routine blast();
    bool exploding_ = false;
};

}  // namespace game
