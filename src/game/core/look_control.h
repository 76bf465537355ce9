// What the rest of the game knows of the player's look control (the drag that
// turns the view): that it is a component which can be switched off, for
// effects that take the view over (a bird's strike). The look control itself
// (MouseLook) lives with the player's weapons, above the modules that switch
// it; this base, below them all, lets them find it by type.
#pragma once

#include "platform/core/component.h"

namespace game {

class look_control : public engine::Component {};

}  // namespace game
