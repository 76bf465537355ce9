// The demo player's entry points: its component types for scene files and the
// console, and the finger service it plays its drags through.
#pragma once

namespace engine {
class Engine;
class Registry;
namespace input {
class InputState;
}
}  // namespace engine

namespace game {

class demo_finger;

/// Registers "demo_player" with its fields.
void register_demo_types(engine::Registry& registry);

/// Adds the demo player's finger to the frame; it plays into `input`, which
/// must start its frames before it (add this after the program's input).
demo_finger& install_demo(engine::Engine& engine, engine::input::InputState& input);

}  // namespace game
