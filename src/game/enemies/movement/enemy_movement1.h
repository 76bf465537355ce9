// A type-1 soldier's legs: it patrols between wander positions, stopping at each
// to look around (alternating two looks), until the first alarm. Then it runs to
// a firing position and fights there: behind a blocker it crouches between
// firing stands; at a pillar it first runs to the point beside it (only at the
// first pillar of its life). After fifteen stands it runs, faster, elsewhere.
// It steers its navigation agent and drives its animator by bool parameters,
// following the animation by the tag of the animator's current state.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>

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

class enemy_damage;
class position_distributor;
class dest_positions;
class target_properties;

class enemy_movement1 : public soldier_phase {
  public:
    engine::Ref<engine::anim::AnimatorComponent> anim;  ///< first animator among the children
    engine::ObjectRef player_look_pos;                  ///< the object tagged "Player"
    engine::Ref<position_distributor> pos_dest;         ///< wander allocator ("dest_wand")
    engine::Ref<dest_positions> dest_positions_script;  ///< firing allocator ("dest_pos")
    engine::Ref<enemy_damage> en_dam;                   ///< the soldier's health
    glm::vec3 target_point_wand{0.0f};                  ///< end of the current walk, world units
    glm::vec3 target_point_firing{0.0f};                ///< end of the current run, world units
    engine::Ref<engine::nav::NavMeshAgent> navmesh;     ///< the soldier's agent
    int recieve_pos_wand = -1;    ///< wander position held
    int recieve_pos_firing = -1;  ///< firing position held
    bool stop_next_pos = false;   ///< alarmed: no more walks to wander positions
    int counter = 0;              ///< frames toward the patrol check (every fifth)
    int counter_firing_mode = 0;  ///< frames toward the firing-position check
    int counter_pillar = 0;       ///< frames toward the pillar check
    bool seeing_around = false;   ///< a look-around is playing
    bool is_soldier_dead = false;
    bool is_firing_mode_already_on = true;  ///< cleared by the first alarm
    bool crouching = false;       ///< in a firing stand at the current position
    int fifteen_times = 0;        ///< firing stands done at the current position
    bool firing_mode_activated = false;  ///< alarmed
    int altering_look_here_there = 0;    ///< next look: 0 "look_here_there", 1 "idle_look"
    engine::ObjectRef target_transform;             ///< the wander position walked to
    engine::ObjectRef target_transform_for_firing;  ///< the firing position run to
    bool pillar_bool = false;                       ///< in the pillar sequence
    engine::Ref<target_properties> target_pro_script;  ///< the pillar's properties
    int fifteen_times_pillar = 0;  ///< frames outside the firing stand in a pillar sequence
    bool one_time = false;         ///< the pillar side run was made (once a life)
    bool pillar_check = false;     ///< a firing stand was seen in a pillar sequence
    engine::ObjectRef rec_pos_pillar;  ///< the pillar's side point
    bool firsttime_look_towards_player_bool = true;  ///< face the player at the next stand end

    void awake() override;
    void start() override;
    void update() override;

    /// The alarm (from enemy_damage on "start_shooting").
    void start_firing();
    /// Answer of the wander allocator: point and index. Ignored once alarmed.
    void set_next_firing_pos(engine::GameObject* next_position, int next_point_index);
    /// Walks to target_transform unless alarmed.
    void move_next_target();
    /// Answer of the firing allocator; the run starts 0.1 s later.
    void set_next_firing_pos_for_firing(engine::GameObject* next_position, int next_point_index);
    /// Runs to target_transform_for_firing.
    void move_firing_positions();
    /// Finds the firing allocator on "dest_pos" if not yet known.
    void get_destination_position_script();
    /// Stops the agent if it has a path; a dead soldier also loses its agent and this component.
    void stop_nav_mesh();
    /// The golden-bullet freeze: clears the path and stops; nothing resumes it.
    void golden_shot_stop_navmesh_agent();
    /// The alarm reaches the legs even while they are off, and the soldier runs scared.
    /// (The golden-bullet freeze comes by its own scene message.)
    bool alarm() override {
        start_firing();
        return true;
    }
    bool hears_alarm_when_off() const override { return true; }
    /// Message and console forms of the two answers: [point object, index].
    void set_next_firing_pos_op(engine::Value point_and_index);
    void set_next_firing_pos_for_firing_op(engine::Value point_and_index);

  private:
    void find_parts();
    void set(std::string_view parameter, bool value);
    bool in_tag(std::string_view tag) const;
    void face_player();
    glm::vec3 position() const;
    void request_wander();
    void request_firing();
    void patrol_arrival();
    void patrol_look_end();
    void firing_arrival();
    void pillar_run();
    void pillar_firing_start();
    void pillar_firing_count();
    void pillar_end();
    void stand_end();
    void position_end();
    const char* look_parameter() const;
    const char* look_tag() const;

    bool at_firing_position_ = false;  // arrived at the current firing position
    engine::ObjectRef warned_spot_;    // the firing position last warned about
};

}  // namespace game
