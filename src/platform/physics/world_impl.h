// The private state of a physics world: the Bullet objects and one record per
// collider slot. Shared by the world's source files only.
#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/shape_builder.h"
#include "platform/physics/world.h"

namespace engine::physics::detail {

/// Body settings plus what the world derives from them.
struct BodyState {
    BodyDef def;
    /// A concave mesh cannot move freely, so its body stays kinematic.
    bool forced_kinematic = false;
    bool kinematic() const { return def.is_kinematic || forced_kinematic; }
    /// Acceleration-mode pushes waiting for the next step (m/s^2, rad/s^2).
    glm::vec3 pending_acceleration{0.0f};
    glm::vec3 pending_angular_acceleration{0.0f};
    /// Velocities at the start of the last step: the speed of an impact, before
    /// the solver took it away.
    glm::vec3 velocity_before_step{0.0f};
    glm::vec3 spin_before_step{0.0f};
};

/// One collider slot. A free slot has no object.
struct Record {
    std::uint32_t generation = 0;
    bool live = false;
    bool enabled = true;
    bool in_world = false;
    bool is_trigger = false;
    int layer = 0;
    std::uint64_t owner = 0;
    glm::vec3 center{0.0f};
    Pose pose;
    std::unique_ptr<BuiltShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when `body` is set
    std::unique_ptr<BodyState> body;

    btRigidBody* rigid() const { return body ? btRigidBody::upcast(object.get()) : nullptr; }
    bool dynamic() const { return body && !body->kinematic(); }
};

/// The contact rule of world.h: a trigger pair reports when either side has a
/// body, a solid pair when either side moves freely. Pairs that fail it neither
/// report nor push anything.
inline bool reports_contacts(const Record& a, const Record& b) {
    return a.is_trigger || b.is_trigger ? bool(a.body || b.body) : a.dynamic() || b.dynamic();
}

/// Bullet's dispatcher that skips the contact search for pairs the contact rule
/// ignores (a kinematic body against the level, say): nothing reads their points.
class RuleDispatcher : public btCollisionDispatcher {
public:
    RuleDispatcher(btCollisionConfiguration* config, const std::vector<Record>& records)
        : btCollisionDispatcher(config), records_(records) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        const auto ia = static_cast<std::size_t>(a->getUserIndex());
        const auto ib = static_cast<std::size_t>(b->getUserIndex());
        return ia >= records_.size() || ib >= records_.size() || reports_contacts(records_[ia], records_[ib]);
    }

private:
    const std::vector<Record>& records_;
};

/// Bullet's pools for contact manifolds and pair algorithms, sized for a level
/// (a few hundred pairs at most) rather than Bullet's 4,096 of each, which it
/// writes through at start-up: 4 MB resident per world. Past the pool Bullet
/// allocates from the heap, so a bigger scene only costs a little speed.
btDefaultCollisionConstructionInfo pool_sizes();

}  // namespace engine::physics::detail

namespace engine::physics {

struct World::Impl {
    using Record = detail::Record;

    Impl();
    ~Impl();

    std::vector<Record> records;  // first: the dispatcher reads it
    btDefaultCollisionConfiguration config{detail::pool_sizes()};
    detail::RuleDispatcher dispatcher{&config, records};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::uint32_t> free_slots;
    std::size_t live_count = 0;
    detail::ContactTracker contacts;
    std::vector<ContactEvent> events;
    std::vector<BodyPose> moved;

    /// The live record of `id`, or nullptr (logging `what` as an error) for a stale id.
    Record* find(ColliderId id, const char* what);
    const Record* find(ColliderId id, const char* what) const;
    ColliderId id_of(std::uint32_t index) const;

    /// Bullet transform of the collider for its object's pose (centre offset applied).
    btTransform collider_transform(const Record& r) const;
    /// Object pose from a Bullet transform of the collider (scale kept from the record).
    Pose object_pose(const Record& r, const btTransform& t) const;

    /// (Re)creates the Bullet object of `r` from its record, keeping velocities.
    void rebuild_object(std::uint32_t index);
    void add_to_world(Record& r);
    void remove_from_world(std::uint32_t index);
    /// Applies trigger flag, layer and slot to the Bullet object.
    void apply_flags(Record& r, std::uint32_t index);
    /// Applies mass, inertia, kinematic and gravity settings to a body.
    void apply_body(Record& r);
};

}  // namespace engine::physics
