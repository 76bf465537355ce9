// The share service; see share_plugin.h.
#include "platform/share/share_plugin.h"

#include <SDL.h>

#include "platform/log/log.h"

namespace engine::share {

namespace {
// Holds the one pointer through which callers reach the share service, null until install_plugin
// sets it; a plugin must outlive its installation.
SharePlugin* installed = nullptr;
}

bool ClipboardSharePlugin::share(const std::string&, const std::string&, const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    log::warning(std::string("could not copy the share text to the clipboard: ") + SDL_GetError());
    return false;
}

SharePlugin* plugin() { return installed; }

SharePlugin* install_plugin(SharePlugin* p) {
    // Handing back the old pointer lets a caller restore it later.
    SharePlugin* previous = installed;
    installed = p;
    return previous;
}

}  // namespace engine::share
