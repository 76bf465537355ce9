// An armoured car: it drives on the navigation mesh from its spawn point to the
// stopping point of the same number ("humvee_end_pos"), stops a random 5 to 14
// units short of it and starts its weapon. 100 points of health; each
// destruction raises GameManager.humvee_destroyed and leaves its wreck.
#pragma once

#include <glm/glm.hpp>

#include "game/level/class_of_trans.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"
#include "platform/nav/nav_mesh_agent.h"

namespace game {

class humvee_controller : public engine::Component {
  public:
    /// Spawn points ("humvee_spawn_pos").
    engine::Ref<class_of_trans> start_pos_script;
    /// Stopping points ("humvee_end_pos"), paired with the spawn points by index.
    engine::Ref<class_of_trans> end_pos_script;
    /// Its own navigation agent.
    engine::Ref<engine::nav::NavMeshAgent> agent;
    /// Counts of the two lists.
    int max_start_pos = 0;
    int max_end_pos = 0;
    /// Driving.
    bool is_moving = false;
    /// The stopping point.
    glm::vec3 target_point{0.0f};
    /// Frame counter (every fifth frame).
    int counter = 0;
    /// Stops this close to the stopping point, units (whole number in [5, 15)).
    float stopping_distance = 5.0f;
    /// Destroyed.
    bool is_destroyed = false;
    /// Health.
    int total_health = 100;
    /// Spawn point number from "set_spawn_id" (-1: at random).
    int my_pos_id = -1;
    /// The weapon object.
    engine::ObjectRef weapon;
    /// Wreck.
    engine::TemplateRef destroyed_car;
    /// Effect spawned when shot up.
    engine::TemplateRef air_strike_explosion;

    void start() override;
    void update() override;

    /// Stores the spawn point number.
    void set_spawn_id(int id) { my_pos_id = id; }
    /// A hit of `amount` points: destroyed when health drops below zero.
    void damage_is(int amount);
    /// Destroyed at once (a projectile collided with it).
    void explode();

  private:
    void destroy_car();
};

}  // namespace game
