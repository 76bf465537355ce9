// A slower pop-up, registered as "popup_scaling_disable" (it hides nothing):
// the step runs at its plain rate, the follow-up objects show half way, and
// the sound's end effect appears at a fixed place.
#pragma once

#include "game/ui/popup_scaling.h"

namespace game {

class slow_popup_scaling : public popup_scaling {
public:
    float instantiate_x_pos = -22.0f;
    float instantiate_y_pos = -22.0f;

    void update() override;
};

}  // namespace game
