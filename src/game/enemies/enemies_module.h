// Registers the enemy components (health, death, health bars, uniforms and the
// self-contained soldier) with the component registry, so scene files can set
// their fields and messages can reach their operations.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every enemy component type; calling it twice is harmless.
void register_enemies_types(engine::Registry& r);

}  // namespace game
