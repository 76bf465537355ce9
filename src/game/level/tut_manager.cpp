// tut_manager: pointers to the soldiers at the start of the first levels.
#include "game/level/tut_manager.h"

#include "game/level/GameManager.h"
#include "game/level/level_messages.h"
#include "platform/core/engine.h"

namespace game {

// Creates one hint per tagged soldier at the camera's position, then messages each hint the
// soldier it belongs to. Above level 3 only the camera lookup takes place.
void tut_manager::custom_start() {
    engine::Engine& eng = engine();
    main_camera_obj = eng.main_camera();
    if (!main_camera_obj) main_camera_obj = eng.find_with_tag("MainCamera");
    if (GameManager::level_no > 3) return;
    // With no camera the hints start at the world origin.
    glm::vec3 from = main_camera_obj ? main_camera_obj->transform().position() : glm::vec3(0.0f);
    for (engine::GameObject* soldier : eng.find_all_with_tag("enemy_soldier"))
        if (engine::GameObject* hint = eng.instantiate(enemy_hint_obj, from, glm::quat(1, 0, 0, 0)))
            hint->send(msg::get_enemy_obj, soldier);
}

void tut_manager::stop_help() {
    should_show_help = false;
    game_object().set_active(false);
}

}  // namespace game
