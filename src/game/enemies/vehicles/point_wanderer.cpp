// Wandering between container points; see point_wanderer.h.
#include "game/enemies/vehicles/point_wanderer.h"

#include "game/enemies/vehicles/steering.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

void point_wanderer::start() {
    player = engine().find_with_tag("Player");
    if (engine::GameObject* container = engine().find_with_tag(container_tag()))
        way_points = steer::container_points(*container);
    else
        engine::log::warning(missing_container_line());
    start_routine(point_routine());
}

// Only one of these runs at a time: start launches the first, and update launches the next only
// after clearing is_moving, which is set again here at the end.
engine::Routine point_wanderer::point_routine() {
    co_await engine::wait_seconds(kPause);
    int count = int(way_points.size());
    if (count == 0) co_return;  // nowhere to go: hover where it is
    current_pt = steer::draw_point(count, current_pt);
    current_target = steer::point_position(way_points, current_pt, transform().position());
    is_moving = true;
}

void point_wanderer::update() {
    if (!is_moving) return;
    engine::Transform& t = transform();
    float dt = engine().time().delta_time;
    if (player) {
        glm::quat look =
            steer::look_rotation(player->transform().position() - t.position(), t.rotation());
        // Turns by a share of what remains, so the turn slows as it closes: at 0.02 s a frame the
        // share is 0.018.
        t.set_rotation(steer::slerp_clamped(t.rotation(), look, dt * damping));
    }
    t.set_position(steer::move_towards(t.position(), current_target, speed * dt));
    bool reached;
    // Four frames out of five need the exact point; the fifth accepts anything within
    // kLooseArrival, so a flight often ends a little short.
    if (++frame_counter >= 5) {
        frame_counter = 0;
        reached = glm::distance(t.position(), current_target) < kLooseArrival;
    } else {
        reached = steer::same_point(t.position(), current_target);
    }
    if (!reached) return;
    // Must be cleared before the pause, or update would start another routine on the next frame.
    is_moving = false;
    start_routine(point_routine());
}

}  // namespace game
