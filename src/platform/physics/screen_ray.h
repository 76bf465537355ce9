// The ray from a camera through a point of the screen, as the gun uses to aim
// through the middle of the view.
#pragma once

#include <glm/vec2.hpp>

#include "platform/physics/types.h"

namespace engine::physics {

/// What the ray needs to know about the camera.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< forward = rotation * (0, 0, 1)
    float fov_y_degrees = 60.0f;                  ///< vertical field of view
    float aspect = 0.0f;                          ///< width / height; 0 takes the viewport's
    float near_clip = 0.3f;                       ///< the ray starts on this plane, units
};

/// The ray through `screen_point` (pixels, origin at the bottom-left corner of a
/// viewport of `viewport_size` pixels, y up). The ray starts on the near plane
/// and its direction is normalised. Bad input (an empty viewport, a field of view
/// outside (0, 180)) gives the camera's forward ray.
Ray screen_point_to_ray(const CameraView& camera, glm::vec2 screen_point, glm::vec2 viewport_size);

}  // namespace engine::physics
