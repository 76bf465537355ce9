// Begin and end of contacts, found by comparing each step's touching pairs with
// the previous step's.
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/world_impl.h"

namespace engine::physics::detail {
namespace {

// Points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;

// Velocity of the body of `r` at world point `at` as it was when the step began
// (kinematic bodies: as driven during the step).
glm::vec3 point_velocity(const Record& r, const btVector3& at) {
    const btRigidBody* body = r.rigid();
    if (!body) return glm::vec3(0.0f);
    const glm::vec3 arm = to_glm(at - body->getCenterOfMassPosition());
    if (r.dynamic()) return r.body->velocity_before_step + glm::cross(r.body->spin_before_step, arm);
    return to_glm(body->getLinearVelocity()) + glm::cross(to_glm(body->getAngularVelocity()), arm);
}

}  // namespace

bool ContactTracker::Pair::operator<(const Pair& o) const {
    return std::tie(a, b, trigger) < std::tie(o.a, o.b, o.trigger);
}

void ContactTracker::update(btDispatcher& dispatcher, const std::vector<Record>& records,
                            std::vector<ContactEvent>& out) {
    scratch_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btManifoldPoint* deepest = nullptr;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            if (pt.getDistance() <= kContactOffset && (!deepest || pt.getDistance() < deepest->getDistance()))
                deepest = &pt;
        }
        if (!deepest) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        const auto i0 = static_cast<std::uint32_t>(o0->getUserIndex());
        const auto i1 = static_cast<std::uint32_t>(o1->getUserIndex());
        if (i0 >= records.size() || i1 >= records.size()) continue;
        const Record& r0 = records[i0];
        const Record& r1 = records[i1];
        Pair pair;
        pair.trigger = r0.is_trigger || r1.is_trigger;
        // A contact needs a body on one side; a collision needs one that moves freely.
        if (!reports_contacts(r0, r1)) continue;
        // Bullet's normal points from body 1 towards body 0.
        bool swap = pair.trigger ? !r0.is_trigger || (r1.is_trigger && i1 < i0) : i1 < i0;
        pair.a = swap ? i1 : i0;
        pair.b = swap ? i0 : i1;
        const btVector3 mid = (deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f;
        pair.point = to_glm(mid);
        pair.normal = to_glm(deepest->m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
        const glm::vec3 v0 = point_velocity(r0, mid);
        const glm::vec3 v1 = point_velocity(r1, mid);
        pair.relative_velocity = swap ? v1 - v0 : v0 - v1;
        scratch_.push_back(pair);
    }
    std::sort(scratch_.begin(), scratch_.end());
    // Compound manifolds can repeat a pair; keep one.
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end(),
                               [](const Pair& x, const Pair& y) { return x.same(y); }),
                   scratch_.end());

    auto event = [&](const Pair& p, ContactKind kind) {
        ContactEvent e;
        e.kind = kind;
        e.a = {p.a + 1, records[p.a].generation};
        e.b = {p.b + 1, records[p.b].generation};
        e.owner_a = records[p.a].owner;
        e.owner_b = records[p.b].owner;
        if (kind == ContactKind::TriggerEnter || kind == ContactKind::CollisionEnter) {
            e.point = p.point;
            e.normal = p.normal;
            e.relative_velocity = p.relative_velocity;
        }
        out.push_back(e);
    };
    auto in = [](const std::vector<Pair>& list, const Pair& p) {
        auto it = std::lower_bound(list.begin(), list.end(), p);
        return it != list.end() && it->same(p);
    };
    for (const Pair& old : touching_)
        if (!in(scratch_, old)) event(old, old.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit);
    for (const Pair& now : scratch_)
        if (!in(touching_, now)) event(now, now.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter);
    touching_.swap(scratch_);
}

void ContactTracker::forget(std::uint32_t index) {
    std::erase_if(touching_, [index](const Pair& p) { return p.a == index || p.b == index; });
}

}  // namespace engine::physics::detail
