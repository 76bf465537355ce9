// Wandering between the points of a container after the approach, shared by
// the drone and the helicopter: pause 1 s, pick another point of the
// container, fly straight to it while keeping the nose on the player, and
// start over on arrival.
#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class point_wanderer : public engine::Component {
  public:
    /// Pause at each point before the next is drawn, seconds.
    static constexpr float kPause = 1.0f;
    /// Every fifth frame a point counts as reached this close, units.
    static constexpr float kLooseArrival = 3.3f;

    /// The container's own transform followed by all its descendants.
    std::vector<engine::ObjectRef> way_points;
    /// The object tagged "Player".
    engine::ObjectRef player;
    /// Index of the point flown to.
    int current_pt = -1;
    /// Its position.
    glm::vec3 current_target{0.0f};
    /// Flying to it.
    bool is_moving = false;
    /// Units per second.
    float speed = 5.0f;
    /// Counts frames; every fifth frame the loose arrival test is used.
    int frame_counter = 0;
    /// Turning rate toward the player (share of the turn per second).
    float damping = 0.9f;

    void start() override;
    void update() override;

  protected:
    virtual std::string_view container_tag() const = 0;
    virtual const char* missing_container_line() const = 0;

  private:
    engine::Routine point_routine();
};

}  // namespace game
