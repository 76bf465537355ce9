// A type-2 soldier's wandering phase: it strolls slowly between wander
// positions and plays one of three idles at each. A hit or the alarm plays a
// reaction, after which this phase switches itself off and hands the soldier
// to its attacking phase (enemy_attacking_1). It follows the animation by the
// name of the animator's current state.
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

class enemy_movement2 : public soldier_phase {
  public:
    engine::Ref<engine::anim::AnimatorComponent> anim_controller;  ///< the soldier's animator (template)
    engine::Ref<engine::nav::NavMeshAgent> agent;
    engine::Ref<position_distributor> normal_pos_distributor;  ///< on "dest_wand"
    int mover_pos_number = -1;          ///< wander position held
    engine::ObjectRef target_transform;  ///< the wander position walked to
    bool is_normal_moving = false;       ///< walking to a wander position
    std::vector<std::string> states{"idle_state", "hit_state", "first_reaction_state", "hit_state_2"};
    std::string current_state_name;  ///< the animator state waited for
    bool waiting_end_state = false;
    bool wait_for_anim_start = false;
    bool is_chukanna = false;  ///< the alarm reaction was started (once)
    bool is_hitted = false;    ///< hit once; for good
    int counter = 0;           ///< frames toward the arrival check (every fifth)
    bool golden_bullet_start = false;  ///< stopped for the golden bullet; resume after it

    void awake() override;
    void start() override;
    void update() override;

    /// Asks the distributor for a wander position with the one held.
    void request_for_next_pos();
    /// The distributor's answer; a taken point is asked for again with none held.
    void next_pos_is(engine::GameObject* next_position, int next_point_index);
    /// Message and console form of the answer: [point object, index].
    void next_pos_is_op(engine::Value point_and_index);
    /// Walks slowly (1.1 to 1.9 units/s) to target_transform.
    void move_to_next_pos();
    /// Arrival: one of the three idles.
    void play_idle_anim();
    /// Ends the wait once the animator has left the awaited state, and acts on it.
    void check_end_state();
    /// A hit that did not kill.
    void hit_play_2();
    /// The alarm.
    void start_action();
    /// The golden-bullet freeze; the agent resumes after the camera ends.
    void stop_movement();
    void start_movement();
    /// Gives the wander position back (on death).
    void release_position();

    // What the soldier's health asks of this phase.
    void hit_reaction() override { hit_play_2(); }
    void release_held_position() override { release_position(); }
    bool alarm() override {
        start_action();
        return false;
    }
    void golden_stop() override { stop_movement(); }

  private:
    void find_parts();
    void wait_for(int state);
    void react();
    void hand_over();
    float mover_speed() const;
    void set_float(std::string_view name, float value);
    void set_bool(std::string_view name, bool value);
    const std::string& state(int i) const;
};

}  // namespace game
