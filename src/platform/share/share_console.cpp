// The `clipboard` console command; see share_console.h.
#include "platform/share/share_console.h"

#include <SDL.h>

#include <string>

#include "platform/console/console.h"

namespace engine::share {

// Registers one command whose handler runs through its checks in order: it refuses arguments, then
// refuses when SDL video is not started, and only then reads the clipboard and gives the text as
// its result.
void add_share_commands(Console& console) {
    console.add_command("clipboard", "clipboard - print the text on the clipboard (needs a window)",
                        [](Console& c, const std::vector<std::string>& a, std::string_view) {
                            if (!a.empty()) return c.fail("usage: clipboard");
                            // Without SDL's video there is no clipboard to read.
                            if (!SDL_WasInit(SDL_INIT_VIDEO)) return c.fail("clipboard: no window, so no clipboard");
                            char* text = SDL_GetClipboardText();
                            // SDL hands over a copy that the caller must free, so the text goes
                            // into a std::string before SDL_free.
                            const std::string copied = text ? text : "";
                            SDL_free(text);
                            c.result_text(copied);
                            return true;
                        });
}

}  // namespace engine::share
