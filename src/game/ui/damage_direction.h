// Where a hit on the player came from: an arrow on a ring around the middle
// of the screen, pointing toward the shooter (up is ahead, down is behind),
// shown for a second and fading; it follows the view as the player turns.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class damage_direction : public engine::Component {
public:
    engine::ObjectRef arrow;  ///< a label (UIRect and Text), centred, hidden until a hit
    float show_seconds = 1.0f;
    float radius = 190.0f;    ///< of the ring, reference pixels

    /// A hit from a shot fired at `source` (world position).
    void show_hit_from(glm::vec3 source);
    void update() override;

    /// The angle of `source` seen from `eye` looking along `forward` (`right` to its right),
    /// degrees: 0 ahead, 90 right, 180 behind, -90 left.
    static float bearing(glm::vec3 eye, glm::vec3 forward, glm::vec3 right, glm::vec3 source);
    /// The arrow glyph nearest that bearing.
    static std::string glyph(float degrees);

private:
    glm::vec3 source_{0.0f};
    float left_ = 0.0f;  ///< seconds the cue still shows
};

}  // namespace game
