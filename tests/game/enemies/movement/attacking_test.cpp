// Type-2 soldiers, attacking phase: the run to an attack position, the shots
// per position and their aim (every fifth bullet at the player), ducking and
// moving on, hits while shooting and while running, the golden bullet, death.
#include "movement_fixture.h"

using game::enemy_attacking_1;
using movement_test::BulletStub;
using movement_test::MovementFixture;

namespace {

// The three pointers stay null until make() has run, so a test calls make() before arrive() or
// shot().
class AttackingTest : public MovementFixture {
  protected:
    engine::GameObject* soldier = nullptr;
    enemy_attacking_1* at = nullptr;
    engine::anim::AnimatorComponent* a = nullptr;

    /// A wave soldier: alarmed at once, running to its first attack position.
    void make(glm::vec3 where) {
        soldier = spawn("soldier2", where);
        ASSERT_TRUE(soldier);
        at = soldier->get_component<enemy_attacking_1>();
        a = animator(soldier);
        soldier->send_message("start_shooting");
        ASSERT_TRUE(at->enabled());
        ASSERT_TRUE(run_until([&] { return at->is_running; }, 1.0f));
    }
    // Waits for the run to end. It relies on make() having seen is_running true: for a soldier
    // that has not set off yet the condition would hold at once.
    void arrive() { ASSERT_TRUE(run_until([&] { return !at->is_running; }, 30.0f)); }
    /// One shooting state: entered (one bullet), then left.
    void shot() {
        a->play("shooting_state");
        frames(2);
        a->play("other");
        frames(1);
    }
    // In attacking_free_poses a true entry means the position is taken and false means it is free.
    // The index is the soldier's mover_pos_number.
    game::position_distributor* dist() { return obj("dest_wand")->get_component<game::position_distributor>(); }
};

TEST_F(AttackingTest, RunsFastToAnAttackPosition) {
    make({0, 0, 0});
    EXPECT_GE(agent(soldier)->speed, 3.5f);
    EXPECT_LE(agent(soldier)->speed, 4.5f);
    EXPECT_FLOAT_EQ(a->get_float("rand_running"), 0.0f);
    // Checked first because a negative number cast to size_t would become a huge index on the next
    // line.
    ASSERT_GE(at->mover_pos_number, 0);
    EXPECT_TRUE(dist()->attacking_free_poses[size_t(at->mover_pos_number)]);
    arrive();
    EXPECT_LT(flat(soldier->transform().position(), at->target_transform->transform().position()), 0.2f);
    EXPECT_TRUE(a->get_bool("hide") && a->get_bool("attack") && a->get_bool("shoot"));
    EXPECT_GE(at->max_shooting_allowed, 5);
    EXPECT_LT(at->max_shooting_allowed, 15);
    EXPECT_EQ(at->current_state_name, "shooting_state");
}

TEST_F(AttackingTest, FiveAllowedMeansSixShotsTheFifthAtThePlayer) {
    make({0, 0, 0});
    arrive();
    // Pins the limit, which otherwise lies anywhere from 5 to 14, so the number of shots below is
    // known.
    at->max_shooting_allowed = 5;
    const glm::vec3 cam = pos("camera");
    // The state name is checked before each shot. With a limit of 5 it must still be the shooting
    // state before the sixth one, and only that sixth shot ends the cycle.
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(at->current_state_name, "shooting_state") << "shot " << i;
        shot();
    }
    ASSERT_EQ(BulletStub::made.size(), 6u);
    EXPECT_EQ(at->bullet_count, 6);
    for (size_t i = 0; i < 6; ++i) {
        const glm::vec3 t = BulletStub::made[i]->target;
        // Index 4 is the fifth bullet. It goes exactly to the player's position, while the others
        // scatter around the camera.
        if (i == 4) {
            EXPECT_EQ(t, pos("player")) << "the fifth bullet";
            continue;
        }
        const float dx = t.x - cam.x, dy = t.y - cam.y;
        // The sideways scatter comes in whole steps from -2 to 1, so exact comparison is meant
        // here. The height varies continuously and gets a range instead.
        EXPECT_TRUE(dx == -2 || dx == -1 || dx == 0 || dx == 1) << i << " dx " << dx;
        EXPECT_GE(dy, -1.5f);
        EXPECT_LE(dy, 0.5f);
        EXPECT_FLOAT_EQ(t.z, cam.z);
    }
    const glm::vec3 muzzle = soldier->transform().position();
    EXPECT_LT(glm::distance(BulletStub::made[0]->transform().position(), muzzle), 2.0f);
    // The counter of the shooting cycle starts over once the position is finished, while
    // bullet_count above keeps its six.
    EXPECT_EQ(at->shoot_counter, 0);
    EXPECT_FALSE(a->get_bool("shoot") || a->get_bool("hide") || a->get_bool("attack"));
    EXPECT_EQ(at->current_state_name, "crouch_state");
    // The soldier faces the player when it fires.
    const glm::vec3 to_player = glm::normalize(pos("player") - soldier->transform().position());
    // A dot product above 0.99 allows about 8 degrees between the soldier's forward direction and
    // the direction to the player.
    EXPECT_GT(glm::dot(soldier->transform().forward(), to_player), 0.99f);
}

TEST_F(AttackingTest, AfterDuckingItRunsToANewPosition) {
    make({0, 0, 0});
    arrive();
    at->max_shooting_allowed = 5;
    for (int i = 0; i < 6; ++i) shot();
    // Remembered before the crouch ends, because leaving the crouch state is what makes the
    // soldier pick another position and overwrite this number.
    const int held = at->mover_pos_number;
    a->play("crouch_state");
    frames(2);
    a->play("other");
    ASSERT_TRUE(run_until([&] { return at->is_running; }, 1.0f));
    EXPECT_NE(at->mover_pos_number, held);
    EXPECT_FALSE(dist()->attacking_free_poses[size_t(held)]) << "the old position is freed";
    EXPECT_TRUE(dist()->attacking_free_poses[size_t(at->mover_pos_number)]);
}

TEST_F(AttackingTest, APointTheMeshStopsJustShortOfCountsAsReachedOnceTheRunStalls) {
    // Both attack points lie just past the mesh's edge (x = 40, kept an agent's
    // radius in): the agent ends its path 0.2 to 0.5 short of them.
    obj("f_block_a")->transform().set_position({39.9f, 0, 14});
    obj("f_block_b")->transform().set_position({39.9f, 0, -14});
    make({30, 0, 0});
    ASSERT_TRUE(run_until([&] { return !at->is_running; }, 30.0f)) << "the soldier would stand there for good";
    const float d = flat(soldier->transform().position(), at->target_transform->transform().position());
    // The lower bound shows that the soldier did not arrive in the ordinary way, which brings it
    // within 0.2. The upper bound is the distance at which a stalled run is accepted.
    EXPECT_GE(d, 0.2f);
    EXPECT_LT(d, enemy_attacking_1::kStuckArrival);
    EXPECT_EQ(at->current_state_name, "shooting_state") << "it fires from there";
}

TEST_F(AttackingTest, ASoldierSentToAPointOffTheMeshRunsOnToAnotherOne) {
    obj("f_block_a")->transform().set_position({70, 0, 14});  // nowhere near the mesh
    make({0, 0, 0});
    // Both conditions are needed: the soldier must have stopped, and it must have stopped for
    // f_block_b rather than on the way to the point it cannot reach.
    ASSERT_TRUE(run_until([&] { return !at->is_running && at->target_transform.get() == obj("f_block_b"); }, 30.0f));
    EXPECT_LT(flat(soldier->transform().position(), pos("f_block_b")), 0.2f);
    EXPECT_EQ(at->current_state_name, "shooting_state");
    EXPECT_FALSE(dist()->attacking_free_poses[0]) << "the point it gave up is free again";
}

TEST_F(AttackingTest, NoBulletsWhileTheGoldenBulletCameraRuns) {
    make({0, 0, 0});
    arrive();
    movement_test::Golden::is_golden_bullet = true;
    shot();
    EXPECT_TRUE(BulletStub::made.empty());
    // The counter moves on without a bullet, so a golden shot in the middle of a cycle does not
    // prolong the soldier's stay at the position.
    EXPECT_EQ(at->shoot_counter, 1) << "the shooting cycle goes on";
    // The flag is static and outlives this test's objects, so it is switched off again by hand.
    movement_test::Golden::is_golden_bullet = false;
}

TEST_F(AttackingTest, AHitWhileShootingFlashesTheHitAndTheCycleGoesOn) {
    make({0, 0, 0});
    arrive();
    soldier->send_message("damage_is", 10.0f);
    EXPECT_TRUE(a->get_bool("being_hit"));
    EXPECT_EQ(at->current_state_name, "shooting_state");
    // The two waits bracket the length of the flash: it is still on after 6 frames and off after
    // 14.
    frames(6);
    EXPECT_TRUE(a->get_bool("being_hit"));
    frames(8);
    EXPECT_FALSE(a->get_bool("being_hit"));
    shot();
    EXPECT_EQ(BulletStub::made.size(), 1u);
}

TEST_F(AttackingTest, AHitWhileRunningStopsUntilTheHitStateEnds) {
    make({0, 0, 0});
    frames(10);
    soldier->send_message("damage_is", 10.0f);
    // The agent has to stop within the message, before another frame moves it. It goes on only
    // when the animator has been in the hit state and left it, which the play() calls below
    // imitate.
    EXPECT_TRUE(agent(soldier)->is_stopped());
    EXPECT_EQ(at->current_state_name, "hit_state");
    a->play("hit_state");
    frames(2);
    a->play("other");
    frames(1);
    EXPECT_FALSE(agent(soldier)->is_stopped());
    EXPECT_FALSE(a->get_bool("being_hit"));
    arrive();
}

TEST_F(AttackingTest, AHitJustShortOfThePointStillEndsInShooting) {
    // Hit in the last stretch of its run, the soldier brakes onto its point and
    // arrives before its hit reaction ends: the hit is over then, or the
    // animator would wait in the hit's recovery for good and never pop up.
    make({0, 0, 0});
    ASSERT_TRUE(run_until([&] { return flat(soldier->transform().position(), at->target_transform->transform().position()) < 0.6f; }));
    // Makes sure the hit lands in the gap between 0.6 and the arrival distance. Had the soldier
    // already arrived, this would test a hit while shooting instead.
    ASSERT_TRUE(at->is_running);
    soldier->send_message("damage_is", 10.0f);
    ASSERT_EQ(at->current_state_name, "hit_state");
    arrive();
    EXPECT_EQ(at->current_state_name, "shooting_state");
    EXPECT_FALSE(a->get_bool("being_hit"));
    EXPECT_FALSE(agent(soldier)->is_stopped());
    shot();
    EXPECT_EQ(BulletStub::made.size(), 1u);
}

TEST_F(AttackingTest, GoldenBulletFreezeZeroesAndResumes) {
    make({0, 0, 0});
    frames(20);
    movement_test::Golden::is_golden_bullet = true;
    soldier->send_message("golden_shot_stop_navmesh_agent");
    EXPECT_TRUE(at->golden_bullet_start);
    EXPECT_TRUE(agent(soldier)->is_stopped());
    const glm::vec3 held = soldier->transform().position();
    frames(60);
    EXPECT_LT(flat(soldier->transform().position(), held), 0.05f);
    // Only the flag is cleared and no second message is sent, so the soldier has to notice the end
    // of the golden shot by itself.
    movement_test::Golden::is_golden_bullet = false;
    frames(30);
    // Half a second at the slowest run of 3.5 would cover 1.75, so 0.3 leaves ample room for
    // getting up to speed again.
    EXPECT_GT(flat(soldier->transform().position(), held), 0.3f);
}

TEST_F(AttackingTest, DeathGivesTheAttackPositionBack) {
    make({0, 0, 0});
    const int held = at->mover_pos_number;
    // The position is checked right after the message with no frame in between, so it has to be
    // given back while the death is being handled.
    soldier->send_message("damage_is", 200.0f);
    EXPECT_FALSE(dist()->attacking_free_poses[size_t(held)]);
}

}  // namespace
