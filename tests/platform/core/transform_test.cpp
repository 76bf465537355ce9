#include <gtest/gtest.h>

#include "platform/core/engine.h"

using engine::Engine;

static void expect_vec(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerRoundTripAndAxes) {
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(350, 45, 5), glm::vec3(80, 0, 0)})
        expect_vec(engine::quat_to_euler(engine::euler_to_quat(e)), e);
    // Yaw 90 turns forward from +Z to +X; pitch +90 looks down.
    expect_vec(engine::euler_to_quat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    expect_vec(engine::euler_to_quat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST(Transform, WorldAndLocalThroughParents) {
    Engine eng;
    auto* p = eng.create_object("p");
    auto* c = eng.create_object("c", p);
    p->transform().set_position({10, 0, 0});
    p->transform().set_euler_angles({0, 90, 0});
    c->transform().set_local_position({0, 0, 2});
    expect_vec(c->transform().position(), {12, 0, 0});
    expect_vec(c->transform().forward(), {1, 0, 0});
    c->transform().set_position({10, 5, 0});
    expect_vec(c->transform().local_position(), {0, 5, 0});
    // Detach keeps the world pose.
    c->transform().set_parent(nullptr);
    expect_vec(c->transform().position(), {10, 5, 0});
    expect_vec(c->transform().forward(), {1, 0, 0});
    EXPECT_EQ(p->transform().child_count(), 0);
}

TEST(Transform, LookAtAndFind) {
    Engine eng;
    auto* o = eng.create_object("o");
    o->transform().look_at({0, 0, -5});
    expect_vec(o->transform().forward(), {0, 0, -1});
    glm::quat before = o->transform().rotation();
    o->transform().look_at(o->transform().position());  // zero direction: unchanged, no NaN
    EXPECT_EQ(o->transform().rotation(), before);
    auto* a = eng.create_object("a", o);
    eng.create_object("b", a);
    EXPECT_NE(o->transform().find("a/b"), nullptr);
    EXPECT_EQ(o->transform().find("a/x"), nullptr);
    EXPECT_EQ(eng.find("/o/a/b")->name(), "b");
}
