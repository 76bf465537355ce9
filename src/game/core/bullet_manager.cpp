// bullet_manager: the last-soldier test behind the golden bullet.
#include "game/core/bullet_manager.h"

namespace game {

bool bullet_manager::should_golden_bullet() { return engine().count_with_tag(enemy_tag) == 1; }

void bullet_manager::set_enemy_tag(const std::string& tag_string) {
    if (!tag_string.empty()) enemy_tag = tag_string;
}

void bullet_manager::set_bullet_damage_capacity(float new_capacity) { bullet_damage_capacity = new_capacity; }

}  // namespace game
