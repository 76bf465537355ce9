// Shared helpers of the curve animations; see curve_animation.h.
#include "game/ui/curve_animation.h"

#include "platform/core/engine.h"

namespace game {

bool curve_animation::game_paused() const { return engine().time().time_scale <= 0.1f; }

float curve_animation::frame_time() const { return engine().time().delta_time; }

void curve_animation::show_all(const std::vector<engine::ObjectRef>& objs, bool on) {
    for (const auto& o : objs)
        if (o) o->set_active(on);
}

}  // namespace game
