/*
 * Checks when a step reports that two colliders began or stopped touching, and what the event says
 * about them. The event list describes the latest step only, so tests that span many steps read it
 * after each `step` and add up. Overlaps are made by placing colliders, moving a kinematic one by
 * `set_pose`, or letting a dynamic one fall. A contact is announced once at its start, stays quiet
 * while it lasts, and is forgotten without an exit when a collider is removed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Contacts = PhysicsTest;

// Counts in the current list only; a total over time needs a call after every step.
int count(const World& w, ContactKind kind) {
    const auto& e = w.events();
    return static_cast<int>(std::count_if(e.begin(), e.end(), [kind](const ContactEvent& c) { return c.kind == kind; }));
}

// Moves a kinematic sphere through a static trigger box along +Z, one step at a time,
// and counts the events of each kind over the whole trip.
TEST_F(Contacts, TriggerEnterOncePerEntryAndExitOnLeaving) {
    const ColliderId zone = box({0, 0, 0}, glm::vec3(2.0f), 10, 0, /*trigger=*/true);
    const ColliderId ball = sphere({0, 0, -6}, 0.5f, 20);
    world.add_body(ball, {.mass = 1.0f, .is_kinematic = true});
    int enters = 0, exits = 0, enter_step = -1, exit_step = -1;
    // The trip runs from z = -6 to z = 6, so the ball starts and ends well clear of the zone and
    // both crossings fall inside the loop.
    for (int i = 0; i <= 60; ++i) {
        Pose p;
        p.position = {0, 0, -6.0f + 0.2f * float(i)};
        world.set_pose(ball, p);
        world.step();
        for (const ContactEvent& e : world.events()) {
            if (e.kind == ContactKind::TriggerEnter) {
                // Counted rather than flagged, since the ball spends about 25 steps inside and a
                // repeated enter must fail the test.
                ++enters;
                enter_step = i;
                EXPECT_EQ(e.a, zone);  // the trigger is always side a
                EXPECT_EQ(e.b, ball);
                EXPECT_EQ(e.owner_a, 10u);
                EXPECT_EQ(e.owner_b, 20u);
            } else if (e.kind == ContactKind::TriggerExit) {
                ++exits;
                exit_step = i;
            } else {
                ADD_FAILURE() << "a trigger never makes collision events";
            }
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // Touching from z = -2.5 (step 17.5) until z = 2.5 (step 42.5).
    EXPECT_NEAR(enter_step, 18, 1);
    // The first whole steps past the crossings at 17.5 and 42.5 are 18 and 43; one step either way
    // is allowed for contact margins.
    EXPECT_NEAR(exit_step, 43, 1);
}

TEST_F(Contacts, FallingBoxMakesOneCollisionEnter) {
    const ColliderId ground = box({0, -1, 0}, {10, 1, 10}, 1);
    const ColliderId crate = box({0, 2, 0}, glm::vec3(0.5f), 2);
    world.add_body(crate, {.mass = 2.0f});
    int enters = 0, exits = 0;
    // The crate's underside falls 1.5 units, about 0.55 s or 28 steps. The rest of the 3 seconds
    // lets it settle, when a jittering contact would show up as extra enters or exits.
    for (int i = 0; i < 150; ++i) {
        world.step();
        enters += count(world, ContactKind::CollisionEnter);
        exits += count(world, ContactKind::CollisionExit);
        for (const ContactEvent& e : world.events())
            if (e.kind == ContactKind::CollisionEnter) {
                EXPECT_EQ(e.a, ground);  // lower slot first
                EXPECT_EQ(e.b, crate);
                EXPECT_NEAR(e.normal.y, -1.0f, 1e-3f);  // from the crate towards the ground
                // Velocity of side a minus that of side b: 0 - (-5.4) is about +5.4 on impact,
                // well over the limit of 1.
                EXPECT_GT(e.relative_velocity.y, 1.0f);  // ground relative to a falling crate: rising
            }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_NEAR(world.pose(crate).position.y, 0.5f, 0.05f);  // resting on the ground
}

// Which pairs report anything: a body is needed on one side, and a collision
// also needs one that moves freely.
TEST_F(Contacts, RuleNeedsABody) {
    // `None` means a collider without a body, which makes it static.
    enum Body { None, Kinematic, Dynamic };
    struct Case {
        const char* name;
        Body body_a;
        bool trigger_a;
        Body body_b;
        bool trigger_b;
        // Expected totals over all five steps, so 1 also means that the enter is not repeated.
        int trigger_enters;
        int collision_enters;
    } cases[] = {
        {"static trigger / static solid", None, true, None, false, 0, 0},
        {"static trigger / static trigger", None, true, None, true, 0, 0},
        {"static trigger / kinematic solid", None, true, Kinematic, false, 1, 0},
        {"static trigger / kinematic trigger", None, true, Kinematic, true, 1, 0},
        {"kinematic trigger / kinematic trigger", Kinematic, true, Kinematic, true, 1, 0},
        {"static solid / kinematic solid", None, false, Kinematic, false, 0, 0},
        {"kinematic solid / kinematic solid", Kinematic, false, Kinematic, false, 0, 0},
        {"static solid / dynamic solid", None, false, Dynamic, false, 0, 1},
        {"kinematic solid / dynamic solid", Kinematic, false, Dynamic, false, 0, 1},
        {"static trigger / dynamic solid", None, true, Dynamic, false, 1, 0},
    };
    for (const auto& c : cases) {
        World w;
        // Captures the world of the current case, so the pairs of different rows never meet.
        auto make = [&w](glm::vec3 at, Body body, bool trigger, std::uint64_t owner) {
            ColliderDef def;
            def.shape = BoxShape{glm::vec3(1.0f)};
            def.pose.position = at;
            def.is_trigger = trigger;
            def.owner = owner;
            const ColliderId id = w.create_collider(def);
            // Gravity is off so that a dynamic box stays in the overlap instead of falling out of
            // it. A static one skips this call altogether.
            if (body != None) w.add_body(id, {.mass = 1.0f, .is_kinematic = body == Kinematic, .use_gravity = false});
            return id;
        };
        make({0, 0, 0}, c.body_a, c.trigger_a, 1);
        make({0, 0, 1.5f}, c.body_b, c.trigger_b, 2);  // overlapping by half a unit
        int triggers = 0, collisions = 0;
        // Several steps are run so that a late or repeated event would change the sums.
        for (int i = 0; i < 5; ++i) {
            w.step();
            triggers += count(w, ContactKind::TriggerEnter);
            collisions += count(w, ContactKind::CollisionEnter);
        }
        EXPECT_EQ(triggers, c.trigger_enters) << c.name;
        EXPECT_EQ(collisions, c.collision_enters) << c.name;
    }
}

TEST_F(Contacts, RemovedColliderEndsContactSilently) {
    box({0, 0, 0}, glm::vec3(2.0f), 1, 0, true);
    const ColliderId ball = sphere({0, 0, 0}, 0.5f, 2);
    world.add_body(ball, {.mass = 1.0f, .is_kinematic = true});
    world.step();
    ASSERT_EQ(count(world, ContactKind::TriggerEnter), 1);
    world.remove_collider(ball);
    world.step();
    // No exit is sent for a removed collider, so code that tracks who is inside a zone must handle
    // removal itself.
    EXPECT_TRUE(world.events().empty());
    // A new collider in the freed slot is a new contact.
    const ColliderId again = sphere({0, 0, 0}, 0.5f, 3);
    world.add_body(again, {.mass = 1.0f, .is_kinematic = true});
    // Same slot but a different id. Remembered contacts must be matched by the whole id; matched
    // by slot, the new ball would pass for the old one and no enter would be sent.
    EXPECT_EQ(again.index1, ball.index1);
    EXPECT_NE(again, ball);
    world.step();
    ASSERT_EQ(count(world, ContactKind::TriggerEnter), 1);
    // The ball is on side b because the trigger takes side a, and owner 3 shows that the event
    // belongs to the new ball.
    EXPECT_EQ(world.events()[0].owner_b, 3u);
}

TEST_F(Contacts, EventsAreClearedEachStep) {
    box({0, 0, 0}, glm::vec3(2.0f), 1, 0, true);
    const ColliderId ball = sphere({0, 0, 0}, 0.5f, 2);
    // A dynamic body this time, with gravity off so that it remains inside the box for all eleven
    // steps.
    world.add_body(ball, {.mass = 1.0f, .use_gravity = false});
    world.step();
    EXPECT_EQ(world.events().size(), 1u);
    steps(10);
    EXPECT_TRUE(world.events().empty());  // still inside: no repeat
}

}  // namespace
}  // namespace physics_test
