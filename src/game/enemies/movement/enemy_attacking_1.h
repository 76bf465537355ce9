// A type-2 soldier's attacking phase: it runs to an attack position, pops up
// from cover to fire 6 to 15 shots at the player (one per shooting state of its
// animator, every fifth bullet straight at the player), ducks, and runs on to
// another attack position. Enabled by the wandering phase at its hand-over.
// A run that stops getting closer for a few seconds (a point the mesh stops
// short of, a crowd in the way) ends at the point when near it, else at
// another point, so no soldier stands for good just short of its point; one
// hit just short of it arrives with the hit over, so it still pops up to fire.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/enemies/soldier_phase.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace engine::anim {
class AnimatorComponent;
}
namespace engine::nav {
class NavMeshAgent;
}

namespace game {

class position_distributor;

class enemy_attacking_1 : public soldier_phase {
  public:
    engine::ObjectRef animtor_obj;  ///< the soldier's model; faces the player when it fires
    engine::Ref<engine::anim::AnimatorComponent> anim_controller;  ///< the soldier's animator (template)
    engine::TemplateRef bullet_prefab;  ///< the enemy bullet
    engine::ObjectRef bullet_fire_pos;  ///< muzzle point
    engine::ObjectRef cam_transform;    ///< the main camera
    int bullet_count = 0;               ///< bullets fired
    engine::Ref<engine::nav::NavMeshAgent> agent;
    engine::Ref<position_distributor> pos_distributor;  ///< on "dest_wand"
    int mover_pos_number = -1;           ///< attack position held
    engine::ObjectRef target_transform;  ///< the attack position run to
    std::vector<std::string> states{"shooting_state", "crouch_state", "hit_state"};
    std::string current_state_name;  ///< the animator state waited for
    bool waiting_end_state = false;
    bool wait_for_anim_start = false;
    int counter = 0;                ///< frames toward the arrival check (every fifth)
    bool is_running = false;        ///< running to an attack position
    int shoot_counter = 0;          ///< shooting states ended at this position
    int max_shooting_allowed = 5;   ///< drawn again at every position, 5 to 14
    engine::ObjectRef player_transform;  ///< the object tagged "Player"
    bool golden_bullet_start = false;    ///< stopped for the golden bullet; resume after it
    float best_distance = 0.0f;  ///< nearest the soldier has come to target_transform on this run
    float stuck_time = 0.0f;     ///< game seconds since it last came nearer

    void awake() override;
    void start() override;
    void update() override;

    /// Asks the distributor for an attack position with the one held.
    void request_for_next_attacking_pos();
    /// The distributor's answer: point and index.
    void next_pos_is(engine::GameObject* next_position, int next_point_index);
    /// Message and console form of the answer: [point object, index].
    void next_pos_is_op(engine::Value point_and_index);
    /// Runs (3.5 to 4.5 units/s) to target_transform.
    void move_to_next_pos();
    /// Arrival: the shooting cycle begins.
    void start_attack();
    /// Ends the wait once the animator has left the awaited state, and acts on it.
    void check_end_state();
    /// A hit that did not kill.
    void play_hit_2();
    /// Clears "being_hit" (0.2 s after a hit while not running).
    void make_hit_false();
    /// The golden-bullet freeze; the agent resumes after the camera ends.
    void stop_movement();
    void start_movement();
    /// Gives the attack position back (on death).
    void release_position();

    // What the soldier's health asks of this phase (the alarm is the wandering phase's).
    void hit_reaction() override { play_hit_2(); }
    void release_held_position() override { release_position(); }
    void golden_stop() override { stop_movement(); }

    /// Seconds without getting closer after which a run counts as stuck.
    static constexpr float kStuckSeconds = 3.0f;
    /// A stuck soldier this close to its point takes it as reached, units.
    static constexpr float kStuckArrival = 1.0f;

  private:
    /// A run that stopped getting closer: the point is taken as reached when
    /// near, otherwise the soldier runs on to another one.
    void check_stuck(float distance);
    void find_parts();
    void wait_for(int state);
    void fire();
    void face_player();
    void set_bool(std::string_view name, bool value);
    void set_float(std::string_view name, float value);
    const std::string& state(int i) const;
};

}  // namespace game
