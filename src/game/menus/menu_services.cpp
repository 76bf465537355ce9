// The installed display; see menu_services.h.
#include "game/menus/menu_services.h"

namespace game {

namespace {
// Hands out the display installed last, or a do-nothing one, so callers need no null check. An
// installed display must be taken out before it is destroyed.
DesktopDisplay null_display;
DesktopDisplay* installed = nullptr;
}  // namespace

DesktopDisplay& desktop_display() {
    return installed ? *installed : null_display;
}

DesktopDisplay* install_desktop_display(DesktopDisplay* display) {
    DesktopDisplay* previous = installed;
    installed = display;
    return previous;
}

}  // namespace game
