// The clip display: one marker per chambered cartridge (entry 0 unused) and a
// short "fired" flash whenever fewer are left than the clip holds.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class clip_size_manager : public engine::Component {
public:
    std::vector<engine::ObjectRef> bullets;  ///< cartridge markers; entry 0 is not used
    engine::ObjectRef fired_bullet_anim;     ///< shown when a cartridge was used
    int last_time_bullets = 0;               ///< the full clip

    void start() override;
    /// Shows markers 1..numbers and hides the rest ("set_bullet_active").
    void set_bullet_active(int numbers);
};

}  // namespace game
