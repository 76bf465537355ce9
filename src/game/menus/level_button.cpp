// The plain level list's button; see level_button.h.
#include "game/menus/level_button.h"

#include "game/level/GameManager.h"
#include "platform/object/engine.h"

namespace game {

void level_button::pressed() {
    GameManager::level_no = level;
    engine().time().time_scale = 1.0f;
    if (engine::GameObject* l = loading_obj.get()) {
        l->set_active(true);
        l->send_message("start_loading", engine::Value("1"));
    } else {
        engine().load_scene("1");
    }
}

}  // namespace game
