// The ray from a camera through a screen point.
#include "platform/physics/screen_ray.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine::physics {

Ray screen_point_to_ray(const CameraView& camera, glm::vec2 screen_point, glm::vec2 viewport_size) {
    const glm::quat rotation = glm::normalize(camera.rotation);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const bool usable = viewport_size.x > 0.0f && viewport_size.y > 0.0f && camera.fov_y_degrees > 0.0f &&
                        camera.fov_y_degrees < 180.0f && std::isfinite(screen_point.x) &&
                        std::isfinite(screen_point.y);
    const float near_clip = camera.near_clip > 0.0f ? camera.near_clip : 0.0f;
    if (!usable) return {camera.position + forward * near_clip, forward};

    const float aspect = camera.aspect > 0.0f ? camera.aspect : viewport_size.x / viewport_size.y;
    // Normalised device coordinates: -1 at the left/bottom edge, +1 at the right/top.
    const glm::vec2 ndc = screen_point / viewport_size * 2.0f - 1.0f;
    const float tan_half = std::tan(glm::radians(camera.fov_y_degrees) * 0.5f);
    // A point on the plane one unit in front of the camera.
    const glm::vec3 on_plane = forward + rotation * glm::vec3(ndc.x * tan_half * aspect, ndc.y * tan_half, 0.0f);
    return {camera.position + on_plane * near_clip, glm::normalize(on_plane)};
}

}  // namespace engine::physics
