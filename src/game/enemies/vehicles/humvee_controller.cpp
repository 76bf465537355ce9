// Armoured car; see humvee_controller.h.
#include "game/enemies/vehicles/humvee_controller.h"

#include "game/enemies/enemy_messages.h"
#include "game/enemies/damage_amount.h"
#include "game/enemies/vehicles/steering.h"
#include "game/level/GameManager.h"
#include "game/level/class_of_trans.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

namespace {
// The point list on the object tagged `tag`; nullptr when either is missing.
class_of_trans* point_list(engine::Engine& eng, std::string_view tag) {
    engine::GameObject* o = eng.find_with_tag(tag);
    return o ? o->get_component<class_of_trans>() : nullptr;
}
}  // namespace

// Looks up both point lists and picks the stopping point. With four points, my_pos_id 2 is used as
// it is, while -1 or 4 draws from 0 to 3.
void humvee_controller::start() {
    is_destroyed = false;
    start_pos_script = point_list(engine(), "humvee_spawn_pos");
    end_pos_script = point_list(engine(), "humvee_end_pos");
    max_start_pos = start_pos_script ? int(start_pos_script->trasn.size()) : 0;
    max_end_pos = end_pos_script ? int(end_pos_script->trasn.size()) : 0;
    agent = game_object().get_component<engine::nav::NavMeshAgent>();

    // -1 (or any number that names no stopping point) draws one.
    int end = (my_pos_id >= 0 && my_pos_id < max_end_pos) ? my_pos_id
                                                          : engine().random().range(0, max_end_pos);
    // Without stopping points the car stops where it stands.
    target_point = max_end_pos > 0
                       ? steer::point_position(end_pos_script->trasn, end, transform().position())
                       : transform().position();
    if (max_end_pos == 0)
        engine::log::warning(game_object().name() +
                             ": no \"humvee_end_pos\" point; stopping where it is");
    float drive_speed = engine().random().range(7.0f, 9.0f);
    // Without an agent nothing here moves the car, but update still tests its distance to the
    // target.
    if (agent) {
        agent->set_destination(target_point);
        agent->set_speed(drive_speed);
    }
    // When there is no stopping point the target is the car's own position, so the first distance
    // check succeeds and the weapon starts at once.
    is_moving = true;
    // The integer draw excludes 15, giving 5 to 14.
    stopping_distance = float(engine().random().range(5, 15));
}

void humvee_controller::update() {
    if (!is_moving) return;
    // At 9 units a second and 60 frames a second the car covers 0.75 units between two checks,
    // little beside the stopping distance.
    if (++counter < 5) return;
    counter = 0;
    if (glm::distance(transform().position(), target_point) >= stopping_distance) return;
    if (agent) agent->stop();
    // Clearing the flag ends the checks, so the weapon gets start_firing just once.
    is_moving = false;
    if (weapon) weapon->send(msg::start_firing);
}

void humvee_controller::damage_is(int amount) {
    // Further hits on a destroyed car must not count it or spawn its wreck a second time.
    if (is_destroyed) return;
    total_health = lower_health(total_health, amount);
    // A result of exactly zero leaves the car alive; only a negative one destroys it.
    if (total_health < 0) {
        destroy_car();
        if (air_strike_explosion)
            engine().instantiate(air_strike_explosion, transform().position(),
                                 glm::quat(1, 0, 0, 0));
    }
}

// Skips the health count and leaves the wreck without air_strike_explosion, which belongs to
// damage_is.
void humvee_controller::explode() {
    if (is_destroyed) return;
    destroy_car();
}

// Shared end of damage_is and explode. Both test is_destroyed before calling, and it is set first
// here, so one car raises the counter once.
void humvee_controller::destroy_car() {
    is_destroyed = true;
    ++GameManager::humvee_destroyed;
    if (destroyed_car)
        engine().instantiate(destroyed_car, transform().position(),
                             engine::euler_to_quat(transform().local_euler_angles()));
    engine().destroy(&game_object());
}

}  // namespace game
