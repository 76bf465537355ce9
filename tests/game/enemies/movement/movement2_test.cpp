// Type-2 soldiers, wandering phase: walking and the three idles, hits and the
// alarm reaction, the hand-over to the attacking phase, wave soldiers that
// attack at once, the golden-bullet freeze and death.
#include "movement_fixture.h"

using game::enemy_attacking_1;
using game::enemy_movement2;
using movement_test::MovementFixture;

namespace {

// Both phases sit on the same soldier and share its agent and animator. The tests follow which one
// is enabled, w for wandering or at for attacking, as messages and animator states move control
// from the first to the second.
class Movement2Test : public MovementFixture {
  protected:
    engine::GameObject* soldier = nullptr;
    enemy_movement2* w = nullptr;
    enemy_attacking_1* at = nullptr;
    engine::anim::AnimatorComponent* a = nullptr;

    void make(glm::vec3 where) {
        soldier = spawn("soldier2", where);
        ASSERT_TRUE(soldier);
        w = soldier->get_component<enemy_movement2>();
        at = soldier->get_component<enemy_attacking_1>();
        a = animator(soldier);
        ASSERT_TRUE(w && at && a);
    }
    /// Walking to its first wander position.
    void walking() {
        // The first wander request is scheduled rather than made at once, so walking may take up
        // to a second to begin. Tests of an alarm before that point skip this helper.
        ASSERT_TRUE(run_until([&] { return w->is_normal_moving; }, 1.0f));
        frames(10);
    }
    /// The animator plays `state` and then leaves it; the phase notices both.
    void play_through(const char* state) {
        // The phase waits for the named state to be entered and then left. Two frames let it see
        // the entry; the single frame after play("other") lets it act on the exit.
        a->play(state);
        frames(2);
        a->play("other");
        frames(1);
    }
    game::position_distributor* dist() { return obj("dest_wand")->get_component<game::position_distributor>(); }
};

TEST_F(Movement2Test, WanderingStartsAttackingDisabledAndWalksSlowly) {
    make({0, 0, 0});
    EXPECT_TRUE(w->enabled());
    EXPECT_FALSE(at->enabled()) << "only one phase runs at a time";
    walking();
    EXPECT_FLOAT_EQ(a->get_float("mover_speed"), 0.2f);
    // The walking speed varies between soldiers, so the test checks a range instead of one value.
    EXPECT_GE(agent(soldier)->speed, 1.1f);
    EXPECT_LE(agent(soldier)->speed, 1.9f);
    ASSERT_GE(w->mover_pos_number, 0);
    EXPECT_TRUE(dist()->pos_free_lock_wand[size_t(w->mover_pos_number)]);
}

TEST_F(Movement2Test, OnlyOnePhaseRunsWhicheverWasAddedFirst) {
    for (bool attacker_first : {false, true}) {
        // No frame is stepped in this loop, so adding the components must itself settle which
        // phase is enabled, in either order.
        engine::GameObject* s = eng.create_object("built");
        s->add_component<engine::nav::NavMeshAgent>();
        enemy_attacking_1* a1 = nullptr;
        if (attacker_first) a1 = s->add_component<enemy_attacking_1>();
        auto* w2 = s->add_component<enemy_movement2>();
        if (!attacker_first) a1 = s->add_component<enemy_attacking_1>();
        EXPECT_TRUE(w2->enabled()) << attacker_first;
        EXPECT_FALSE(a1->enabled()) << attacker_first;
    }
}

TEST_F(Movement2Test, ArrivalPlaysAnIdleThenWalksOn) {
    make({0, 0, 0});
    walking();
    ASSERT_TRUE(run_until([&] { return !w->is_normal_moving; }));
    EXPECT_LT(flat(soldier->transform().position(), w->target_transform->transform().position()), 0.2f);
    EXPECT_FLOAT_EQ(a->get_float("mover_speed"), 0.1f);
    // The value selects one of three idles and must be a whole number, so the exact float
    // comparison is intended.
    const float idle = a->get_float("rand_idle");
    EXPECT_TRUE(idle == 0.0f || idle == 1.0f || idle == 2.0f) << idle;
    EXPECT_EQ(w->current_state_name, "idle_state");
    // The animator is never put in the idle state here, so there is no exit to notice and the
    // soldier has to keep waiting.
    frames(30);
    EXPECT_FALSE(w->is_normal_moving) << "the idle lasts as long as the animator's idle state";
    play_through("idle_state");
    EXPECT_FLOAT_EQ(a->get_float("mover_speed"), 0.2f);
    EXPECT_TRUE(w->is_normal_moving);
}

TEST_F(Movement2Test, AlarmWhileWalkingPlaysTheReactionThenHandsOver) {
    make({0, 0, 0});
    walking();
    soldier->send_message("start_shooting");
    EXPECT_TRUE(agent(soldier)->is_stopped());
    EXPECT_TRUE(w->is_chukanna);
    EXPECT_TRUE(a->get_bool("being_react"));
    const float r = a->get_float("rand_reaction");
    EXPECT_TRUE(r == 0.0f || r == 1.0f);
    EXPECT_TRUE(w->is_normal_moving) << "the walking flag stays set";
    play_through("first_reaction_state");
    EXPECT_FALSE(a->get_bool("being_react"));
    EXPECT_FALSE(w->enabled());
    EXPECT_TRUE(at->enabled());
    // The wandering phase hands over in the frame that sees the reaction end; the attacking phase
    // then gets two frames to take its first steps.
    frames(2);
    EXPECT_TRUE(at->is_running);
    EXPECT_TRUE(a->get_bool("running"));
}

TEST_F(Movement2Test, AWaveSoldierAlarmedBeforeItsFirstFrameAttacksAtOnce) {
    make({0, 0, 0});
    // No frame has run yet, so the reaction is skipped and the hand-over happens inside the
    // message call. In the walking case the same message plays the reaction first.
    soldier->send_message("start_shooting");
    EXPECT_FALSE(w->enabled());
    EXPECT_TRUE(at->enabled());
    EXPECT_TRUE(a->get_bool("running"));
    EXPECT_FLOAT_EQ(a->get_float("mover_speed"), 0.2f);
    frames(30);
    // An index of -1 means no wander point was given, while the attacking phase keeps its own
    // mover_pos_number.
    EXPECT_EQ(w->mover_pos_number, -1) << "it never wandered";
    EXPECT_GE(at->mover_pos_number, 0);
    EXPECT_TRUE(at->is_running);
}

TEST_F(Movement2Test, HitOnceWhileWalkingIgnoresLaterAlarmsButStillAttacks) {
    make({0, 0, 0});
    walking();
    soldier->send_message("damage_is", 10.0f);
    EXPECT_TRUE(w->is_hitted);
    EXPECT_TRUE(a->get_bool("being_hit"));
    EXPECT_EQ(w->current_state_name, "hit_state");
    soldier->send_message("start_shooting");
    EXPECT_FALSE(w->is_chukanna) << "alarms are ignored once hit";
    // The end of the hit state starts the reaction by itself, setting is_chukanna although the
    // alarm sent before it was ignored. The path is hit_state, first_reaction_state, then attack.
    play_through("hit_state");
    EXPECT_FALSE(a->get_bool("being_hit"));
    EXPECT_TRUE(w->is_chukanna);
    EXPECT_EQ(w->current_state_name, "first_reaction_state");
    soldier->send_message("start_shooting");
    play_through("first_reaction_state");
    EXPECT_TRUE(at->enabled());
}

TEST_F(Movement2Test, HitWhileIdleHandsOverAfterTheSecondHitState) {
    make({0, 0, 0});
    walking();
    ASSERT_TRUE(run_until([&] { return !w->is_normal_moving; }));
    soldier->send_message("damage_is", 10.0f);
    // A hit while idle uses a separate state and leads straight to the attack, without the
    // reaction that follows a hit while walking.
    EXPECT_EQ(w->current_state_name, "hit_state_2");
    EXPECT_TRUE(a->get_bool("being_hit"));
    play_through("hit_state_2");
    EXPECT_FALSE(a->get_bool("being_hit"));
    EXPECT_FLOAT_EQ(a->get_float("mover_speed"), 0.2f);
    EXPECT_TRUE(at->enabled());
    EXPECT_FALSE(w->enabled());
}

TEST_F(Movement2Test, HitDuringTheReactionStillHandsOver) {
    make({0, 0, 0});
    walking();
    soldier->send_message("start_shooting");
    a->play("first_reaction_state");
    // The reaction has been entered but not left when the hit arrives. Its end will therefore
    // never be seen, and the end of hit_state has to do the hand-over instead.
    frames(2);
    soldier->send_message("damage_is", 10.0f);
    EXPECT_EQ(w->current_state_name, "hit_state");
    play_through("hit_state");
    EXPECT_TRUE(at->enabled()) << "the alarm came already; the soldier must not stand for good";
}

TEST_F(Movement2Test, ATakenWanderPointIsAskedForAgain) {
    auto* d = dist();
    // Done before the soldier exists, leaving entry 0 as the one free point. Whatever was picked
    // first, the soldier must end up with w0.
    for (size_t i = 1; i < d->pos_free_lock_wand.size(); ++i) d->pos_free_lock_wand[i] = true;
    make({0, 0, 0});
    ASSERT_TRUE(run_until([&] { return w->is_normal_moving; }, 1.0f));
    EXPECT_EQ(w->mover_pos_number, 0);
}

TEST_F(Movement2Test, AScheduledRequestAfterTheHandOverDoesNotMoveTheSoldier) {
    make({0, 0, 0});
    frames(1);  // first frame: the first request is scheduled
    soldier->send_message("start_shooting");
    ASSERT_TRUE(at->enabled());
    // Gives the pending wander request half a second to fire. It must neither take a point nor
    // replace the destination set by the attacking phase.
    frames(30);
    EXPECT_EQ(w->mover_pos_number, -1);
    ASSERT_TRUE(at->target_transform);
    ASSERT_TRUE(agent(soldier)->destination());
    EXPECT_LT(flat(*agent(soldier)->destination(), at->target_transform->transform().position()), 0.1f);
}

TEST_F(Movement2Test, GoldenBulletFreezeResumesAfterTheCamera) {
    make({0, 0, 0});
    walking();
    // The flag goes up before the message because the soldier resumes on the first frame that
    // finds it down. Sent the other way round with a frame between, the freeze would end at once.
    movement_test::Golden::is_golden_bullet = true;
    soldier->send_message("golden_shot_stop_navmesh_agent");
    EXPECT_TRUE(w->golden_bullet_start);
    EXPECT_TRUE(agent(soldier)->is_stopped());
    frames(60);
    EXPECT_TRUE(agent(soldier)->is_stopped());
    movement_test::Golden::is_golden_bullet = false;
    frames(1);
    EXPECT_FALSE(w->golden_bullet_start);
    EXPECT_FALSE(agent(soldier)->is_stopped());
}

TEST_F(Movement2Test, DeathGivesTheWanderPointBack) {
    make({0, 0, 0});
    walking();
    const int held = w->mover_pos_number;
    ASSERT_TRUE(dist()->pos_free_lock_wand[size_t(held)]);
    // Damage of 200 kills, where the 10 used in other tests only wounds. The point is free again
    // as soon as the call returns, with no frame stepped.
    soldier->send_message("damage_is", 200.0f);
    EXPECT_FALSE(dist()->pos_free_lock_wand[size_t(held)]);
}

}  // namespace
