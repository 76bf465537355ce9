// Collider bookkeeping and stepping of the physics world.
#include "platform/physics/world.h"

#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/world_impl.h"

namespace engine::physics {

using detail::Record;
using detail::to_bt;
using detail::to_glm;

namespace {

constexpr float kMinScale = 1.0e-5f;

// Keeps each scale component finite and at least kMinScale in size, with its sign, so no shape
// collapses to zero thickness. For example 0 becomes 0.00001, -0.000001 becomes -0.00001 and -2
// stays -2. NaN fails the comparison with 0 and so becomes positive.
glm::vec3 safe_scale(glm::vec3 s) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(s[i]) || std::abs(s[i]) < kMinScale) s[i] = s[i] < 0.0f ? -kMinScale : kMinScale;
    return s;
}

// The squared length test rejects an all-zero quaternion, which has no direction to normalise. A
// zero scale passes here, because clean_pose raises it afterwards.
bool finite_pose(const Pose& p) {
    const glm::vec4 q(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w);
    return detail::all_finite(p.position) && detail::all_finite(glm::vec3(q)) && std::isfinite(q.w) &&
           detail::all_finite(p.scale) && glm::dot(q, q) > 0.0f;
}

// Expects a pose that finite_pose has accepted. Both create_collider and set_pose check first,
// then store only the cleaned pose, so the rest of the code can count on a unit rotation and a
// non-zero scale.
Pose clean_pose(Pose p) {
    p.rotation = glm::normalize(p.rotation);
    p.scale = safe_scale(p.scale);
    return p;
}

}  // namespace

// --- Impl --------------------------------------------------------------------

btDefaultCollisionConstructionInfo detail::pool_sizes() {
    btDefaultCollisionConstructionInfo info;
    // Bullet takes manifolds and algorithms from these pools and falls back to the heap when one
    // is full, so 512 is no limit on the number of contacts.
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

World::Impl::Impl() {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static colliders sleep; they update their bounds themselves when moved.
    world.setForceUpdateAllAabbs(false);
    // Colliders that move (soldiers walking) look for new pairs once per step, in
    // one pass over the trees, instead of each searching both trees as it moves:
    // level 30 with 34 soldiers fighting, 68.5-69.9 -> 63.4-65.8 us a frame. The
    // pairs are the same by the time the step reads them.
    broadphase.m_deferedcollide = true;
}

// The Bullet world holds plain pointers to the collision objects, so each one leaves it before the
// records that own them go away.
World::Impl::~Impl() {
    for (std::uint32_t i = 0; i < records.size(); ++i)
        if (records[i].in_world) remove_from_world(i);
}

Record* World::Impl::find(ColliderId id, const char* what) {
    return const_cast<Record*>(static_cast<const Impl*>(this)->find(id, what));
}

// An id is good only if its slot is live and the generations agree. For example slot 4 at
// generation 2 has the id {5, 2}; removing that collider raises the slot to generation 3, so {5,
// 2} no longer matches even when the slot is used again. Pass null for `what` to look up without
// logging.
const Record* World::Impl::find(ColliderId id, const char* what) const {
    if (id.index1 != 0 && id.index1 <= records.size()) {
        const Record& r = records[id.index1 - 1];
        if (r.live && r.generation == id.generation) return &r;
    }
    if (what) log::error(std::string("physics: ") + what + " on a collider that is gone");
    return nullptr;
}

ColliderId World::Impl::id_of(std::uint32_t index) const { return {index + 1, records[index].generation}; }

// The centre offset is scaled, then rotated, then added to the object's position. With position
// (3, 0, 0), centre (0, 1, 0), scale 2 and no rotation the shape sits at (3, 2, 0). The transform
// carries no scale; that is already built into the shape.
btTransform World::Impl::collider_transform(const Record& r) const {
    const glm::vec3 origin = r.pose.position + r.pose.rotation * (r.center * r.pose.scale);
    return btTransform(to_bt(r.pose.rotation), to_bt(origin));
}

// The inverse of collider_transform: the offset is taken off using the new rotation, so (3, 2, 0)
// in that example gives (3, 0, 0) again. Scale comes from the record, since a Bullet transform has
// none.
Pose World::Impl::object_pose(const Record& r, const btTransform& t) const {
    Pose p = r.pose;
    p.rotation = glm::normalize(to_glm(t.getRotation()));
    p.position = to_glm(t.getOrigin()) - p.rotation * (r.center * p.scale);
    return p;
}

void World::Impl::apply_flags(Record& r, std::uint32_t index) {
    btCollisionObject& o = *r.object;
    // The bit is cleared first so that a trigger can become solid again; the other flags, such as
    // the kinematic one, are kept.
    int flags = o.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (r.is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // The slot index leads from a Bullet object back to its record.
    o.setUserIndex(static_cast<int>(index));
    o.setUserIndex2(r.layer);
}

void World::Impl::apply_body(Record& r) {
    btRigidBody* body = r.rigid();
    detail::BodyState& b = *r.body;
    // setMassProps sets or clears the static flag, so read the flags after it.
    if (b.kinematic()) {
        // Zero mass makes Bullet treat the body as immovable by forces, and the activation state
        // set below keeps it from falling asleep between pose changes.
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // Inertia depends on the shape's present size, which is why set_pose calls this method
        // again after a resize.
        r.shape->get()->calculateLocalInertia(b.def.mass, inertia);
        body->setMassProps(b.def.mass, inertia);
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // A plain setActivationState does not replace DISABLE_DEACTIVATION, so a body that was
        // kinematic until now needs the forced call to be able to sleep again.
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
    body->updateInertiaTensor();
    body->setDamping(std::clamp(b.def.linear_damping, 0.0f, 1.0f), std::clamp(b.def.angular_damping, 0.0f, 1.0f));
    // The flag makes the Bullet world pass over this body when world gravity is set, so a body
    // without gravity stays that way after set_gravity.
    int body_flags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!b.def.use_gravity) body_flags |= BT_DISABLE_WORLD_GRAVITY;
    body->setFlags(body_flags);
    body->setGravity(b.def.use_gravity ? world.getGravity() : btVector3(0, 0, 0));
}

void World::Impl::add_to_world(Record& r) {
    // A disabled collider stays out, so rebuild_object can call this whatever the state of the
    // record.
    if (r.in_world || !r.enabled) return;
    if (btRigidBody* body = r.rigid()) {
        world.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // addRigidBody resets gravity; put the body's own setting back.
        if (!r.body->def.use_gravity) body->setGravity(btVector3(0, 0, 0));
    } else {
        r.object->setActivationState(ISLAND_SLEEPING);
        // Plain colliders are masked against their own group, so two of them never form a pair,
        // triggers included. Bodies, kinematic ones too, pair with both groups.
        world.addCollisionObject(r.object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    r.in_world = true;
}

void World::Impl::remove_from_world(std::uint32_t index) {
    Record& r = records[index];
    if (!r.in_world) return;
    if (btRigidBody* body = r.rigid())
        world.removeRigidBody(body);
    else
        world.removeCollisionObject(r.object.get());
    r.in_world = false;
    // The slot may be reused by another collider, which must not inherit contacts recorded for
    // this one.
    contacts.forget(index);
}

// Replaces the Bullet object with one that fits the record: a rigid body if r.body is set, else a
// plain collision object. The shape must exist already. The old object leaves the world before it
// is destroyed, and its velocities are carried over so that a moving body does not stop dead.
void World::Impl::rebuild_object(std::uint32_t index) {
    Record& r = records[index];
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (r.object) {
        // The record may already say "body" while the old object is a plain collider.
        if (const btRigidBody* old = btRigidBody::upcast(r.object.get())) {
            velocity = old->getLinearVelocity();
            spin = old->getAngularVelocity();
        }
        remove_from_world(index);
    }
    const btTransform t = collider_transform(r);
    if (r.body) {
        // Mass 0 is a placeholder that apply_body replaces. There is no motion state, so poses
        // pass through the world transform directly.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, r.shape->get());
        info.m_startWorldTransform = t;
        auto body = std::make_unique<btRigidBody>(info);
        r.object = std::move(body);
        apply_body(r);
        // A kinematic body gets no old velocity, since its motion comes from the poses it is
        // given.
        if (!r.body->kinematic()) {
            r.rigid()->setLinearVelocity(velocity);
            r.rigid()->setAngularVelocity(spin);
        }
    } else {
        r.object = std::make_unique<btCollisionObject>();
        r.object->setCollisionShape(r.shape->get());
        r.object->setWorldTransform(t);
    }
    r.object->setInterpolationWorldTransform(t);
    // The object is new and has neither trigger flag nor slot index yet, so both are set before it
    // enters the world.
    apply_flags(r, index);
    add_to_world(r);
}

// --- World: colliders ----------------------------------------------------------

World::World() : impl_(std::make_unique<Impl>()) {}
World::~World() = default;

// Only the first problem found is logged, and a refused definition returns the null id without
// taking a slot.
ColliderId World::create_collider(const ColliderDef& def) {
    std::string problem = detail::validate_shape(def.shape);
    if (problem.empty() && !is_valid_layer(def.layer))
        problem = "layer " + std::to_string(def.layer) + " is outside 0-31";
    if (problem.empty() && !detail::all_finite(def.center)) problem = "centre is not finite";
    if (problem.empty() && !finite_pose(def.pose)) problem = "pose is not finite";
    if (!problem.empty()) {
        log::error("physics: collider of owner " + std::to_string(def.owner) + " refused: " + problem);
        return {};
    }
    std::uint32_t index;
    // The slot freed last is reused first. Its generation was raised on removal and is left alone
    // here, which keeps old ids invalid.
    if (!impl_->free_slots.empty()) {
        index = impl_->free_slots.back();
        impl_->free_slots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->records.size());
        impl_->records.emplace_back();
    }
    Record& r = impl_->records[index];
    r.live = true;
    r.enabled = true;
    r.is_trigger = def.is_trigger;
    r.layer = def.layer;
    r.owner = def.owner;
    r.center = def.center;
    r.pose = clean_pose(def.pose);
    // Uses the cleaned scale, not def.pose.scale, so the shape and the record agree.
    r.shape = std::make_unique<detail::BuiltShape>(def.shape, r.pose.scale);
    impl_->rebuild_object(index);
    ++impl_->live_count;
    return impl_->id_of(index);
}

void World::remove_collider(ColliderId id) {
    // Removing a collider twice, or a null id, does nothing and logs nothing.
    if (!impl_->find(id, nullptr)) return;
    const std::uint32_t index = id.index1 - 1;
    impl_->remove_from_world(index);
    Record& r = impl_->records[index];
    // The object goes before the shape it points to, and only after it has left the world.
    r.object.reset();
    r.body.reset();
    r.shape.reset();
    r.live = false;
    ++r.generation;
    impl_->free_slots.push_back(index);
    --impl_->live_count;
}

bool World::is_valid(ColliderId id) const { return impl_->find(id, nullptr) != nullptr; }

std::size_t World::collider_count() const { return impl_->live_count; }

void World::set_pose(ColliderId id, const Pose& pose) {
    Record* r = impl_->find(id, "set_pose");
    if (!r) return;
    if (!finite_pose(pose)) {
        log::error("physics: set_pose with a non-finite pose ignored (owner " + std::to_string(r->owner) + ")");
        return;
    }
    const Pose clean = clean_pose(pose);
    // An unchanged scale skips the resize and the inertia update, so a pose that only moves or
    // turns the collider stays cheap.
    if (clean.scale != r->pose.scale) {
        r->shape->set_scale(clean.scale);
        if (r->dynamic()) impl_->apply_body(*r);  // new size, new inertia
    }
    r->pose = clean;
    const btTransform t = impl_->collider_transform(*r);
    r->object->setWorldTransform(t);
    if (btRigidBody* body = r->rigid()) {
        // Only a dynamic body has its interpolation transform moved along, making the change a
        // teleport. For a kinematic body Bullet works out the velocity from the gap between the
        // two transforms: 0.2 units in a 0.02 s step gives 10 m/s, which is how it pushes what it
        // meets.
        if (r->dynamic()) {
            body->setInterpolationWorldTransform(t);
            body->activate(true);
        }
    }
    // Sleeping plain colliders do not get their bounds refreshed by the step, so without this call
    // queries and pairs would still use the old place.
    if (r->in_world) impl_->world.updateSingleAabb(r->object.get());
}

Pose World::pose(ColliderId id) const {
    const Record* r = impl_->find(id, "pose");
    return r ? r->pose : Pose{};
}

void World::set_enabled(ColliderId id, bool enabled) {
    Record* r = impl_->find(id, "set_enabled");
    if (!r || r->enabled == enabled) return;
    r->enabled = enabled;
    if (enabled) {
        r->object->setWorldTransform(impl_->collider_transform(*r));
        // Both transforms are made equal so that a kinematic body moved while disabled does not
        // come back with a velocity made from that jump.
        r->object->setInterpolationWorldTransform(r->object->getWorldTransform());
        impl_->add_to_world(*r);
    } else {
        impl_->remove_from_world(id.index1 - 1);
    }
}

bool World::is_enabled(ColliderId id) const {
    const Record* r = impl_->find(id, "is_enabled");
    return r && r->enabled;
}

void World::set_trigger(ColliderId id, bool is_trigger) {
    Record* r = impl_->find(id, "set_trigger");
    if (!r) return;
    r->is_trigger = is_trigger;
    impl_->apply_flags(*r, id.index1 - 1);
}

bool World::is_trigger(ColliderId id) const {
    const Record* r = impl_->find(id, "is_trigger");
    return r && r->is_trigger;
}

void World::set_layer(ColliderId id, int layer) {
    Record* r = impl_->find(id, "set_layer");
    if (!r) return;
    if (!is_valid_layer(layer)) {
        log::error("physics: layer " + std::to_string(layer) + " is outside 0-31; layer kept");
        return;
    }
    r->layer = layer;
    impl_->apply_flags(*r, id.index1 - 1);
}

int World::layer(ColliderId id) const {
    const Record* r = impl_->find(id, "layer");
    return r ? r->layer : 0;
}

std::uint64_t World::owner(ColliderId id) const {
    const Record* r = impl_->find(id, "owner");
    return r ? r->owner : 0;
}

// Scans every slot and includes disabled colliders. The order is by slot, which differs from
// creation order once slots are reused.
std::vector<ColliderId> World::colliders_of(std::uint64_t owner) const {
    std::vector<ColliderId> out;
    for (std::uint32_t i = 0; i < impl_->records.size(); ++i)
        if (impl_->records[i].live && impl_->records[i].owner == owner) out.push_back(impl_->id_of(i));
    return out;
}

// --- World: simulation ---------------------------------------------------------

void World::step(float dt) {
    // Cleared before the checks, so a refused or zero-length step does not leave the last step's
    // events to be delivered again.
    impl_->events.clear();
    if (!std::isfinite(dt) || dt < 0.0f) {
        log::error("physics: step of " + std::to_string(dt) + " s ignored");
        return;
    }
    // Nothing moves in zero time, and pending accelerations stay queued for the next real step.
    if (dt == 0.0f) return;
    for (Record& r : impl_->records) {
        if (!r.in_world || !r.dynamic()) continue;
        detail::BodyState& b = *r.body;
        // Saved before the pending push and the solver change them, as contacts found after the
        // step can no longer read the speed at which the bodies met.
        b.velocity_before_step = to_glm(r.rigid()->getLinearVelocity());
        b.spin_before_step = to_glm(r.rigid()->getAngularVelocity());
        if (b.pending_acceleration != glm::vec3(0.0f) || b.pending_angular_acceleration != glm::vec3(0.0f)) {
            btRigidBody* body = r.rigid();
            // Acceleration times dt is the change in velocity: 10 m/s^2 over 0.02 s adds 0.2 m/s.
            // Clearing the pending values below makes a push last one step, and activate wakes a
            // sleeping body that would otherwise ignore it.
            body->setLinearVelocity(body->getLinearVelocity() + to_bt(b.pending_acceleration * dt));
            body->setAngularVelocity(body->getAngularVelocity() + to_bt(b.pending_angular_acceleration * dt));
            body->activate(true);
            b.pending_acceleration = glm::vec3(0.0f);
            b.pending_angular_acceleration = glm::vec3(0.0f);
        }
    }
    // One internal step of exactly dt: the caller owns the fixed-step clock.
    impl_->world.stepSimulation(dt, 0, dt);

    impl_->moved.clear();
    for (std::uint32_t i = 0; i < impl_->records.size(); ++i) {
        Record& r = impl_->records[i];
        // Sleeping dynamic bodies are listed too; kinematic ones are not, since their pose comes
        // from outside.
        if (!r.in_world || !r.dynamic()) continue;
        r.pose = impl_->object_pose(r, r.object->getWorldTransform());
        impl_->moved.push_back({impl_->id_of(i), r.owner, r.pose});
    }
    impl_->contacts.update(impl_->dispatcher, impl_->records, impl_->events);
}

// Refers to the world's own list, which the next step empties; copy the events to keep them
// longer.
const std::vector<ContactEvent>& World::events() const { return impl_->events; }

const std::vector<BodyPose>& World::moved_bodies() const { return impl_->moved; }

void World::set_gravity(glm::vec3 gravity) {
    if (!detail::all_finite(gravity)) {
        log::error("physics: non-finite gravity ignored");
        return;
    }
    impl_->world.setGravity(to_bt(gravity));
}

glm::vec3 World::gravity() const { return to_glm(impl_->world.getGravity()); }

}  // namespace engine::physics
