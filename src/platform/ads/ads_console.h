// The `ads` console command: drives the simulated networks for tests.
#pragma once

namespace engine {
class Console;
}

namespace engine::ads {

void add_ads_commands(Console& console);

}  // namespace engine::ads
