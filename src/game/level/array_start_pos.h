// The record on the root of each level's environment (tagged "env"): where
// soldiers spawn, which soldiers stand there at the start, where the player
// stands and how far the view may turn, and the birds' speeds. Creating the
// environment puts the player on its start point.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class array_start_pos : public engine::Component {
public:
    std::vector<engine::ObjectRef> array_enemy_pos;  ///< soldier spawn points
    std::vector<int> level_elements;                 ///< template numbers of the first soldiers
    engine::ObjectRef player_start_pos;              ///< where the player stands
    glm::vec3 rot_x_limits{-360.0f, 360.0f, 0.0f};   ///< min/max heading and start heading, degrees
    bool should_not_fog = false;                     ///< keep the fog at its initial density
    glm::vec2 speed_of_bird{3.5f, 5.0f};             ///< range of bird speeds, units/s
    float speed_of_chasing = 4.0f;                   ///< speed of a bird chasing the player, units/s

    /// Moves the object tagged "Player" to player_start_pos.
    void awake() override;
};

}  // namespace game
