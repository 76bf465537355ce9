// How vehicles, birds and enemy fire reach the scene around them: point lists
// and point containers found by tag, the main camera's shake, and one-shot
// sounds played at a position.
#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class class_of_trans;

namespace links {

/// The point list (`class_of_trans`) on the object tagged `tag`; nullptr when absent.
class_of_trans* point_list(std::string_view tag);

/// The container's own object followed by all its descendants, depth first.
std::vector<engine::ObjectRef> container_points(engine::GameObject& container);

/// The position of point `index` of `points`; `fallback` when it is out of range or gone.
glm::vec3 point_position(const std::vector<engine::ObjectRef>& points, int index,
                         const glm::vec3& fallback);

/// Switches on the shake of the main camera (its `camera_shake`), when there is one.
void shake_camera();

/// The object tagged "Player"; nullptr when absent.
engine::GameObject* player();

}  // namespace links
}  // namespace game
