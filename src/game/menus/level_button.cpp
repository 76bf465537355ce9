// The plain level list's button; see level_button.h.
#include "game/menus/level_button.h"

#include "game/core/level_entry.h"
#include "game/menus/menu_messages.h"
#include "platform/core/engine.h"

namespace game {

// Restores normal time, then prepares the level and hands the scene name to the loading object, or
// starts the level directly when no such object is set.
void level_button::pressed() {
    engine().time().time_scale = 1.0f;
    if (engine::GameObject* l = loading_obj.get()) {
        prepare_level(engine(), level);
        l->set_active(true);
        l->send(msg::start_loading, std::string(level_scene));
    } else {
        start_level(engine(), level);
    }
}

}  // namespace game
