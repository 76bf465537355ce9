// Start-up and the main loop of the longshot program: opens the settings store,
// builds the engine with every service, loads the first scene and runs
// headless, windowed, or a console script.
#pragma once

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

/// Loads the first scene: --level N (or --autoplay, level 1 unless named)
/// enters that level through game::start_level; else --scene; else the
/// start-up scene. False, with an error line, when none loads.
bool load_first_scene(engine::Engine& engine, const Options& options);

/// Runs the program; returns the process exit status.
int run(const Options& options);

}  // namespace app
