// A scratch mark across the screen: its inner image fills in quickly, then the
// mark stretches to a random length and height.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class scratch_effect : public engine::Component {
public:
    float time_of_scrath = 0.25f;   ///< seconds to fill the inner image
    float time_of_scaling = 1.5f;   ///< seconds to stretch
    engine::ObjectRef child_image;  ///< the inner image
    engine::ObjectRef my_image;     ///< the object's own image
    float scrath_lerper = 0.0f;
    float scaling_lerper = 0.0f;
    glm::vec3 initial_scale{1.0f};
    glm::vec3 final_scale{1.0f};    ///< drawn on the first frame

    void start() override;
    void update() override;
};

}  // namespace game
