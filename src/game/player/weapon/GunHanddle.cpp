// The weapon holder; see GunHanddle.h.
#include "game/player/weapon/GunHanddle.h"

#include "game/core/game_data.h"
#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/Gun.h"
#include "game/player/weapon/view_camera.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"

namespace game {

// Keeps a list of guns with one of them current, and passes fire, scope, reload and breath
// requests to that one. At start each gun gets its camera and unzoomed field of view before the
// first SwitchGun, because Gun::SetActive writes fovTemp back to the camera.
void GunHanddle::start() {
    if (Guns.empty())
        for (Gun* g : game_object().get_components_in_children<Gun>(true)) Guns.emplace_back(g);
    for (auto& g : Guns) {
        if (!g) continue;
        if (FPScamera) g->NormalCamera = FPScamera;
        g->fovTemp = view_camera::fov(g->NormalCamera.get());
    }
    temp = game_data::Instance() ? game_data::Instance()->ist_weapon_no() : 1;
    SwitchGun(temp);
}

void GunHanddle::SwitchGun(int index) {
    if (!view_camera::enabled(FPScamera.get())) return;
    for (auto& g : Guns)
        if (g) g->SetActive(false);
    // The guns are already off here, so an index out of range leaves none active and CurrentGun
    // unchanged.
    if (Guns.empty() || index < 0 || index >= int(Guns.size())) return;
    GunIndex = index;
    CurrentGun = Guns[size_t(index)];
    if (Gun* g = CurrentGun.get()) g->SetActive(true);
    if (engine::GameObject* gui = engine().find_with_tag("ingamegui")) gui->send(msg::set_weapon_number, index);
}

void GunHanddle::SwitchGun() {
    // With gun 2 in hand and temp at 2 this goes to gun 0; the next call compares 2 with 0 and
    // returns to the game_data weapon.
    if (temp == GunIndex) {
        SwitchGun(0);
    } else {
        temp = game_data::Instance() ? game_data::Instance()->ist_weapon_no() : 1;
        SwitchGun(temp);
    }
}

void GunHanddle::switch_gun_op(engine::Value index) {
    if (index.is_number())
        SwitchGun(index.as_int());
    else
        SwitchGun();
}

void GunHanddle::Shoot() {
    if (Gun* g = CurrentGun.get()) g->Shoot();
}

void GunHanddle::Zoom() {
    if (Gun* g = CurrentGun.get()) g->Zoom();
}

void GunHanddle::Reload() {
    if (Gun* g = CurrentGun.get()) g->Reload();
}

void GunHanddle::ZoomAdjust(int delta) {
    if (Gun* g = CurrentGun.get()) g->ZoomDelta(delta);
}

void GunHanddle::HoldBreath(int noiseMult) {
    if (Gun* g = CurrentGun.get())
        if (FPSController* m = g->FPSmotor.get()) m->Holdbreath(float(noiseMult));
}

void GunHanddle::hide_gun() {
    // The flag is shared, so it drops even without a current gun.
    Gun::Zooming = false;
    if (Gun* g = CurrentGun.get()) {
        g->lower_scope();
        g->game_object().set_active(false);
    }
}

void GunHanddle::update_rocket() {
    // Asks each gun, since the launcher need not be the current one; the others return at once.
    for (auto& g : Guns)
        if (Gun* gun = g.get()) gun->update_rocket();
}

}  // namespace game
