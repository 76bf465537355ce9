// Registers the menu components (for now the loading screen and the plain
// level list's buttons).
#pragma once

namespace engine {
class Registry;
}

namespace game {

void register_menus_types(engine::Registry& r);

}  // namespace game
