// The console's `level N`: enters level N the one way every entry does (the
// first-start stock, the level number, the level scene "1") and runs its
// first frame. The engine's console knows no game; the program adds this.
#pragma once

namespace engine {
class Console;
}

namespace app {

void add_level_command(engine::Console& console);

}  // namespace app
