/*
 * Checks rotation conversions and the link between local and world poses in a parent tree, using
 * positions that can be worked out by hand. Yaw 90 turns +Z to +X, and most of the expected
 * numbers follow from that. World poses are kept between reads, so the last test reads a pose,
 * changes something above it and reads again, to catch a value that was not renewed.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

using engine::Engine;

// Compares each axis with a small tolerance, since float trigonometry does not give exact zeros
// and ones.
static void expect_vec(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerRoundTripAndAxes) {
    // The angles are already in the form that comes back, from 0 up to 360: 270 must not return as
    // -90. Pitch stays below 90, where yaw and roll could no longer be told apart.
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
    // The parent's yaw turns the local offset (0, 0, 2) into (2, 0, 0), which added to x = 10
    // gives 12.
    expect_vec(c->transform().position(), {12, 0, 0});
    expect_vec(c->transform().forward(), {1, 0, 0});
    // Setting a world position works backwards through the parent: (10, 5, 0) less (10, 0, 0)
    // leaves (0, 5, 0), which a turn about Y does not change.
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
    // Compared exactly, because the rotation must be left untouched and not computed again.
    EXPECT_EQ(o->transform().rotation(), before);
    auto* a = eng.create_object("a", o);
    eng.create_object("b", a);
    // This path starts below the object itself, while the engine's find takes one from the root
    // with a leading slash.
    EXPECT_NE(o->transform().find("a/b"), nullptr);
    EXPECT_EQ(o->transform().find("a/x"), nullptr);
    EXPECT_EQ(eng.find("/o/a/b")->name(), "b");
}

// World poses are kept between reads: every change above an object, however far
// up and however made, must reach it, and a kept pose must equal a fresh one.
TEST(Transform, KeptWorldPosesFollowEveryChangeAbove) {
    Engine eng;
    auto* a = eng.create_object("a");
    auto* b = eng.create_object("b", a);
    auto* c = eng.create_object("c", b);
    c->transform().set_local_position({0, 0, 1});
    expect_vec(c->transform().position(), {0, 0, 1});  // read, so the pose is kept

    a->transform().set_position({5, 0, 0});
    expect_vec(c->transform().position(), {5, 0, 1});
    a->transform().rotate({0, 90, 0});
    // The turn takes the offset (0, 0, 1) to (1, 0, 0), so x becomes 5 + 1.
    expect_vec(c->transform().position(), {6, 0, 0});
    expect_vec(c->transform().forward(), {1, 0, 0});
    // Changes the parent between a and c. The offset doubles from 1 to 2, giving 5 + 2 = 7.
    b->transform().set_local_scale({2, 2, 2});
    expect_vec(c->transform().position(), {7, 0, 0});
    expect_vec(c->transform().lossy_scale(), {2, 2, 2});

    // Moved to another parent (world pose kept, then not), and detached.
    auto* d = eng.create_object("d");
    d->transform().set_position({0, 10, 0});
    expect_vec(c->transform().position(), {7, 0, 0});
    // Keeping the world pose means a new local one: (7, 0, 0) under a parent at y = 10 becomes (7,
    // -10, 0). When that parent rises to y = 20, the object follows to y = 10.
    c->transform().set_parent(&d->transform(), true);
    expect_vec(c->transform().position(), {7, 0, 0});
    d->transform().set_position({0, 20, 0});
    expect_vec(c->transform().position(), {7, 10, 0});
    // With false the local pose is kept, so the world pose jumps to wherever the new parent puts
    // it.
    c->transform().set_parent(&a->transform(), false);
    const glm::vec3 under_a = c->transform().position();
    a->transform().set_local_euler_angles({0, 0, 0});
    // The local offset is not zero, so undoing the parent's turn has to move the object.
    EXPECT_NE(c->transform().position(), under_a);
    // Column 3 of a glm matrix holds the translation, so the kept matrix and the position must
    // agree.
    expect_vec(glm::vec3(c->transform().local_to_world()[3]), c->transform().position());
    c->transform().set_parent(nullptr, false);
    // Without a parent, local and world positions are the same.
    expect_vec(c->transform().position(), c->transform().local_position());
}
