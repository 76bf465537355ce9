// The physics system: colliders and bodies in step with their objects, the
// physics step, pose write-back, contact delivery and scene-level queries.
#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine::physics {
namespace {

// Keeps a physics world and the scene's transforms in agreement. Colliders and bodies enter
// through attach and leave through detach, while bind decides whether a collider has no body, is
// its Rigidbody's own, or rides along with one. A fixed step sends changes to the world, steps it,
// writes moved bodies back and then calls contact handlers. Queries use the same world, after a
// sync if none has run in the current frame. The synced_ values on colliders and applied_ on
// bodies record what the world was last told, so that only differences are sent.
bool same_pose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

Pose world_pose(const Transform& t) { return {t.position(), t.rotation(), t.lossy_scale()}; }

// A body definition the world accepts: a bad mass is reported and replaced by 1 kg.
BodyDef checked(const Rigidbody& body) {
    BodyDef def = body.def();
    // NaN fails every comparison, so the test for <= 0 alone would let it through; isfinite
    // catches it, and infinity too.
    if (!std::isfinite(def.mass) || def.mass <= 0.0f) {
        log::error("Rigidbody on " + body.game_object().path() + ": mass " + std::to_string(def.mass) +
                   " must be above 0; using 1");
        def.mass = 1.0f;
    }
    return def;
}

// A body that only carries a child collider along with its parent's body.
constexpr BodyDef kFollower{.mass = 1.0f, .is_kinematic = true, .use_gravity = false};

// Calls the handler for `kind` on the receiver's active components. An empty reference does
// nothing, which deliver_contacts relies on for colliders without a separate body object.
void deliver(const ObjectRef& receiver, GameObject& other, ContactKind kind) {
    GameObject* o = receiver.get();
    if (!o) return;
    // Index loop: a handler may add components or destroy things.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->is_destroyed() || !c->is_active_and_enabled()) continue;
        switch (kind) {
            case ContactKind::TriggerEnter: c->on_trigger_enter(other); break;
            case ContactKind::TriggerExit: c->on_trigger_exit(other); break;
            case ContactKind::CollisionEnter: c->on_collision_enter(other); break;
            // Components get no call when a collision ends; the event stops here.
            case ContactKind::CollisionExit: break;
        }
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {}

PhysicsSystem::~PhysicsSystem() {
    // Colliders may outlive the system. Clearing system_ keeps their on_disable and destructor
    // from calling detach on a freed object.
    for (Collider* c : colliders_) {
        c->system_ = nullptr;
        c->id_ = {};
    }
}

// index1 counts from 1, so the id with index1 3 is found at by_slot_[2]. The world is asked as
// well because a slot number alone does not show whether the id is still current.
Collider* PhysicsSystem::collider(ColliderId id) const {
    if (id.is_null() || id.index1 > by_slot_.size() || !world_.is_valid(id)) return nullptr;
    return by_slot_[id.index1 - 1];
}

// --- membership ------------------------------------------------------------

void PhysicsSystem::attach(Collider& c) {
    if (c.system_) return;
    c.system_ = this;
    colliders_.push_back(&c);
    // The synced values are stored before the shape is made. If make_shape fails, the next sync
    // finds the key and centre unchanged and does not try again, so the error is not logged on
    // every step.
    c.synced_key_ = c.shape_key();
    c.synced_center_ = c.center;
    c.synced_trigger_ = c.is_trigger;
    c.synced_layer_ = c.game_object().layer();
    c.synced_revision_ = c.transform().world_revision();
    c.synced_pose_ = world_pose(c.transform());
    c.role_ = Collider::BodyRole::None;
    c.bound_ = nullptr;
    // A shape that cannot be made leaves the collider registered without a world
    // handle; a later change of its fields tries again.
    std::optional<Shape> shape = c.make_shape(*this);
    if (!shape) return;
    ColliderDef def;
    def.shape = std::move(*shape);
    def.center = c.center;
    def.is_trigger = c.is_trigger;
    def.layer = c.synced_layer_;
    def.owner = reinterpret_cast<std::uintptr_t>(&c.game_object());
    def.pose = c.synced_pose_;
    c.id_ = world_.create_collider(def);
    if (c.id_.is_null()) return;
    // Slots are the world's choice and may lie beyond the end: with two entries and index1 5, the
    // table grows to five and the gaps stay null.
    if (by_slot_.size() < c.id_.index1) by_slot_.resize(c.id_.index1, nullptr);
    by_slot_[c.id_.index1 - 1] = &c;
    // Has to come after id_ is set, since bind returns at once for a collider without a world
    // handle.
    bind(c);
}

void PhysicsSystem::detach(Collider& c) {
    if (c.system_ != this) return;
    // A destroyed collider is being freed without callbacks: touch nothing else.
    const bool quiet = c.is_destroyed();
    // Kept in a local because bound_ is cleared below, while the hand-over at the end still needs
    // the body.
    Rigidbody* body = c.bound_;
    if (c.role_ == Collider::BodyRole::Main && body && body->collider_ == &c) body->collider_ = nullptr;
    if (!c.id_.is_null()) {
        by_slot_[c.id_.index1 - 1] = nullptr;
        world_.remove_collider(c.id_);
    }
    std::erase(colliders_, &c);
    c.system_ = nullptr;
    c.id_ = {};
    c.role_ = Collider::BodyRole::None;
    c.bound_ = nullptr;
    // Another collider on the body's object may take over as its own.
    if (!quiet && body && body->system_ && !body->collider_)
        for (Collider* other : std::vector<Collider*>(colliders_))
            if (&other->game_object() == &body->game_object()) bind(*other);
}

void PhysicsSystem::attach(Rigidbody& body) {
    if (body.system_) return;
    // Set before the rebinding, because attached_rigidbody ignores bodies whose system_ is null.
    body.system_ = this;
    body.collider_ = nullptr;
    rebind_under(body.transform(), nullptr);
    if (!body.collider_)
        log::warning("Rigidbody on " + body.game_object().path() + " has no collider on its object; it does not move");
}

void PhysicsSystem::detach(Rigidbody& body) {
    if (body.system_ != this) return;
    // Cleared first so that the rebinding below no longer finds this body; its colliders then go
    // to the next body further up, or to none.
    body.system_ = nullptr;
    body.collider_ = nullptr;
    if (body.is_destroyed()) {
        // Freed without callbacks: drop the bodies it gave, without walking the tree.
        for (Collider* c : colliders_)
            if (c->bound_ == &body) {
                // The body is about to be freed, so a bound_ left in place would dangle.
                c->bound_ = nullptr;
                c->role_ = Collider::BodyRole::None;
                if (!c->id_.is_null()) world_.remove_body(c->id_);
            }
        return;
    }
    rebind_under(body.transform(), nullptr);
}

void PhysicsSystem::rebind_under(const Transform& root, const Collider* except) {
    for (Collider* c : std::vector<Collider*>(colliders_))
        if (c != except && c->transform().is_child_of(&root)) bind(*c);
}

// Works out afresh which body the collider belongs to and changes the world only if the answer
// differs. It can be called repeatedly, whenever a collider or a body comes or goes.
void PhysicsSystem::bind(Collider& c) {
    if (c.id_.is_null()) return;
    Rigidbody* body = c.attached_rigidbody();
    Collider::BodyRole role = Collider::BodyRole::None;
    if (body) {
        const bool own_object = &body->game_object() == &c.game_object();
        // A body has at most one Main collider, on its own object. With a box and a sphere beside
        // the Rigidbody, whichever is bound first becomes Main and the other a Follower; a
        // collider on a child object is a Follower in any case.
        role = own_object && (!body->collider_ || body->collider_ == &c) ? Collider::BodyRole::Main
                                                                          : Collider::BodyRole::Follower;
    }
    if (role == c.role_ && body == c.bound_) return;
    // Gives up the old body's Main place before taking the new role, or that body would go on
    // naming a collider it no longer owns.
    if (c.role_ == Collider::BodyRole::Main && c.bound_ && c.bound_->collider_ == &c) c.bound_->collider_ = nullptr;
    c.role_ = role;
    c.bound_ = body;
    switch (role) {
        case Collider::BodyRole::None: world_.remove_body(c.id_); break;
        // A follower's body is kinematic: it gets its pose from the object's transform through
        // sync, not from the simulation.
        case Collider::BodyRole::Follower: world_.add_body(c.id_, kFollower); break;
        case Collider::BodyRole::Main:
            body->collider_ = &c;
            // Remembers the definition the world receives, which sync_body_fields later compares
            // with the component's fields.
            body->applied_ = checked(*body);
            world_.add_body(c.id_, body->applied_);
            break;
    }
}

// --- stepping --------------------------------------------------------------

void PhysicsSystem::sync(Collider& c) {
    if (c.shape_key() != c.synced_key_ || c.center != c.synced_center_) {
        // A new shape: rebuilt after the pass (its contacts start over).
        rebuild_.push_back(&c);
        // Layer, trigger flag and pose need no update here, since attach reads them all again.
        return;
    }
    // Nothing in the world to update; a collider whose shape failed gets another attempt only
    // through the key and centre test above.
    if (c.id_.is_null()) return;
    const int layer = c.game_object().layer();
    if (layer != c.synced_layer_) {
        world_.set_layer(c.id_, layer);
        c.synced_layer_ = layer;
    }
    if (c.is_trigger != c.synced_trigger_) {
        world_.set_trigger(c.id_, c.is_trigger);
        c.synced_trigger_ = c.is_trigger;
    }
    // Most colliders stand still: an unchanged revision is an unchanged pose.
    const std::uint32_t revision = c.transform().world_revision();
    if (revision != c.synced_revision_) {
        c.synced_revision_ = revision;
        const Pose pose = world_pose(c.transform());
        // A transform can be written without ending up anywhere new. Comparing the poses avoids a
        // needless set_pose, which would teleport the body.
        if (!same_pose(pose, c.synced_pose_)) {
            world_.set_pose(c.id_, pose);
            c.synced_pose_ = pose;
        }
    }
    // Followers keep the fixed kFollower definition, so only the Main collider passes the
    // Rigidbody's fields on.
    if (c.role_ == Collider::BodyRole::Main) sync_body_fields(c);
}

void PhysicsSystem::sync_body_fields(Collider& c) {
    Rigidbody& body = *c.bound_;
    BodyDef& applied = body.applied_;
    if (body.is_kinematic != applied.is_kinematic) {
        world_.set_kinematic(c.id_, body.is_kinematic);
        applied.is_kinematic = body.is_kinematic;
    }
    if (body.use_gravity != applied.use_gravity) {
        world_.set_use_gravity(c.id_, body.use_gravity);
        applied.use_gravity = body.use_gravity;
    }
    if (body.mass != applied.mass) {
        applied.mass = checked(body).mass;
        world_.set_mass(c.id_, applied.mass);
    }
    if (body.drag != applied.linear_damping || body.angular_drag != applied.angular_damping) {
        applied.linear_damping = body.drag;
        applied.angular_damping = body.angular_drag;
        world_.set_damping(c.id_, body.drag, body.angular_drag);
    }
}

void PhysicsSystem::sync_transforms() {
    rebuild_.clear();
    for (Collider* c : colliders_) sync(*c);
    // Done after the loop because detach erases from colliders_ and attach appends to it, which
    // would invalidate the iteration above.
    for (Collider* c : rebuild_) {
        detach(*c);
        attach(*c);
    }
    rebuild_.clear();
    synced_frame_ = engine_.time().frame_count;
}

// At most one sync per frame is made for queries. A transform moved after it is seen by queries
// once the next fixed step or a query in a later frame has synced again.
void PhysicsSystem::sync_if_stale() {
    if (synced_frame_ != engine_.time().frame_count) sync_transforms();
}

void PhysicsSystem::write_back() {
    for (const BodyPose& moved : world_.moved_bodies()) {
        Collider* c = collider(moved.collider);
        if (!c) continue;
        Transform& t = c->transform();
        // Only position and rotation come back from the world; the object's scale is left alone.
        t.set_position(moved.pose.position);
        t.set_rotation(moved.pose.rotation);
        // Remember what the transform reads back, so only a move by game code teleports the body.
        c->synced_revision_ = t.world_revision();
        c->synced_pose_ = world_pose(t);
    }
}

void PhysicsSystem::deliver_contacts() {
    // Copied (into reused storage): handlers may create or remove colliders.
    events_.assign(world_.events().begin(), world_.events().end());
    for (const ContactEvent& e : events_) {
        Collider* a = collider(e.a);
        Collider* b = collider(e.b);
        // A handler for an earlier event may have removed one of the colliders. Its id then
        // resolves to null and the remaining events that name it are dropped.
        if (!a || !b) continue;
        GameObject& object_a = a->game_object();
        GameObject& object_b = b->game_object();
        // Returns the body's object only when it is not the collider's own, so that no object is
        // told twice. For an arm collider under a root that holds the Rigidbody, the arm is called
        // first and then the root.
        auto body_object = [](const Collider* c) -> ObjectRef {
            return c->bound_ && &c->bound_->game_object() != &c->game_object() ? ObjectRef(&c->bound_->game_object())
                                                                                 : ObjectRef();
        };
        // All four receivers are fixed before the first call, because a handler may destroy an
        // object or change bound_.
        const ObjectRef ra(&object_a), rb(&object_b), body_a = body_object(a), body_b = body_object(b);
        deliver(ra, object_b, e.kind);
        deliver(body_a, object_b, e.kind);
        deliver(rb, object_a, e.kind);
        deliver(body_b, object_a, e.kind);
    }
}

// The order matters: syncing first lets the step see what game code changed, and writing back
// before delivery lets handlers read the poses this step produced.
void PhysicsSystem::fixed_step() {
    sync_transforms();
    world_.step(engine_.time().fixed_delta_time);
    write_back();
    deliver_contacts();
}

// --- queries ---------------------------------------------------------------

namespace {

// Turns a world hit into scene terms. A hit whose collider cannot be resolved gives nullopt:
// raycast then reports no hit, and the list queries leave that entry out.
std::optional<RaycastHit> to_scene_hit(const PhysicsSystem& system, const RayHit& hit) {
    Collider* c = system.collider(hit.collider);
    if (!c) return std::nullopt;
    return RaycastHit{c, &c->game_object(), hit.point, hit.normal, hit.distance};
}

}  // namespace

std::optional<RaycastHit> PhysicsSystem::raycast(const Ray& ray, float max_distance, LayerMask mask,
                                                 QueryTriggers triggers) {
    sync_if_stale();
    const auto hit = world_.raycast(ray, max_distance, mask, triggers);
    return hit ? to_scene_hit(*this, *hit) : std::nullopt;
}

std::vector<RaycastHit> PhysicsSystem::raycast_all(const Ray& ray, float max_distance, LayerMask mask,
                                                   QueryTriggers triggers) {
    sync_if_stale();
    std::vector<RaycastHit> out;
    for (const RayHit& hit : world_.raycast_all(ray, max_distance, mask, triggers))
        if (auto scene_hit = to_scene_hit(*this, hit)) out.push_back(*scene_hit);
    return out;
}

std::vector<RaycastHit> PhysicsSystem::sphere_cast_all(const Ray& ray, float radius, float max_distance,
                                                       LayerMask mask, QueryTriggers triggers) {
    sync_if_stale();
    std::vector<RaycastHit> out;
    for (const RayHit& hit : world_.sphere_cast_all(ray, radius, max_distance, mask, triggers))
        if (auto scene_hit = to_scene_hit(*this, hit)) out.push_back(*scene_hit);
    return out;
}

std::optional<RaycastHit> PhysicsSystem::raycast_from_camera(const Transform& camera, float fov_y_degrees,
                                                             glm::vec2 screen_point, glm::vec2 viewport,
                                                             float max_distance, LayerMask mask,
                                                             QueryTriggers triggers) {
    // The field of view is a parameter because only position and rotation are read from the
    // transform. The sync happens inside raycast.
    CameraView view;
    view.position = camera.position();
    view.rotation = camera.rotation();
    view.fov_y_degrees = fov_y_degrees;
    return raycast(screen_point_to_ray(view, screen_point, viewport), max_distance, mask, triggers);
}

std::vector<Collider*> PhysicsSystem::overlap_sphere(glm::vec3 center, float radius, LayerMask mask,
                                                     QueryTriggers triggers) {
    sync_if_stale();
    std::vector<Collider*> out;
    // The world's order is kept, and hits without a resolvable collider are skipped, so the result
    // holds no null pointers.
    for (const OverlapHit& hit : world_.overlap_sphere(center, radius, mask, triggers))
        if (Collider* c = collider(hit.collider)) out.push_back(c);
    return out;
}

}  // namespace engine::physics
