// Small helpers shared by the physics tests: a world with quiet logging and
// one-line collider makers.
#pragma once

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/physics/world.h"

namespace physics_test {

using namespace engine::physics;

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine::log::set_stderr_enabled(false); }

    ColliderId box(glm::vec3 at, glm::vec3 half, std::uint64_t owner, int layer = 0, bool trigger = false) {
        ColliderDef def;
        def.shape = BoxShape{half};
        def.pose.position = at;
        def.owner = owner;
        def.layer = layer;
        def.is_trigger = trigger;
        return world.create_collider(def);
    }
    ColliderId sphere(glm::vec3 at, float radius, std::uint64_t owner, bool trigger = false) {
        ColliderDef def;
        def.shape = SphereShape{radius};
        def.pose.position = at;
        def.owner = owner;
        def.is_trigger = trigger;
        return world.create_collider(def);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(kFixedStep);
    }

    World world;
};

/// Forward ray (+Z) from `origin`.
inline Ray forward_from(glm::vec3 origin) { return {origin, {0.0f, 0.0f, 1.0f}}; }

}  // namespace physics_test
