// Small levels for the navigation tests: flat ground with optional box obstacles.
#pragma once

#include "platform/nav/crowd.h"
#include "platform/nav/nav_mesh_builder.h"

#include <gtest/gtest.h>

#include <memory>

namespace nav_test {

/// Ground from -half to +half on X and Z at y = 0, one box of `box_half` extents at the origin.
inline std::unique_ptr<engine::nav::NavMesh> ground_with_box(float half = 20.0f,
                                                             glm::vec3 box_half = {2.0f, 1.0f, 2.0f}) {
    engine::nav::NavMeshBuilder b;
    b.add_walkable_rect({-half, -half}, {half, half});
    if (box_half.x > 0.0f) b.add_box_obstacle({0.0f, box_half.y, 0.0f}, box_half);
    auto result = b.build();
    EXPECT_TRUE(result) << result.error;
    return std::move(result.mesh);
}

/// Steps the crowd `seconds` of game time at 60 frames a second.
inline void run(engine::nav::Crowd& crowd, float seconds, float dt = 1.0f / 60.0f) {
    for (int i = 0, n = int(seconds / dt + 0.5f); i < n; ++i) crowd.update(dt);
}

/// True while the point is outside the box footprint shrunk by `margin`.
inline bool outside_box(glm::vec3 p, glm::vec3 box_half, float margin = 0.05f) {
    return std::abs(p.x) > box_half.x - margin || std::abs(p.z) > box_half.z - margin;
}

}  // namespace nav_test
