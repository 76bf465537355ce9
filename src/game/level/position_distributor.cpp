// position_distributor: set-up of the wander flags and the attack copy.
#include "game/level/position_distributor.h"

#include "game/level/dest_positions.h"

namespace game {

void position_distributor::set_up() {
    point_flags::fit(pos_free_lock_wand, wandering_pos.size());
    if (!attack_copied_) {
        if (engine::GameObject* o = engine().find_with_tag("dest_pos"))
            if (auto* dp = o->get_component<dest_positions>()) {
                attacking_positions = dp->dest_pos;
                attack_copied_ = true;
            }
    }
    point_flags::fit(attacking_free_poses, attacking_positions.size());
}

}  // namespace game
