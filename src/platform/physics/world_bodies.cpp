// Rigid bodies of the physics world: mass, kinematic and gravity switches,
// velocities, forces, torques and explosion pushes.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/world.h"
#include "platform/physics/world_impl.h"

namespace engine::physics {

using detail::Record;
using detail::to_bt;
using detail::to_glm;

namespace {

// The finite test turns away NaN and infinity, and zero is refused because Bullet takes a mass of
// 0 to mean a static body.
bool good_mass(float mass) { return std::isfinite(mass) && mass > 0.0f; }

// The body of `r` if it can be pushed (dynamic); nullptr otherwise.
btRigidBody* pushable(Record* r) { return r && r->dynamic() && r->in_world ? r->rigid() : nullptr; }

}  // namespace

// Settings go into the record first, since rebuild_object creates the Bullet object from them.
// Calling this for a collider that already has a body replaces its BodyState, so any pending
// accelerations are dropped.
bool World::add_body(ColliderId id, const BodyDef& def) {
    Record* r = impl_->find(id, "add_body");
    if (!r) return false;
    if (!good_mass(def.mass)) {
        log::error("physics: body of owner " + std::to_string(r->owner) + " refused: mass " +
                   std::to_string(def.mass) + " must be above 0");
        return false;
    }
    r->body = std::make_unique<detail::BodyState>();
    r->body->def = def;
    // The forced flag is kept apart from def.is_kinematic, so the caller's own choice stays
    // readable while kinematic() reports the combined result.
    if (!def.is_kinematic && !r->shape->can_move()) {
        r->body->forced_kinematic = true;
        log::warning("physics: a concave mesh cannot move freely; body of owner " + std::to_string(r->owner) +
                     " kept kinematic (mark the mesh convex)");
    }
    // Ids count from 1 and record slots from 0, so index1 3 means slot 2.
    impl_->rebuild_object(id.index1 - 1);
    return true;
}

void World::remove_body(ColliderId id) {
    Record* r = impl_->find(id, "remove_body");
    if (!r || !r->body) return;
    // The body must be gone before the rebuild, which reads the record to decide what kind of
    // object to create.
    r->body.reset();
    impl_->rebuild_object(id.index1 - 1);
}

bool World::has_body(ColliderId id) const {
    const Record* r = impl_->find(id, "has_body");
    return r && r->body;
}

void World::set_mass(ColliderId id, float mass) {
    Record* r = impl_->find(id, "set_mass");
    if (!r || !r->body) return;
    if (!good_mass(mass)) {
        log::error("physics: mass " + std::to_string(mass) + " must be above 0; mass kept");
        return;
    }
    r->body->def.mass = mass;
    // A kinematic body only stores the new mass. It takes effect when set_kinematic makes the body
    // dynamic and rebuilds it.
    if (r->dynamic()) impl_->apply_body(*r);
}

float World::mass(ColliderId id) const {
    const Record* r = impl_->find(id, "mass");
    // Since add_body and set_mass both refuse 0, a result of 0 means a stale id or a collider
    // without a body.
    return r && r->body ? r->body->def.mass : 0.0f;
}

void World::set_kinematic(ColliderId id, bool kinematic) {
    Record* r = impl_->find(id, "set_kinematic");
    if (!r || !r->body || r->body->def.is_kinematic == kinematic) return;
    // The effective state is compared, not the request. For a forced body, switching the request
    // from true to false leaves kinematic() true on both sides, so no rebuild happens.
    const bool was = r->body->kinematic();
    r->body->def.is_kinematic = kinematic;
    if (!kinematic && r->body->forced_kinematic)
        log::warning("physics: a concave mesh cannot move freely; body of owner " + std::to_string(r->owner) +
                     " stays kinematic");
    // Bullet sorts moving and fixed bodies when they enter the world, so re-enter.
    if (was != r->body->kinematic()) impl_->rebuild_object(id.index1 - 1);
}

bool World::is_kinematic(ColliderId id) const {
    const Record* r = impl_->find(id, "is_kinematic");
    return r && r->body && r->body->kinematic();
}

void World::set_use_gravity(ColliderId id, bool use_gravity) {
    Record* r = impl_->find(id, "set_use_gravity");
    if (!r || !r->body) return;
    r->body->def.use_gravity = use_gravity;
    impl_->apply_body(*r);
}

bool World::use_gravity(ColliderId id) const {
    const Record* r = impl_->find(id, "use_gravity");
    return r && r->body && r->body->def.use_gravity;
}

void World::set_damping(ColliderId id, float linear, float angular) {
    Record* r = impl_->find(id, "set_damping");
    if (!r || !r->body) return;
    if (!std::isfinite(linear) || !std::isfinite(angular)) {
        log::error("physics: non-finite damping ignored");
        return;
    }
    r->body->def.linear_damping = linear;
    r->body->def.angular_damping = angular;
    // The record keeps the values as given while Bullet gets them limited to 0..1, so 1.5 is
    // stored but acts as 1.
    r->rigid()->setDamping(std::clamp(linear, 0.0f, 1.0f), std::clamp(angular, 0.0f, 1.0f));
}

void World::set_velocity(ColliderId id, glm::vec3 velocity) {
    // Stale ids, colliders without a body, kinematic bodies and bodies outside the world all give
    // nullptr here, and the call does nothing.
    if (btRigidBody* body = pushable(impl_->find(id, "set_velocity"))) {
        body->setLinearVelocity(to_bt(velocity));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect until something else did.
        body->activate(true);
    }
}

glm::vec3 World::velocity(ColliderId id) const {
    const Record* r = impl_->find(id, "velocity");
    return r && r->body ? to_glm(r->rigid()->getLinearVelocity()) : glm::vec3(0.0f);
}

void World::set_angular_velocity(ColliderId id, glm::vec3 angular_velocity) {
    if (btRigidBody* body = pushable(impl_->find(id, "set_angular_velocity"))) {
        body->setAngularVelocity(to_bt(angular_velocity));
        body->activate(true);
    }
}

glm::vec3 World::angular_velocity(ColliderId id) const {
    const Record* r = impl_->find(id, "angular_velocity");
    return r && r->body ? to_glm(r->rigid()->getAngularVelocity()) : glm::vec3(0.0f);
}

// Force and Acceleration build up until the next step, while Impulse and VelocityChange alter the
// velocity at once. With a mass of 2, a push of 10 adds 5 m/s as an Impulse but 10 m/s as a
// VelocityChange.
void World::add_force(ColliderId id, glm::vec3 force, ForceMode mode) {
    Record* r = impl_->find(id, "add_force");
    btRigidBody* body = pushable(r);
    // One NaN would spread from the velocity into the position and stay there, so such pushes are
    // dropped.
    if (!body || !detail::all_finite(force)) return;
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(to_bt(force)); break;
        case ForceMode::Acceleration: r->body->pending_acceleration += force; break;
        case ForceMode::Impulse: body->applyCentralImpulse(to_bt(force)); break;
        case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + to_bt(force)); break;
    }
    body->activate(true);
}

// Works like add_force, but Force and Impulse are resisted by the body's inertia instead of its
// mass. The other two modes ignore inertia.
void World::add_torque(ColliderId id, glm::vec3 torque, ForceMode mode) {
    Record* r = impl_->find(id, "add_torque");
    btRigidBody* body = pushable(r);
    if (!body || !detail::all_finite(torque)) return;
    switch (mode) {
        case ForceMode::Force: body->applyTorque(to_bt(torque)); break;
        case ForceMode::Acceleration: r->body->pending_angular_acceleration += torque; break;
        case ForceMode::Impulse: body->applyTorqueImpulse(to_bt(torque)); break;
        case ForceMode::VelocityChange: body->setAngularVelocity(body->getAngularVelocity() + to_bt(torque)); break;
    }
    body->activate(true);
}

void World::add_explosion_force(ColliderId id, float force, glm::vec3 center, float radius, float upwards_modifier,
                                ForceMode mode) {
    Record* r = impl_->find(id, "add_explosion_force");
    btRigidBody* body = pushable(r);
    if (!body) return;
    if (!std::isfinite(force) || !std::isfinite(radius) || radius < 0.0f || !std::isfinite(upwards_modifier) ||
        !detail::all_finite(center)) {
        log::error("physics: explosion with a bad force, radius or centre ignored");
        return;
    }
    const glm::vec3 at = to_glm(body->getCenterOfMassPosition());
    const float distance = glm::length(at - center);
    // A radius of 0 means no limit and full strength at any distance. At exactly the radius the
    // push would be zero, so the body is left asleep.
    if (radius > 0.0f && distance >= radius) return;
    // Strength falls in a straight line: with radius 10 and distance 4 the factor is 0.6, so a
    // force of 500 becomes 300.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // The push comes from a centre lowered by the modifier, which throws things up.
    glm::vec3 direction = at - (center - glm::vec3(0.0f, upwards_modifier, 0.0f));
    // Only the direction uses the lowered centre; distance and falloff use the real one. A body at
    // (3, 0, 0) with the centre at the origin and a modifier of 4 gets (3, 4, 0), which normalises
    // to (0.6, 0.8, 0).
    const float length = glm::length(direction);
    // A body sitting on the lowered centre has no direction to normalise, so it goes straight up
    // instead of dividing by zero.
    direction = length > 1.0e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    add_force(id, direction * (force * falloff), mode);
}

}  // namespace engine::physics
