// The golden bullet's tint: when the flight starts the tinted material fades
// in from clear to half strength.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class fade_in_out : public engine::Component {
public:
    engine::ObjectRef render_to_fade;  ///< the renderer whose "_TintColor" fades
    bool is_fade_out = false;
    glm::vec4 end_color{0.0f};

    void update() override;
    /// Starts the fade ("fade_out").
    void fade_out();
};

}  // namespace game
