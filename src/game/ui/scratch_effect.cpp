// The scratch mark; see scratch_effect.h.
#include "game/ui/scratch_effect.h"

#include <algorithm>

#include "game/ui/widget_of.h"
#include "platform/core/engine.h"

namespace game {

// Draws a random final scale once, then works in two phases: the inner image fills over
// time_of_scrath, and when it has passed 0.99 the mark stretches until its x scale reaches the
// target. Each phase has its own running fraction, advanced by frame time over duration.
void scratch_effect::start() {
    if (!my_image) my_image = &game_object();
    auto& rnd = engine().random();
    float x = rnd.range(2.5f, 3.0f);
    float y = rnd.range(1.0f, 1.3f);
    final_scale = glm::vec3(x, y, 1.0f);
    transform().set_local_scale(initial_scale);
    if (auto* inner = widget_of<engine::ui::Image>(child_image)) inner->fill_amount = 0.0f;
}

void scratch_effect::update() {
    if (transform().local_scale().x >= final_scale.x) return;
    float dt = engine().time().delta_time;
    // Without an inner image there is nothing to fill: stretch at once.
    auto* inner = widget_of<engine::ui::Image>(child_image);
    float filled = inner ? inner->fill_amount : 1.0f;
    if (filled <= 0.99f) {
        scrath_lerper += dt / time_of_scrath;
        // The inner image cannot be null here: without one, filled is 1.0 and the other branch
        // runs.
        inner->fill_amount = std::clamp(scrath_lerper, 0.0f, 1.0f);
    } else {
        scaling_lerper += dt / time_of_scaling;
        transform().set_local_scale(initial_scale + (final_scale - initial_scale) * scaling_lerper);
    }
}

}  // namespace game
