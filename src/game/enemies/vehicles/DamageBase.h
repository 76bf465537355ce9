// What every impact carries: the effect it shows, who fired it and how hard it
// hits.
#pragma once

#include "platform/messaging/value.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace game {

class DamageBase : public engine::Component {
  public:
    /// Impact effect.
    engine::TemplateRef Effect;
    /// Who fired it.
    engine::ObjectRef Owner;
    /// Damage of the impact, points.
    int Damage = 20;
};

}  // namespace game
