// A panel that slides back and goes away: when shown it jumps by an offset and
// returns to its place, then hides itself.
#pragma once

#include "game/ui/curve_animation.h"

namespace game {

class curve_move_disable : public curve_animation {
public:
    void update() override;

protected:
    void on_shown(bool first) override;
};

}  // namespace game
