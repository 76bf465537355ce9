// Registers the in-level interface's components (InGameGUI, the prompts and
// the interface animation helpers) with their fields and operations.
#pragma once

namespace engine {
class Registry;
}

namespace game {

void register_ui_types(engine::Registry& r);

}  // namespace game
