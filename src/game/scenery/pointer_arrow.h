// The arrow of a tutorial pointer: it hangs over the point its parent flies
// along, points straight down at it and turns slowly about the vertical,
// whatever its parent's own spin. It grows with its distance from the main
// camera, so it keeps about one size on screen from the camera out to the
// soldier it points at.
#pragma once

#include "platform/core/component.h"

namespace game {

class pointer_arrow : public engine::Component {
public:
    float lift = 0.3f;   ///< metres (at scale 1) between the arrow's tip and the point below it
    float spin = 120.0f; ///< degrees per second about the vertical
    float grow = 0.05f;  ///< scale per metre from the camera (about 0.05 rad tall on screen)
    float min_scale = 0.05f;

    void update() override;

private:
    float heading_ = 0.0f;
};

}  // namespace game
