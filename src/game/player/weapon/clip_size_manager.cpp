// Clip display; see clip_size_manager.h.
#include "game/player/weapon/clip_size_manager.h"

#include "game/core/game_data.h"

namespace game {

void clip_size_manager::start() {
    const int clip = game_data::Instance() ? game_data::Instance()->ist_clip_size : 1;
    // Called while last_time_bullets still has its default of 0, so the opening display does not
    // count as a used cartridge and shows no flash.
    set_bullet_active(clip);
    last_time_bullets = clip;
}

void clip_size_manager::set_bullet_active(int numbers) {
    if (numbers < last_time_bullets)
        if (engine::GameObject* f = fired_bullet_anim.get()) f->set_active(true);
    // With five entries and numbers = 2, markers 1 and 2 are shown and 3 and 4 are hidden.
    for (size_t i = 1; i < bullets.size(); ++i)
        if (engine::GameObject* b = bullets[i].get()) b->set_active(int(i) <= numbers);
}

}  // namespace game
