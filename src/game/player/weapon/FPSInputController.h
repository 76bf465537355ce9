// The entry points of the fire and scope buttons on the player: they pass the
// press to the weapon holder on the same object. Every input (on-screen and
// held buttons, mouse and keyboard, the console) comes through here, so a
// press is refused here unless the level is being played (fire_permit.h).
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class GunHanddle;

class FPSInputController : public engine::Component {
public:
    engine::Ref<GunHanddle> holder;  ///< the weapon holder on this object

    void awake() override;
    /// The fire button: one fire request (refused unless the level is being played).
    void shoot_pressed();
    /// The scope button: toggles the scope (refused unless the level is being played).
    void zoom_pressed();
};

}  // namespace game
