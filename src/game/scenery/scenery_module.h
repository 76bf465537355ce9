// Registers the scene dressing components with their fields and operations.
#pragma once

namespace engine {
class Registry;
}

namespace game {

void register_scenery_types(engine::Registry& r);

}  // namespace game
