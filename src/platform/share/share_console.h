// The `clipboard` console command: prints the text on the clipboard, so a
// script in a window can check what SHARE copied.
#pragma once

namespace engine {
class Console;
}

namespace engine::share {

void add_share_commands(Console& console);

}  // namespace engine::share
