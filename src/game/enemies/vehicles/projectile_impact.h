// The impact of a projectile ("Damage" in scene files): shows its explosion,
// ends the projectile on a collision (or after a lifetime), and as an area
// blast hurts every target with hit points (destructible) in its radius and
// throws physics bodies about. A collision also destroys a vehicle it touches,
// and a heavy impact (over 80) makes every soldier react to the explosion.
#pragma once

#include "game/enemies/impact_base.h"

namespace game {

class projectile_impact : public impact_base {
  public:
    /// Impacts above this make every soldier react to the explosion.
    static constexpr int kHeavyImpact = 80;
    /// Seconds an impact effect stays.
    static constexpr float kEffectLife = 3.0f;
    /// Upward modifier of the blast's push.
    static constexpr float kUpwardsModifier = 3.0f;

    /// The impact is an area blast.
    bool Explosive = false;
    /// Blast radius, units.
    float ExplosionRadius = 20.0f;
    /// Blast force.
    float ExplosionForce = 1000.0f;
    /// The projectile acts on collision; when false it ends by time instead.
    bool HitedActive = true;
    /// Lifetime in seconds when HitedActive is false.
    float TimeActive = 0.0f;
    /// Game-clock time at start, seconds.
    float timetemp = 0.0f;

    void start() override;
    void update() override;
    void on_collision_enter(engine::GameObject& other) override;

    /// Spawns Effect at the projectile and removes it 3 s later.
    void show_explosion();
    /// Ends the projectile: the area blast if Explosive, then the projectile is destroyed.
    void Active();

    /// The impact's damage.
    int amount() const { return Damage; }

  private:
    void explode_area();
    bool ended_ = false;
};

}  // namespace game
