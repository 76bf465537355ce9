// An image that fades in: when shown it drops to half (first showing) or no
// opacity and eases back to its opaque colour along its curve.
#pragma once

#include <glm/glm.hpp>

#include "game/ui/curve_animation.h"

namespace game {

class curve_fadeout : public curve_animation {
public:
    glm::vec4 initial_color{1.0f};  ///< the image's colour when shown
    glm::vec4 target_color{1.0f};   ///< that colour, opaque
    engine::ObjectRef this_image;   ///< the image (its own object when not set)

    void awake() override;
    void update() override;

protected:
    void on_shown(bool first) override;
};

}  // namespace game
