// Button entry points; see FPSInputController.h.
#include "game/player/weapon/FPSInputController.h"

#include "game/player/weapon/GunHanddle.h"
#include "game/player/weapon/fire_permit.h"

namespace game {

// Finds the weapon holder on the player's own object at wake-up, and lets a button press reach it
// only after weapon_may_act agrees.
void FPSInputController::awake() { holder = game_object().get_component<GunHanddle>(); }

void FPSInputController::shoot_pressed() {
    if (!weapon_may_act()) return;
    // Looked up again if awake found none; without a holder the press does nothing.
    if (!holder) holder = game_object().get_component<GunHanddle>();
    if (GunHanddle* h = holder.get()) h->Shoot();
}

void FPSInputController::zoom_pressed() {
    if (!weapon_may_act()) return;
    if (!holder) holder = game_object().get_component<GunHanddle>();
    if (GunHanddle* h = holder.get()) h->Zoom();
}

}  // namespace game
