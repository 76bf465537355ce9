// Start-up entry point of the player's weapons: registers the weapon, holder,
// buttons, look control, projectiles, blasts and golden-bullet components with
// their fields and operations.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every weapon component type and the shared statics (harmless twice).
void register_weapon_types(engine::Registry& r);

}  // namespace game
