// A bird of prey circling over the level. It wanders between the points under
// "bird_moving_container", turning in curves; once alarmed it dives at where
// the player's camera was, asks for the close-attack effect when it gets near,
// and on the effect's word strikes: it flies the last stretch in 0.5 s of game
// time, puts the time scale back to 1 and kills the player.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/anim/animation_component.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class bird_movement_1 : public engine::Component {
  public:
    /// Indices into `animations`.
    static constexpr int kFlyClip = 1;
    static constexpr int kDiveClip = 2;
    static constexpr int kStrikeClip = 3;
    static constexpr int kAfterStrikeClip = 4;
    /// Every fifth frame a point counts as reached this close, units.
    static constexpr float kLooseArrival = 3.3f;
    /// The close-attack effect is requested this close to the dive's target, units.
    static constexpr float kEffectDistance = 2.0f;
    /// The dive ends this close to its target, units.
    static constexpr float kDiveEnd = 0.5f;

    /// The container's own transform followed by all its descendants.
    std::vector<engine::ObjectRef> way_points;
    /// Flying speed, units per second (drawn from the level's bird speeds on the first frame).
    float speed = 4.0f;
    /// Diving speed, units per second (the level's chasing speed).
    float chasing_speed = 4.0f;
    /// Clip names: 1 flying, 2 diving, 3 striking, 4 after the strike.
    std::vector<std::string> animations;
    /// Index of the clip kept playing.
    int animation_number = 0;
    /// Plays the clips.
    engine::Ref<engine::anim::AnimationComponent> anim;
    /// The object tagged "Player".
    engine::ObjectRef player;
    /// Index of the wander point flown to.
    int current_pt = -1;
    /// Its position.
    glm::vec3 current_target{0.0f};
    /// Wandering.
    bool is_moving = false;
    /// Diving at the player.
    bool attack_mode = false;
    /// The close-attack effect has been requested.
    bool is_effect_called = false;
    /// Frame counter (every fifth frame).
    int frame_counter = 0;
    /// Turning rate while wandering (share of the turn per second).
    float damping = 0.9f;
    /// The camera's position when the dive began.
    glm::vec3 final_target{0.0f};
    /// The strike is under way.
    bool kill_the_player = false;
    /// Progress of the strike, 0 to 1.
    float killing_progress = 0.0f;
    /// The strike has landed.
    bool player_killed = false;
    /// Game seconds the strike takes.
    float kill_duration = 0.5f;
    /// Where the strike began.
    glm::vec3 start_killing_pos{0.0f};

    void start() override;
    void update() override;

    /// Alarmed: begins the dive (once).
    void start_shooting();
    /// The overlay has faded in: begins the strike.
    void start_killing_player();

  private:
    void pick_point();
    void wander(float dt);
    void dive(float dt);
    void strike(float dt);
    void keep_clip_playing();
    void request_effect();
    const std::string* clip(int index) const;
};

}  // namespace game
