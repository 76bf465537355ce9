// Approach flight of drones and helicopters; see approach_flight.h.
#include "game/enemies/vehicles/approach_flight.h"

#include "game/enemies/enemy_messages.h"
#include "game/enemies/damage_amount.h"
#include "game/enemies/vehicles/steering.h"
#include "game/level/class_of_trans.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

// Runs a vehicle through two stages, one step per frame: flying to a drawn or assigned first
// point, then turning on the spot until it faces the player, when the weapon is told to fire. The
// spawn number must be stored before this runs, since the point is chosen only here. Hits and
// collisions arrive from outside at any stage and share one destruction path, guarded by
// is_destroyed.
void approach_flight::start() {
    player = engine().find_with_tag("Player");
    engine::GameObject* list = engine().find_with_tag(points_tag());
    class_of_trans* points = list ? list->get_component<class_of_trans>() : nullptr;
    int count = points ? int(points->trasn.size()) : 0;
    // -1 (or any number that names no point) draws one.
    int pick =
        (my_pos_id >= 0 && my_pos_id < count) ? my_pos_id : engine().random().range(0, count);
    // With an empty list the drawn number is never used as an index, and temp_target keeps what it
    // had.
    if (count > 0) temp_target = points->trasn[size_t(pick)];
    if (!temp_target)
        engine::log::warning(game_object().name() + ": no \"" + std::string(points_tag()) +
                             "\" point to fly to; turning to the player where it is");
    total_health = full_health();
    flying = true;
}

void approach_flight::update() {
    if (flying)
        fly();
    else if (need_rotation)
        face_player();
}

void approach_flight::fly() {
    // Set before the target check, so a vehicle with no point, or one whose point has vanished,
    // still goes on to face the player next frame.
    need_rotation = true;
    if (!temp_target) {
        flying = false;
        return;
    }
    engine::Transform& t = transform();
    glm::vec3 goal = temp_target->transform().position();
    glm::quat look = steer::look_rotation(goal - t.position(), t.rotation());
    // The nose covers 3% of the remaining angle per frame while the vehicle moves along its own
    // forward, which bends the path into a curve. With the goal 90 degrees off, the first frame
    // turns 2.7 degrees.
    t.set_rotation(steer::slerp_clamped(t.rotation(), look, kFlyTurn));
    t.set_position(t.position() + t.forward() * (float(speed) * engine().time().delta_time));
    ++counter;
    if (counter >= kFirstArrivalFrame && glm::distance(t.position(), goal) < kArrival)
        flying = false;
}

void approach_flight::face_player() {
    if (!player) return;
    engine::Transform& t = transform();
    glm::vec3 target = player->transform().position();
    glm::vec3 to_player = target - t.position();
    glm::quat look = steer::look_rotation(to_player, t.rotation());
    t.set_rotation(steer::slerp_clamped(t.rotation(), look, kFaceTurn));
    float len = glm::length(to_player);
    // Standing on the player's point there is no direction to face: count it as facing.
    bool facing = !(len > 1e-6f) || glm::dot(to_player / len, t.forward()) > facing_threshold();
    if (!facing) return;
    // Closes the small angle that the threshold still allowed.
    t.look_at(target);
    // Cleared before the weapon check, so the firing message goes out at most once per arrival,
    // and a vehicle without a weapon just stops turning.
    need_rotation = false;
    if (!weapon) return;
    weapon->send(msg::start_firing);
    on_weapon_started();
}

void approach_flight::damage_is(int amount) {
    if (is_destroyed) return;
    total_health = lower_health(total_health, amount);
    // A total of exactly 0 survives; it takes a value below zero to bring the vehicle down.
    if (total_health < 0) destroy_vehicle(true);
}

void approach_flight::explode() {
    if (is_destroyed) return;
    destroy_vehicle(false);
}

void approach_flight::destroy_vehicle(bool shot_down) {
    // Set before anything else so that another hit or collision on this object returns early and
    // cannot count it twice.
    is_destroyed = true;
    count_destroyed();
    if (shot_down) leave_wreck();
    engine().destroy(&game_object());
}

void approach_flight::leave_wreck() {
    if (air_strike_explosion)
        engine().instantiate(air_strike_explosion, transform().position(), glm::quat(1, 0, 0, 0));
}

}  // namespace game
