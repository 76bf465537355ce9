// A panel that slides in: when shown it jumps by an offset in its own axes and
// glides back to its place along its curve, showing its follow-up objects at
// 40 % of the way. While the game is paused it still glides, by a fixed step.
#pragma once

#include <vector>

#include "game/ui/curve_animation.h"

namespace game {

class curveMove : public curve_animation {
public:
    std::vector<engine::ObjectRef> next_obj;  ///< shown at 40 % of the step

    void update() override;

protected:
    void on_shown(bool first) override;
};

}  // namespace game
