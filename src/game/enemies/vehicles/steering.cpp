// Turning and moving helpers; see steering.h.
#include "game/enemies/vehicles/steering.h"

#include <cmath>

#include "platform/core/engine.h"

namespace game::steer {

// Vector and rotation helpers that guard against zero lengths and, apart from draw_point with its
// use of the engine's shared random generator, depend on their arguments alone.
glm::quat look_rotation(const glm::vec3& direction, const glm::quat& fallback) {
    float len = glm::length(direction);
    // The negated test also catches a NaN length, which a plain `len <= 1e-6f` would let through.
    if (!(len > 1e-6f) || !std::isfinite(len)) return fallback;
    glm::vec3 dir = direction / len;
    glm::vec3 up(0, 1, 0);
    // Near vertical, cross(up, dir) shrinks toward zero and could not be normalized.
    if (std::abs(glm::dot(dir, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Left-handed look rotation: columns are right, up, forward.
    glm::vec3 right = glm::normalize(glm::cross(up, dir));
    glm::vec3 new_up = glm::cross(dir, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, new_up, dir)));
}

glm::quat slerp_clamped(const glm::quat& from, const glm::quat& to, float t) {
    if (!(t > 0.0f)) return from;
    if (t >= 1.0f) return to;
    return glm::normalize(glm::slerp(from, to, t));
}

glm::vec3 move_towards(const glm::vec3& current, const glm::vec3& target, float max_step) {
    glm::vec3 d = target - current;
    float dist = glm::length(d);
    if (dist <= max_step || dist == 0.0f) return target;
    return current + d / dist * max_step;
}

bool same_point(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    // Compares squared lengths, so the limit is 1e-5 units.
    return glm::dot(d, d) < 1e-10f;
}

int draw_point(int count, int current) {
    auto draw = [count] {
        int i = engine::Engine::current().random().range(1, count);
        return i < count ? i : 0;
    };
    // With count 4 the candidates are 1, 2 and 3; with count 2 only 1 is left, and redrawing while
    // it equals `current` would never end.
    int candidates = count > 1 ? count - 1 : 1;
    int pick = draw();
    if (candidates < 2) return pick;  // nothing else to choose from
    while (pick == current) pick = draw();
    return pick;
}

namespace {

void collect(engine::GameObject& o, std::vector<engine::ObjectRef>& out) {
    out.emplace_back(&o);
    for (engine::Transform* c : o.transform().children()) collect(c->game_object(), out);
}

}  // namespace

std::vector<engine::ObjectRef> container_points(engine::GameObject& container) {
    std::vector<engine::ObjectRef> out;
    collect(container, out);
    return out;
}

glm::vec3 point_position(const std::vector<engine::ObjectRef>& points, int index,
                         const glm::vec3& fallback) {
    if (index < 0 || index >= int(points.size())) return fallback;
    engine::GameObject* p = points[size_t(index)].get();
    return p ? p->transform().position() : fallback;
}

}  // namespace game::steer
