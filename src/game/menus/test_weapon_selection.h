// A diagnostic for trying the weapon shop in a scene of its own: it logs what
// game_data carries and offers three plain buttons (show the shop, reload the
// scenes).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class test_weapon_selection : public engine::Component {
  public:
    engine::ObjectRef weapon_sel_menu;
    std::string prev_scene_name;  ///< loaded by "load_prev scene" (scene data: "weapon_selection")
    std::string next_scene_name;  ///< loaded by "next scene" (scene data: its own scene)

    void start() override;

    void select_weapon_selection();
    void load_prev_scene();
    void next_scene();
};

}  // namespace game
