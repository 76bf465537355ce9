// The target side of an impact ("DamageManager" in scene files): a
// destructible thing with hit points. Each hit plays one of its hit sounds; at
// 0 or below it leaves its wreck effect (under the scene's "parent" object)
// and is gone.
#pragma once

#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace game {

class destructible : public engine::Component {
  public:
    /// The scene object named "parent" (found at start): the wreck effect goes under it.
    engine::ObjectRef parent;
    /// Sounds of a hit; one is played at random.
    std::vector<engine::audio::ClipPtr> HitSound;
    /// Spawned where the object dies.
    engine::TemplateRef Effect;
    /// Hit points.
    int HP = 100;

    void start() override;

    /// A hit of `damage` points; ignored once HP is negative.
    void ApplyDamage(int damage);

  private:
    void play_hit_sound();
};

}  // namespace game
