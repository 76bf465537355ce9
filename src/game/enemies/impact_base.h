// What every impact carries: the effect it shows, who fired it and how hard it
// hits. Soldiers read the hit from it when a projectile touches them; the
// vehicles' projectile impact ("Damage" in scene files, projectile_impact)
// is the one in the game.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace game {

class impact_base : public engine::Component {
  public:
    /// Impact effect.
    engine::TemplateRef Effect;
    /// Who fired it.
    engine::ObjectRef Owner;
    /// Damage of the impact, points.
    int Damage = 20;
};

}  // namespace game
