// Projectile impact; see projectile_impact.h.
#include "game/enemies/vehicles/projectile_impact.h"

#include "game/enemies/enemy_messages.h"
#include "game/enemies/vehicles/destructible.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace game {

void projectile_impact::start() {
    // A timed projectile counts its life from its own start; the owner is only
    // a record of who fired it.
    timetemp = float(engine().time().time);
}

void projectile_impact::update() {
    if (HitedActive || ended_) return;
    if (engine().time().time >= double(timetemp) + double(TimeActive)) Active();
}

void projectile_impact::show_explosion() {
    if (!Effect) return;
    engine::GameObject* fx =
        engine().instantiate(Effect, transform().position(), transform().rotation());
    if (fx) engine().destroy(fx, kEffectLife);
}

void projectile_impact::Active() {
    // A projectile ends once, however many contacts ask it to.
    if (ended_) return;
    ended_ = true;
    if (Explosive) explode_area();
    engine().destroy(&game_object());
}

void projectile_impact::explode_area() {
    auto* physics = engine().system<engine::physics::PhysicsSystem>();
    if (!physics) return;
    glm::vec3 centre = transform().position();
    physics->sync_transforms();
    for (engine::physics::Collider* c :
         physics->overlap_sphere(centre, ExplosionRadius, engine::physics::LayerMask::all(),
                                 engine::physics::QueryTriggers::Collide)) {
        if (!c || c->is_destroyed()) continue;
        engine::GameObject& o = c->game_object();
        if (o.is_destroyed()) continue;
        if (auto* target = o.get_component<destructible>()) target->ApplyDamage(amount());
        if (o.is_destroyed()) continue;
        if (auto* body = o.get_component<engine::physics::Rigidbody>())
            body->add_explosion_force(ExplosionForce, centre, ExplosionRadius, kUpwardsModifier);
    }
}

void projectile_impact::on_collision_enter(engine::GameObject& other) {
    if (ended_) return;  // an ended projectile touches nothing more
    glm::vec3 here = transform().position();
    if (HitedActive && !other.compare_tag("Particle") && !other.compare_tag(game_object().tag())) {
        if (!Explosive)
            if (auto* target = other.get_component<destructible>()) target->ApplyDamage(amount());
        Active();
    }
    if (!other.is_destroyed() && other.compare_tag("Enemy")) other.send(msg::explode, other.transform().position());
    if (other.compare_tag("building_blocker")) Active();
    if (amount() > kHeavyImpact)
        for (engine::GameObject* s : engine().find_all_with_tag("enemy_soldier"))
            s->send(msg::explode, here);
}

}  // namespace game
