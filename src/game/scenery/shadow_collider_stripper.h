// Keeps the level light to draw (registered as "env_component_toner"): on its
// first frame it switches shadows off on every mesh renderer of the scene and
// removes the scene's mesh colliders.
#pragma once

#include "platform/core/component.h"

namespace game {

class shadow_collider_stripper : public engine::Component {
public:
    void start() override;
};

}  // namespace game
