// The golden bullet: the shot on the last soldier. It freezes the soldiers,
// slows the game, flies from the weapon to the soldier carrying its own
// camera, and on impact deals the killing damage, restores normal time and
// sends the camera back to the player. While it runs, the shared flag
// is_golden_bullet tells the soldiers to hold still.
#pragma once

#include <glm/glm.hpp>

#include "game/core/play_state.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine::anim {
class AnimationComponent;
}

namespace game {

class golden_effect_controller : public engine::Component {
public:
    static inline bool& is_golden_bullet = play_state.golden_bullet;  ///< a golden-bullet sequence runs

    engine::ObjectRef cam_object;     ///< the bullet's camera child (clip "cam_anim1")
    glm::vec3 final_target{0.0f};     ///< impact point
    engine::ObjectRef final_gb;       ///< the object hit
    bool start_movement = false;      ///< the flight has begun
    engine::ObjectRef zoom_panel;     ///< the scope overlay, hidden meanwhile
    engine::Ref<engine::anim::AnimationComponent> cam_anim;
    float speed_lerper = 0.0f;        ///< flight progress 0..1
    float time_of_lerper = 0.25f;     ///< flight duration, game seconds
    glm::vec3 start_position{0.0f};

    void awake() override;
    void start() override;
    void update() override;

    /// Sets the impact point and turns the bullet to it ("set_final_target").
    void set_final_target(glm::vec3 point);
    /// Sets the object hit, unless none ("set_final_gb").
    void set_final_gb(engine::GameObject* object);
    /// Starts the flight ("start_moving").
    void start_moving();


private:
    void impact();
};

}  // namespace game
