// The game controller of a run. In a window the window's pads feed the input
// system's pad state; headless, the console's `pad` commands queue pad input
// that plays out over the next frames, as a player's hands would.
#pragma once

namespace engine {
class Console;
class Engine;
namespace window {
class Window;
}
}  // namespace engine

namespace app {

/// Lets the window's pads feed the run's pad state and logs which pads are
/// plugged in ("gamepad: Xbox 360 Controller" or "gamepad: none connected").
void connect_window_gamepad(engine::Engine& engine, engine::window::Window& window);

/// `pad` (the pad's state), `pad connect [xbox|playstation|nintendo] [NAME]`
/// (a pad plugged in, with the letters its prompts show), `pad disconnect`,
/// `pad button NAME [down|up]` (no state: pressed for one frame, then let go)
/// and `pad axis NAME VALUE` (sticks -1 to 1, y down; triggers 0 to 1; the
/// axis stays there until moved again).
void add_pad_commands(engine::Console& console);

}  // namespace app
