// Tint fade; see fade_in_out.h.
#include "game/player/weapon/fade_in_out.h"

#include <algorithm>

#include "game/player/weapon/weapon_seams.h"
#include "platform/object/engine.h"

namespace game {

void fade_in_out::fade_out() {
    is_fade_out = true;
    // The renderer's own colour is kept, or white if it reports no tint, and only the alpha is
    // restarted from 0.
    end_color = weapon_seams::renderer_tint(render_to_fade.get()).value_or(glm::vec4(1.0f));
    end_color.a = 0.0f;
}

void fade_in_out::update() {
    if (!is_fade_out) return;
    end_color.a = std::min(1.0f, end_color.a + 0.7f * engine().time().delta_time);
    weapon_seams::set_renderer_tint(render_to_fade.get(), end_color);
    // At 0.7 per second the alpha reaches 0.5 after about 0.71 s, and the tint then stays at that
    // strength.
    if (end_color.a >= 0.5f) is_fade_out = false;
}

}  // namespace game
