// The animation curves of the interface animations: a list of keys (time,
// value) set in the scene, read by linear interpolation and held flat beyond
// the first and last keys. An empty curve is the straight line value = time,
// so an animation without a designed curve still runs to its end.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace game {

using anim_curve = std::vector<glm::vec2>;

/// The curve's value at `t`.
float evaluate_curve(const anim_curve& curve, float t);

}  // namespace game
