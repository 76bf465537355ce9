// One weapon's view in the weapon shop: its locked look (price, buy) or its
// unlocked look (upgrades, next, play), by "weapons_unlocked_N". The weapon's
// model on its stand, which lives in the 3-D scene and not under the view,
// shows and hides with it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class guns : public engine::Component {
  public:
    int this_weapon_no = 1;
    engine::ObjectRef locked_obj;
    engine::ObjectRef unlocked_obj;
    engine::ObjectRef model;  ///< the weapon turning on its stand (optional)
    std::string weapon_string;

    void awake() override;
    void on_enable() override;
    void on_disable() override;

    void activate_lock_unlock();
};

}  // namespace game
