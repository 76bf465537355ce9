// A tutorial pointer: it flies, spinning, from the camera to one soldier and
// disappears when it arrives or when the soldier is gone.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class hint_mover : public engine::Component {
public:
    engine::ObjectRef enemy_player;  ///< the soldier to reach
    float speed = 25.0f;             ///< units per second

    /// Sets the soldier to fly to.
    void get_enemy_obj(engine::GameObject* soldier);
    void update() override;
};

}  // namespace game
