// The turning prop; see rotate.h.
#include "game/scenery/rotate.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

// Turns the prop by speed times frame time, so 10 degrees per second over 0.02 s adds 0.2 degrees.
// An unknown axis name logs each frame and turns nothing.
void rotate::update() {
    float angle = speed * engine().time().delta_time;
    glm::vec3 euler(0.0f);
    if (rotate_along == "x")
        euler.x = angle;
    else if (rotate_along == "y")
        euler.y = angle;
    else if (rotate_along == "z")
        euler.z = angle;
    else {
        engine::log::info("please! check your cordinate for rotating for " + game_object().name());
        return;
    }
    transform().rotate(euler, false);
}

}  // namespace game
