// Registers the soldier movement components (type-1 patrol and cover fighting,
// type-2 wandering and attacking) so scene files can set their fields and the
// enemy health code, scheduled calls and messages can reach their operations.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers enemy_movement1, enemy_movement2, enemy_attacking_1 and the type-1
/// shots (firing_stand_shots); harmless twice.
void register_enemies_movement_types(engine::Registry& r);

}  // namespace game
