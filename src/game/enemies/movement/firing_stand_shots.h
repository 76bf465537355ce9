// The shots of a type-1 soldier. Its movement fires nothing itself; this sits
// beside it on the soldier's root and releases one enemy bullet in every firing
// stand, when the stand's animation reaches its recoil, aimed the way every
// soldier aims (near the camera, every fifth bullet at the player). No bullets
// while the golden-bullet camera runs; the stand still plays.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace engine::anim {
class AnimatorComponent;
}

namespace game {

class firing_stand_shots : public engine::Component {
  public:
    engine::Ref<engine::anim::AnimatorComponent> anim;  ///< first animator among the children
    engine::TemplateRef bullet_prefab;                  ///< the enemy bullet
    engine::ObjectRef bullet_fire_pos;                  ///< muzzle point (the soldier's root without one)
    engine::ObjectRef cam_transform;                    ///< the main camera
    engine::ObjectRef player_transform;                 ///< the object tagged "Player"
    int bullet_count = 0;                               ///< bullets fired
    float fire_at = 0.35f;  ///< normalised time of the stand at which the bullet leaves
    bool fired_this_stand = false;

    void start() override;
    void update() override;

  private:
    void fire();
};

}  // namespace game
