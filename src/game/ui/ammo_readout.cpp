// The ammunition label; see ammo_readout.h.
#include "game/ui/ammo_readout.h"

#include <algorithm>

#include "game/player/weapon/Gun.h"
#include "game/player/weapon/GunHanddle.h"
#include "game/ui/widget_of.h"
#include "platform/core/engine.h"

namespace game {

std::string ammo_readout::text_for(const Gun& gun) {
    if (gun.is_rocket_launcher)
        return std::to_string(gun.AmmoIn) + " / " + std::to_string(std::max(gun.rocket_count - gun.AmmoIn, 0));
    // The automatic gun fires from its clip; the bolt rifle from the rounds it has chambered.
    const int ready = gun.SemiAuto ? gun.Clip : gun.AmmoIn;
    return std::to_string(ready) + " / " + (gun.InfinityAmmo ? std::string("INF") : std::to_string(gun.AmmoPack));
}

void ammo_readout::update() {
    auto* label = widget_of<engine::ui::Text>(&game_object());
    engine::GameObject* player = engine().find_with_tag("Player");
    auto* holder = player ? player->get_component<GunHanddle>() : nullptr;
    const Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
    if (label && gun) label->text = text_for(*gun);
}

}  // namespace game
