// An engine with the physics module installed, and a component that records
// the contacts its object receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_system.h"

namespace physics_test {

/// Notes every contact as "trigger_enter:<other name>", "trigger_exit:..." or "collision_enter:...".
struct ContactProbe : engine::Component {
    std::vector<std::string> contacts;
    /// When set, the object destroys the other one on its first contact.
    bool destroy_other = false;

    void on_trigger_enter(engine::GameObject& other) override { note("trigger_enter", other); }
    void on_trigger_exit(engine::GameObject& other) override { note("trigger_exit", other); }
    void on_collision_enter(engine::GameObject& other) override { note("collision_enter", other); }

    void note(const char* what, engine::GameObject& other) {
        contacts.push_back(std::string(what) + ":" + other.name());
        if (destroy_other && !other.is_destroyed()) engine().destroy(&other);
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine::log::set_stderr_enabled(false);
        engine::physics::register_physics_types(engine::Registry::instance());
        engine::Registry::instance().component<ContactProbe>("ContactProbe").field("destroy_other",
                                                                                  &ContactProbe::destroy_other);
        physics = &engine::physics::install_physics(eng);
    }
    /// Loads a scene and fails the test on a load error.
    void load(const char* json) { ASSERT_TRUE(eng.load_scene_from_text("t", json)); }
    engine::GameObject& object(const char* path) {
        engine::GameObject* o = eng.find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step_frame();
    }

    engine::Engine eng;
    engine::physics::PhysicsSystem* physics = nullptr;
};

}  // namespace physics_test
