// Start-up and the main loop of the longshot program: opens the settings store,
// builds the engine with every service, loads the first scene and runs
// headless, windowed, or a console script.
#pragma once

#include "app/options.h"

namespace app {

/// Runs the program; returns the process exit status.
int run(const Options& options);

}  // namespace app
