// The link opener; see url_opener.h.
#include "platform/app/url_opener.h"

#include <SDL.h>

#include "platform/app/links_check.h"
#include "platform/log/log.h"

namespace engine::app {

namespace {
// Checks a link before handing it on: open_url passes an accepted one to the installed opener, or
// to default_opener while none is set, and returns that opener's result.
RecordingUrlOpener default_opener;
UrlOpener* installed = nullptr;
}  // namespace

bool SdlUrlOpener::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::warning(std::string("could not open ") + url + ": " + SDL_GetError());
    return false;
}

// The result is null when the default was in use, so installing it again restores the earlier
// state.
UrlOpener* install_url_opener(UrlOpener* opener) {
    UrlOpener* previous = installed;
    installed = opener;
    return previous;
}

bool open_url(const std::string& url) {
    if (url.empty()) return false;
    std::string why;
    if (!is_safe_link(url, &why)) {
        log::warning("refused to open a link (" + why + ")");
        return false;
    }
    log::info("open url " + url);
    return (installed ? *installed : default_opener).open(url);
}

}  // namespace engine::app
