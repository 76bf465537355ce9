// The one place that lists every engine service and game subsystem the program
// is made of: their component types are registered and their systems installed
// here, at start-up, in this order.
#pragma once

namespace engine {
class Engine;
class Registry;
class Console;
}  // namespace engine

namespace app {

struct Options;

void register_all_types(engine::Registry& registry);
void install_services(engine::Engine& engine, const Options& options);
/// Hands the run's input state to the game code that reads touches and keys.
void connect_input(const engine::Engine& engine);
/// Console commands that the services and the game add (press, aim, fire, ...).
void add_console_commands(engine::Console& console);

}  // namespace app
