// The air-strike jet: created beside the player, it swings out behind, then
// sweeps over the player's position; on its first move every vehicle is
// destroyed at once and every soldier is struck one after another, 0.05 s
// apart. It disappears after 8 s.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace game {

class air_strike_movement : public engine::Component {
public:
    /// Flight speed, units per second.
    static constexpr float kSpeed = 120.0f;

    engine::ObjectRef player_trans;   ///< the player
    glm::vec3 start_pos{0.0f};
    glm::vec3 final_pos{0.0f};
    bool can_move = false;
    bool call_destruction = false;

    void start() override;
    void update() override;
    /// Lets the jet fly (scheduled 1.5 s after its first frame).
    void make_runable();

private:
    engine::Routine destruction();
};

}  // namespace game
