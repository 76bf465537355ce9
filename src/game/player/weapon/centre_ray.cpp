// The shot's ray; see centre_ray.h.
#include "game/player/weapon/centre_ray.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace game {

std::optional<AimHit> centre_ray(float max_distance, int skipped_layer) {
    if (!engine::Engine::exists()) return std::nullopt;
    engine::Engine& eng = engine::Engine::current();
    engine::GameObject* cam = eng.main_camera();
    auto* physics = eng.system<engine::physics::PhysicsSystem>();
    if (!cam || !physics) return std::nullopt;
    // Through the middle of the view the ray is the camera's own forward axis,
    // whatever the field of view.
    engine::physics::Ray ray;
    ray.origin = cam->transform().position();
    ray.direction = cam->transform().forward();
    const auto hits = physics->raycast_all(ray, max_distance, engine::physics::LayerMask::all_except(skipped_layer),
                                           engine::physics::QueryTriggers::Collide);
    auto is_head = [](const engine::physics::RaycastHit& h) { return h.object->compare_tag("head"); };
    const engine::physics::RaycastHit* solid = nullptr;
    for (const auto& h : hits) {  // nearest first
        if (!h.object || !h.collider) continue;
        if (is_head(h)) return AimHit{h.object, h.point};
        if (h.collider->is_trigger) continue;
        solid = &h;
        break;
    }
    if (!solid) return std::nullopt;
    // Through the body into its own head: a head shot.
    const engine::Transform* body_root = solid->object->transform().root();
    for (const auto& h : hits)
        if (h.object && h.distance > solid->distance && is_head(h) && h.object->transform().root() == body_root)
            return AimHit{h.object, h.point};
    return AimHit{solid->object, solid->point};
}

}  // namespace game
