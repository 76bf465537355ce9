// Ray casts and overlap tests of the physics world.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/log/log.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/world.h"
#include "platform/physics/world_impl.h"

namespace engine::physics {

using detail::Record;
using detail::to_bt;
using detail::to_glm;

namespace {

// The filter shared by all three collectors, so rays, sweeps and overlaps agree on what they can
// meet. It reads only the Bullet object: the layer from user index 2 and the trigger state from
// the no-contact-response flag. Both must therefore match the collider's record, or queries go by
// stale settings.
bool accepts(const btCollisionObject* o, LayerMask mask, QueryTriggers triggers) {
    if (!mask.contains(o->getUserIndex2())) return false;
    return triggers == QueryTriggers::Collide || !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Collects ray hits on accepted colliders: the nearest only, or the nearest per collider.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    // `all` picks the mode: false keeps one nearest hit and lets Bullet shorten the search, true
    // keeps one hit per collider over the full ray.
    RayCollector(LayerMask mask, QueryTriggers triggers, bool all) : mask_(mask), triggers_(triggers), all_(all) {
        // Like the game expects of level meshes: faces are hit from the front only.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }

    // Bullet skips candidates at or beyond m_closestHitFraction, so what this method does to that
    // value decides which hits still arrive. Nearest mode lowers it to each hit, so a later call
    // is closer and may overwrite nearest_ without a comparison. The other mode leaves it at its
    // starting value, so colliders behind the first one are still reported.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
        const btCollisionObject* o = result.m_collisionObject;
        // A ray that starts inside a solid does not hit it from within.
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        // A local normal needs only the object's rotation; applying its position too would bend a
        // direction.
        btVector3 normal = normal_in_world ? result.m_hitNormalLocal
                                           : o->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Hit hit{o, result.m_hitFraction, normal};
        if (!all_) {
            nearest_ = hit;
            // hasHit() tests this pointer, and raycast() relies on hasHit() before it reads
            // nearest().
            m_collisionObject = o;
            m_closestHitFraction = result.m_hitFraction;
            return result.m_hitFraction;
        }
        // A mesh can report several triangles on one ray, in no promised order. Hits at fractions
        // 0.6 and then 0.3 on the same object leave a single entry at 0.3.
        auto same = std::find_if(hits_.begin(), hits_.end(), [o](const Hit& h) { return h.object == o; });
        if (same == hits_.end())
            hits_.push_back(hit);
        else if (hit.fraction < same->fraction)
            *same = hit;
        m_collisionObject = o;
        return m_closestHitFraction;
    }

    struct Hit {
        const btCollisionObject* object = nullptr;
        float fraction = 1.0f;
        btVector3 normal;
    };
    const Hit& nearest() const { return nearest_; }
    std::vector<Hit>& hits() { return hits_; }

private:
    LayerMask mask_;
    QueryTriggers triggers_;
    bool all_;
    // Holds a null object until a hit is accepted in nearest mode.
    Hit nearest_;
    std::vector<Hit> hits_;
};

// Gathers each accepted collider touching the probe once.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(LayerMask mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }

    // Runs once per contact point, so one collider may be pushed several times; overlap_sphere()
    // removes the repeats afterwards.
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // The probe can be on either side of the pair, so both are looked at and the one that is
        // not the probe is kept.
        for (const btCollisionObjectWrapper* w : {w0, w1}) {
            const btCollisionObject* o = w->getCollisionObject();
            if (o != probe) found.push_back(static_cast<std::uint32_t>(o->getUserIndex()));
        }
        return 0.0f;
    }

    // Must be set before the test runs. Otherwise the probe would count as a find, and its user
    // index, which is no slot, would be used to index the records.
    const btCollisionObject* probe = nullptr;
    std::vector<std::uint32_t> found;

private:
    LayerMask mask_;
    QueryTriggers triggers_;
};

// Collects every accepted collider a swept sphere meets, the nearest touch per collider.
// The closest fraction is never lowered, so Bullet reports every object on the way.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(LayerMask mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normal_in_world) override {
        const btCollisionObject* o = result.m_hitCollisionObject;
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;  // started inside it
        btVector3 normal = normal_in_world ? result.m_hitNormalLocal
                                           : o->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The hit point is kept as Bullet gives it, with no transform despite the "Local" in its
        // name; sphere_cast_all() hands it out as a world position.
        Hit hit{o, result.m_hitFraction, normal, result.m_hitPointLocal};
        auto same = std::find_if(hits.begin(), hits.end(), [o](const Hit& h) { return h.object == o; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.fraction < same->fraction)
            *same = hit;
        return m_closestHitFraction;
    }

    struct Hit {
        const btCollisionObject* object = nullptr;
        float fraction = 1.0f;
        btVector3 normal;
        btVector3 point;
    };
    std::vector<Hit> hits;

private:
    LayerMask mask_;
    QueryTriggers triggers_;
};

// Normalised direction and end point of a query ray; false for a ray that cannot be cast.
bool prepare(const Ray& ray, float max_distance, glm::vec3& dir, float& length) {
    // The dot product is a squared length, so directions shorter than about 1e-6 are refused
    // before normalize would divide by almost nothing. On false, `dir` and `length` stay unset, so
    // callers must return at once.
    if (!detail::all_finite(ray.origin) || !detail::all_finite(ray.direction) ||
        glm::dot(ray.direction, ray.direction) < 1.0e-12f) {
        log::error("physics: ray cast with a zero or non-finite direction or origin finds nothing");
        return false;
    }
    // NaN needs its own test because `NaN <= 0` is false. An empty range is a quiet miss, without
    // a log entry.
    if (std::isnan(max_distance) || max_distance <= 0.0f) return false;
    dir = glm::normalize(ray.direction);
    // An infinite distance becomes 1e6 here, which keeps the ray's end point finite.
    length = std::min(max_distance, kMaxRayDistance);
    return true;
}

// Turns a Bullet hit into the public result. `length` must be the one the cast used, since the
// fraction is relative to it: 0.25 of a 40-unit ray is a distance of 10.
RayHit make_hit(const std::vector<Record>& records, const Ray& ray, glm::vec3 dir, float length,
                const btCollisionObject* o, float fraction, btVector3 normal) {
    RayHit hit;
    const auto index = static_cast<std::uint32_t>(o->getUserIndex());
    // Ids count slots from one, so slot 0 is given out as index1 1.
    hit.collider = {index + 1, records[index].generation};
    hit.owner = records[index].owner;
    hit.distance = fraction * length;
    hit.point = ray.origin + dir * hit.distance;
    glm::vec3 n = to_glm(normal);
    const float n_len = glm::length(n);
    // A normal too short to normalise is replaced by the one facing straight back along the ray.
    n = n_len > 1.0e-6f ? n / n_len : -dir;
    // The returned normal never points along the ray: with `dir` (0,0,1), a normal of (0,0,1)
    // comes back as (0,0,-1).
    hit.normal = glm::dot(n, dir) > 0.0f ? -n : n;
    return hit;
}

}  // namespace

std::optional<RayHit> World::raycast(const Ray& ray, float max_distance, LayerMask mask,
                                     QueryTriggers triggers) const {
    glm::vec3 dir;
    float length;
    if (!prepare(ray, max_distance, dir, length)) return std::nullopt;
    RayCollector collector(mask, triggers, false);
    impl_->world.rayTest(to_bt(ray.origin), to_bt(ray.origin + dir * length), collector);
    if (!collector.hasHit()) return std::nullopt;
    const auto& h = collector.nearest();
    return make_hit(impl_->records, ray, dir, length, h.object, h.fraction, h.normal);
}

std::vector<RayHit> World::raycast_all(const Ray& ray, float max_distance, LayerMask mask,
                                       QueryTriggers triggers) const {
    std::vector<RayHit> out;
    glm::vec3 dir;
    float length;
    if (!prepare(ray, max_distance, dir, length)) return out;
    RayCollector collector(mask, triggers, true);
    impl_->world.rayTest(to_bt(ray.origin), to_bt(ray.origin + dir * length), collector);
    for (const auto& h : collector.hits()) out.push_back(make_hit(impl_->records, ray, dir, length, h.object, h.fraction, h.normal));
    // Hits arrive in Bullet's traversal order. Equal distances fall back to the slot index, so the
    // same hits sort the same way each time.
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider.index1 < b.collider.index1;
    });
    return out;
}

std::vector<RayHit> World::sphere_cast_all(const Ray& ray, float radius, float max_distance, LayerMask mask,
                                           QueryTriggers triggers) const {
    // Written as a negation so that a NaN radius also becomes a ray cast; positive infinity passes
    // and is refused below.
    if (!(radius > 0.0f)) return raycast_all(ray, max_distance, mask, triggers);
    std::vector<RayHit> out;
    glm::vec3 dir;
    float length;
    if (!prepare(ray, max_distance, dir, length)) return out;
    if (!std::isfinite(radius)) {
        log::error("physics: sphere cast with a non-finite radius finds nothing");
        return out;
    }
    btSphereShape sphere(radius);
    // Both ends have the same rotation, so the sphere only slides along the ray.
    const btTransform from(btQuaternion::getIdentity(), to_bt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), to_bt(ray.origin + dir * length));
    SweepCollector collector(mask, triggers);
    impl_->world.convexSweepTest(&sphere, from, to, collector);
    for (const auto& h : collector.hits) {
        // For a sphere of radius 0.5 swept 20 units at a wall 10 units ahead, the fraction is
        // 0.475 and the distance 9.5, the path of the centre. The point make_hit() derives from
        // that is the centre too, hence the replacement below.
        RayHit hit = make_hit(impl_->records, ray, dir, length, h.object, h.fraction, h.normal);
        hit.point = to_glm(h.point);  // where the sphere touches, not its centre
        out.push_back(hit);
    }
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider.index1 < b.collider.index1;
    });
    return out;
}

std::vector<OverlapHit> World::overlap_sphere(glm::vec3 center, float radius, LayerMask mask,
                                              QueryTriggers triggers) const {
    std::vector<OverlapHit> out;
    if (!detail::all_finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        log::error("physics: overlap test with a bad centre or radius finds nothing");
        return out;
    }
    // A radius of 0 is allowed and tested as a tiny sphere, so the shape never has zero size.
    btSphereShape sphere(std::max(radius, 1.0e-5f));
    // The probe is never added to the world; it and its shape only have to outlive the
    // contactTest() call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    OverlapCollector collector(mask, triggers);
    collector.probe = &probe;
    impl_->world.contactTest(&probe, collector);
    // Sorting comes first because std::unique drops only neighbouring repeats: slots 7, 2, 7
    // become 2, 7. It also gives the slot order the result promises.
    std::sort(collector.found.begin(), collector.found.end());
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    for (std::uint32_t index : collector.found)
        out.push_back({impl_->id_of(index), impl_->records[index].owner});
    return out;
}

}  // namespace engine::physics
