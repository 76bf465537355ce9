/*
 * Checks how a screen point becomes a world ray, and how a character controller records its
 * velocity. The ray tests compare directions and near-plane origins with values worked out from
 * the field of view and the aspect ratio, then feed in unusable sizes and angles.
 */
#include <gtest/gtest.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/screen_ray.h"

namespace {

using namespace engine::physics;

// Twice as wide as high, so mix-ups between the horizontal and vertical angles show up.
constexpr glm::vec2 kViewport{800.0f, 400.0f};

// Both vectors must have unit length. The clamp matters because rounding can push the dot product
// of equal directions just above 1, where acos gives NaN.
float angle_between(glm::vec3 a, glm::vec3 b) { return glm::degrees(std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f))); }

TEST(ScreenRay, CentreIsTheCameraForward) {
    CameraView camera;
    camera.position = {1, 2, 3};
    camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // facing +X
    const Ray ray = screen_point_to_ray(camera, kViewport * 0.5f, kViewport);
    EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // The camera's x of 1 plus 0.3 along its forward axis gives 1.3.
    EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(1.3f, 2, 3)), 0.0f, 1e-5f);  // on the near plane
}

TEST(ScreenRay, EdgesSpanTheFieldOfView) {
    CameraView camera;
    camera.fov_y_degrees = 60.0f;
    const glm::vec3 forward{0, 0, 1};
    // The middle of the top edge: only the vertical angle counts, which is half of 60 degrees.
    const Ray top = screen_point_to_ray(camera, {400, 400}, kViewport);
    const Ray bottom = screen_point_to_ray(camera, {400, 0}, kViewport);
    const Ray right = screen_point_to_ray(camera, {800, 200}, kViewport);
    EXPECT_NEAR(angle_between(top.direction, forward), 30.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0.0f);  // screen y grows upwards
    EXPECT_LT(bottom.direction.y, 0.0f);
    // Horizontal half-angle: atan(tan(30 deg) * aspect 2).
    EXPECT_NEAR(angle_between(right.direction, forward), glm::degrees(std::atan(std::tan(glm::radians(30.0f)) * 2.0f)), 1e-3f);
    EXPECT_GT(right.direction.x, 0.0f);  // +X is right
    // The near-plane origin of an edge ray lies 0.3 units ahead.
    EXPECT_NEAR(top.origin.z, 0.3f, 1e-6f);

    camera.aspect = 1.0f;  // the camera's own aspect wins over the viewport's
    const Ray square = screen_point_to_ray(camera, {800, 200}, kViewport);
    // With aspect 1 the horizontal half-angle equals the vertical one, 30 degrees; the viewport's
    // aspect of 2 would give about 49.
    EXPECT_NEAR(angle_between(square.direction, forward), 30.0f, 1e-3f);
}

TEST(ScreenRay, BadInputGivesTheForwardRay) {
    CameraView camera;
    // A zero width and a negative height, each of which rules out a usable aspect ratio.
    for (glm::vec2 viewport : {glm::vec2(0, 400), glm::vec2(800, -1)}) {
        const Ray ray = screen_point_to_ray(camera, {10, 10}, viewport);
        EXPECT_EQ(ray.direction, glm::vec3(0, 0, 1));
    }
    // Half of 180 degrees is 90, where the tangent has no finite value.
    camera.fov_y_degrees = 180.0f;
    EXPECT_EQ(screen_point_to_ray(camera, {10, 10}, kViewport).direction, glm::vec3(0, 0, 1));
}

TEST(CharacterController, RecordsVelocity) {
    CharacterController controller;
    EXPECT_EQ(controller.velocity(), glm::vec3(0.0f));
    controller.set_velocity({1, 0, 2});
    EXPECT_EQ(controller.velocity(), glm::vec3(1, 0, 2));
    EXPECT_EQ(controller.move({0.1f, 0, 0}, 0.02f), glm::vec3(0.1f, 0, 0));
    // Velocity is the displacement divided by the time step: 0.1 / 0.02 = 5. It replaces the value
    // set before.
    EXPECT_NEAR(controller.velocity().x, 5.0f, 1e-5f);
    controller.move({1, 0, 0}, 0.0f);
    // A step of zero time gives zero velocity instead of a division by zero.
    EXPECT_EQ(controller.velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(controller.is_grounded());
}

}  // namespace
