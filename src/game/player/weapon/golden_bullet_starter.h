// Launches the golden bullet: leaves the weapon barrel and the muzzle flash
// behind where the bullet starts, flashes the muzzle and sets the bullet off.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class golden_bullet_starter : public engine::Component {
public:
    engine::ObjectRef barrel_obj;  ///< the weapon barrel shown with the bullet
    engine::ObjectRef muzzle;      ///< the muzzle flash
    bool reached = false;          ///< launched

    void on_enable() override;
    void start() override;
};

}  // namespace game
