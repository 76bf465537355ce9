// The locked and unlocked looks of the level list's thirty buttons and of the
// three mission buttons, from "levels_unlocked", each time the list shows.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class level_selection_locking : public engine::Component {
  public:
    int mission_selected = 0;
    int levels_unlocked = 1;
    std::vector<engine::ObjectRef>
        unlocked_levels;  ///< by level number in the mission (entry 0 unused)
    std::vector<engine::ObjectRef> locked_levels;

    void on_enable() override;

    /// How many buttons of mission `mission` are open with `unlocked` levels played to.
    static int open_in_mission(int unlocked, int per_mission, int mission);
};

class mission_sel_locking : public engine::Component {
  public:
    static inline int levels_in_mission = 30;  ///< the count both locking components use

    int levels_unlocked = 1;
    std::vector<engine::ObjectRef> mission_locked;  ///< missions 0 to 2
    std::vector<engine::ObjectRef> mission_unlocked;

    void on_enable() override;
};

}  // namespace game
