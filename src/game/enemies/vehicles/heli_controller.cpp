// Helicopter approach; see heli_controller.h.
#include "game/enemies/vehicles/heli_controller.h"

#include "game/level/GameManager.h"
#include "platform/core/engine.h"

namespace game {

// During the approach start_moving is false and the clip is left alone; on_weapon_started raises
// it.
void heli_controller::update() {
    approach_flight::update();
    if (!start_moving) return;
    if (heli_moving_anim) heli_moving_anim->cross_fade(kRotorClip, 0.01f);
}

void heli_controller::count_destroyed() {
    ++GameManager::heli_destroyed;
}

// Adds the falling wreck to whatever the base class leaves, at the helicopter's current position
// and rotation.
void heli_controller::leave_wreck() {
    approach_flight::leave_wreck();
    if (Destroyed_Heli_Prefab)
        engine().instantiate(Destroyed_Heli_Prefab, transform().position(), transform().rotation());
}

}  // namespace game
