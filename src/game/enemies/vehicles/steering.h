// Small turning and moving helpers shared by the vehicles and the birds. A
// turn toward a point the object already stands on has no direction; these
// helpers then keep the current rotation instead of producing an invalid one.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/ref.h"

namespace game::steer {

/// The rotation whose forward axis points along `direction` (world up kept);
/// `fallback` when the direction is zero or not finite.
glm::quat look_rotation(const glm::vec3& direction, const glm::quat& fallback);

/// Spherical step from `from` toward `to` by `t`, clamped to [0, 1].
glm::quat slerp_clamped(const glm::quat& from, const glm::quat& to, float t);

/// `current` moved toward `target` by at most `max_step` units (lands exactly on it).
glm::vec3 move_towards(const glm::vec3& current, const glm::vec3& target, float max_step);

/// Positions this close (units) count as the same point, as the exact arrival tests need.
bool same_point(const glm::vec3& a, const glm::vec3& b);

/// Draws a wander point index from `count` points: a whole number in [1, count), 0
/// when that is not below `count`, again while it equals `current`. With fewer than
/// two points to choose from a different point cannot exist; the only candidate is
/// then returned even when it equals `current`, so the draw always ends.
int draw_point(int count, int current);

/// A point container's own object followed by all its descendants, depth first.
std::vector<engine::ObjectRef> container_points(engine::GameObject& container);

/// The position of point `index` of `points`; `fallback` when it is out of range or gone.
glm::vec3 point_position(const std::vector<engine::ObjectRef>& points, int index,
                         const glm::vec3& fallback);

}  // namespace game::steer
