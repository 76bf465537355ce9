// Registers enemy fire, the vehicles, the birds and the close-attack effect
// with the component registry, so scene files can set their fields and
// messages can reach their operations.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every component of enemy fire, vehicles and birds; calling it twice is harmless.
void register_enemies_vehicles_types(engine::Registry& r);

}  // namespace game
