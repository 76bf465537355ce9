// Decides whether a confirmed hit on a soldier becomes the slow-motion golden
// bullet: only when that soldier is the last one standing. Also carries the
// straight projectile's damage and the golden-bullet sound switch.
#pragma once

#include <string>

#include "game/core/singleton.h"

namespace game {

class bullet_manager : public Singleton<bullet_manager> {
public:
    float bullet_damage_capacity = 100.0f;      ///< damage of the straight projectile
    bool is_sound_on = true;                    ///< golden-bullet sounds play
    std::string enemy_tag = "enemy_soldier";    ///< tag of a living soldier

    /// The one bullet_manager, adopted or created.
    static bullet_manager* Instance() { return mInstance(); }
    static void set_Instance(bullet_manager* value) { set_mInstance(value); }

    /// True exactly when one scene object carries `enemy_tag`.
    bool should_golden_bullet();
    /// Changes the soldier tag; the empty string is ignored.
    void set_enemy_tag(const std::string& tag_string);
    void set_bullet_damage_capacity(float new_capacity);
};

}  // namespace game
