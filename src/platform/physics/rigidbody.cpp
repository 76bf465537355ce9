// The Rigidbody component: forwards body settings and pushes to the physics world.
#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace engine::physics {

// system_ is null when on_enable found no physics system, so a body that never attached has
// nothing to detach.
Rigidbody::~Rigidbody() {
    if (system_) system_->detach(*this);
}

void Rigidbody::on_enable() {
    if (PhysicsSystem* system = engine().system<PhysicsSystem>())
        system->attach(*this);
    else
        log::warning("physics: no physics system installed; the Rigidbody on " + game_object().path() +
                     " is ignored");
}

void Rigidbody::on_disable() {
    if (system_) system_->detach(*this);
}

// The fields are copied unchecked; World::Impl::apply_body clamps both damping values to 0-1 when
// it hands them to Bullet.
BodyDef Rigidbody::def() const {
    return {.mass = mass,
            .is_kinematic = is_kinematic,
            .use_gravity = use_gravity,
            .linear_damping = drag,
            .angular_damping = angular_drag};
}

// The field is written before the test, so the choice survives in def() even while there is no
// collider to apply it to. When the world is told, applied_ is updated too, so it keeps matching
// what the world was last given.
void Rigidbody::set_kinematic(bool kinematic) {
    is_kinematic = kinematic;
    if (system_ && collider_) {
        system_->world().set_kinematic(collider_->id(), kinematic);
        applied_.is_kinematic = kinematic;
    }
}

void Rigidbody::set_use_gravity(bool gravity) {
    use_gravity = gravity;
    if (system_ && collider_) {
        system_->world().set_use_gravity(collider_->id(), gravity);
        applied_.use_gravity = gravity;
    }
}

// A body without a collider has no motion to report and reads as zero.
glm::vec3 Rigidbody::velocity() const {
    return system_ && collider_ ? system_->world().velocity(collider_->id()) : glm::vec3(0.0f);
}

void Rigidbody::set_velocity(glm::vec3 velocity) {
    if (system_ && collider_) system_->world().set_velocity(collider_->id(), velocity);
}

glm::vec3 Rigidbody::angular_velocity() const {
    return system_ && collider_ ? system_->world().angular_velocity(collider_->id()) : glm::vec3(0.0f);
}

void Rigidbody::set_angular_velocity(glm::vec3 angular_velocity) {
    if (system_ && collider_) system_->world().set_angular_velocity(collider_->id(), angular_velocity);
}

// Without a system and a collider the push is dropped, not kept for later. The same holds for
// torque, explosions and the velocity setters.
void Rigidbody::add_force(glm::vec3 force, ForceMode mode) {
    if (system_ && collider_) system_->world().add_force(collider_->id(), force, mode);
}

void Rigidbody::add_torque(glm::vec3 torque, ForceMode mode) {
    if (system_ && collider_) system_->world().add_torque(collider_->id(), torque, mode);
}

void Rigidbody::add_explosion_force(float force, glm::vec3 center, float radius, float upwards_modifier,
                                    ForceMode mode) {
    if (system_ && collider_)
        system_->world().add_explosion_force(collider_->id(), force, center, radius, upwards_modifier, mode);
}

}  // namespace engine::physics
