// The weapon holder on the player: carries every weapon (index = weapon
// number), keeps exactly one active and passes the buttons' requests to it.
// The weapon-switch button toggles between the weapon chosen in the shop and
// weapon 0.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/value.h"

namespace game {

class Gun;

class GunHanddle : public engine::Component {
public:
    engine::ObjectRef FPScamera;             ///< the view camera
    std::vector<engine::Ref<Gun>> Guns;      ///< index = weapon number; empty: every Gun below
    int GunIndex = 0;                        ///< the active weapon's index
    engine::Ref<Gun> CurrentGun;             ///< the active weapon
    int temp = 0;                            ///< the selected weapon number read at start

    void start() override;

    /// Activates weapon `index` (only while the view camera is enabled); an index
    /// out of range leaves every weapon inactive.
    void SwitchGun(int index);
    /// Toggles between the selected weapon and weapon 0 ("SwitchGun" message).
    void SwitchGun();
    /// The "SwitchGun" operation: with an int argument switches to it, without toggles.
    void switch_gun_op(engine::Value index);
    void Shoot();
    void Zoom();
    void Reload();
    void ZoomAdjust(int delta);
    /// Passes a sway scale to the active weapon's view controller.
    void HoldBreath(int noiseMult);
    /// Lowers the scope and hides the active weapon ("hide_gun" message).
    void hide_gun();
    /// Hands "update_rocket" to the launchers it carries, active or not.
    void update_rocket();
};

}  // namespace game
