// Type-1 soldiers: the patrol with its alternating looks, the alarm, fifteen
// firing stands at a blocker, the pillar sequence (side run once a life), the
// golden-bullet freeze, death, soldiers alarmed before their first frame, and
// the shots released from the firing stands.
#include "game/enemies/movement/firing_stand_shots.h"
#include "movement_fixture.h"

using game::enemy_movement1;
using movement_test::MovementFixture;

namespace {
// Returns the live list, not a copy, so a later call sees bullets created since. BulletStub::awake
// fills it and SetUp clears it; the pointers are not owned here.
const std::vector<movement_test::BulletStub*>& BulletStubs() { return movement_test::BulletStub::made; }
}  // namespace

namespace {

// Tests call make() before using the three pointers, which are null until then. The animator
// changes state only through play(), so each test decides when a look or a firing stand begins and
// ends.
class Movement1Test : public MovementFixture {
  protected:
    engine::GameObject* soldier = nullptr;
    enemy_movement1* m = nullptr;
    engine::anim::AnimatorComponent* a = nullptr;

    void make(glm::vec3 at) {
        soldier = spawn("soldier1", at);
        ASSERT_TRUE(soldier);
        m = soldier->get_component<enemy_movement1>();
        a = animator(soldier);
        ASSERT_TRUE(m && a);
    }
    void alarm() { soldier->send_message("start_shooting"); }
    /// Arrives at the current firing point (the blocker's crouch is asked for).
    void reach_firing_point(const char* param) {
        // Allows 30 s, or 1800 steps, because the soldier first has to run to the point. The
        // parameter name is printed on failure since callers wait for either "crouch" or
        // "idle_pillar".
        ASSERT_TRUE(run_until([&] { return a->get_bool(param); }, 30.0f)) << param;
    }
    /// One firing stand: the animator enters the tagged stand, then leaves it.
    void one_stand() {
        // The stand has to be noticed before it is left: crouching must turn true within 12 steps,
        // and the frame after play("other") is the one that counts the stand. Leaving earlier
        // would give the soldier nothing to count.
        a->play("firing_stand");
        ASSERT_TRUE(run_until([&] { return m->crouching; }, 0.2f));
        a->play("other");
        frames(1);
    }
};

TEST_F(Movement1Test, PatrolStopsAlternateTheTwoLooks) {
    make({0, 0, 0});
    std::vector<std::string> looks;
    // Three stops are needed: the second shows the look changing, the third shows it going back to
    // the first one.
    for (int stop = 0; stop < 3; ++stop) {
        ASSERT_TRUE(run_until([&] { return a->get_bool("look_here_there") || a->get_bool("idle_look"); }));
        const std::string look = a->get_bool("look_here_there") ? "look_here_there" : "idle_look";
        looks.push_back(look);
        EXPECT_LT(flat(soldier->transform().position(), m->target_point_wand), 1.0f);
        EXPECT_FALSE(agent(soldier)->has_path());
        // Saved before the look, because the end of the look fetches the next wander point and
        // overwrites the index.
        const int held = m->recieve_pos_wand;
        // The parameter alone must not start the look. The animator has not been put in the look
        // state yet, so seeing_around has to stay false for these ten frames.
        frames(10);
        EXPECT_FALSE(m->seeing_around) << "the look starts only once the animator is in it";
        a->play(look);
        ASSERT_TRUE(run_until([&] { return m->seeing_around; }, 0.2f));
        a->play("walk");
        frames(1);
        EXPECT_FALSE(m->seeing_around);
        EXPECT_FALSE(a->get_bool(look));
        EXPECT_NE(m->recieve_pos_wand, held) << "a type-1 soldier never gets its own point back";
        EXPECT_TRUE(agent(soldier)->has_path());
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"look_here_there", "idle_look", "look_here_there"}));
}

TEST_F(Movement1Test, AlarmWhileWalkingRunsToAFiringPointAndNeverWandersAgain) {
    make({0, 0, 0});
    frames(20);
    alarm();
    EXPECT_TRUE(a->get_bool("scared_run"));
    EXPECT_FALSE(a->get_bool("look_here_there"));
    EXPECT_FALSE(a->get_bool("idle_look"));
    EXPECT_TRUE(m->firing_mode_activated && m->stop_next_pos && !m->is_firing_mode_already_on);
    ASSERT_GE(m->recieve_pos_firing, 0);
    const glm::vec3 firing = m->target_transform_for_firing->transform().position();
    // Three frames are 0.05 s, still inside the 0.1 s delay; the five below bring it to about 0.13
    // s, when the target must have been copied.
    frames(3);
    EXPECT_NE(m->target_point_firing, firing) << "the run starts 0.1 s after the answer";
    frames(5);
    EXPECT_EQ(m->target_point_firing, firing);
    ASSERT_TRUE(agent(soldier)->destination());
    EXPECT_LT(flat(*agent(soldier)->destination(), firing), 0.1f);

    // A wander answer that still arrives is ignored.
    const glm::vec3 wand = m->target_point_wand;
    // Calls the soldier directly with w3, at (0, 0, -10), as if a late answer had come in. Both
    // the stored wander target and the agent's destination must stay as they were.
    m->set_next_firing_pos(obj("w3"), 3);
    EXPECT_EQ(m->target_point_wand, wand);
    EXPECT_LT(flat(*agent(soldier)->destination(), firing), 0.1f);

    // A second alarm sets the flags again but asks for no other point.
    const int held = m->recieve_pos_firing;
    alarm();
    // Ten frames are about 0.17 s, longer than the delay before a run, so a second request would
    // have had time to take effect.
    frames(10);
    EXPECT_EQ(m->recieve_pos_firing, held);
}

TEST_F(Movement1Test, AlarmDuringALookEndsItAndTheWanderAnswerIsTakenButIgnored) {
    make({0, 0, 0});
    ASSERT_TRUE(run_until([&] { return a->get_bool("look_here_there"); }));
    a->play("look_here_there");
    ASSERT_TRUE(run_until([&] { return m->seeing_around; }, 0.2f));
    // Target and index are saved before the alarm, so that the checks after the look show whether
    // the answer changed either of them.
    const glm::vec3 wand = m->target_point_wand;
    const int held = m->recieve_pos_wand;
    alarm();
    a->play("other");
    frames(1);
    EXPECT_EQ(m->target_point_wand, wand);
    EXPECT_EQ(m->recieve_pos_wand, held);
    const auto& taken = obj("dest_wand")->get_component<game::position_distributor>()->pos_free_lock_wand;
    int taken_count = 0, taken_index = -1;
    for (size_t i = 0; i < taken.size(); ++i)
        if (taken[i]) ++taken_count, taken_index = int(i);
    // A count of one also proves that the old point was released. If the soldier held 0 and was
    // then given 2, only entry 2 is true, while recieve_pos_wand still reads 0.
    EXPECT_EQ(taken_count, 1);
    EXPECT_NE(taken_index, held) << "the new point stays taken although the soldier ignores it";
}

TEST_F(Movement1Test, FifteenStandsAtABlockerThenAFasterRunElsewhere) {
    firing_points({"f_block_a", "f_block_b"});
    // Both blockers, at (-6, 0, 14) and (6, 0, 14), are about 7.2 units from this start, so the
    // test accepts either as the first and compares later values with it.
    make({0, 0, 10});
    frames(2);
    alarm();
    reach_firing_point("crouch");
    EXPECT_TRUE(a->get_bool("one_frame"));
    EXPECT_FALSE(a->get_bool("scared_run"));
    const int first = m->recieve_pos_firing;
    const glm::vec3 first_point = m->target_point_firing;
    // Capturing starts after the arrival, so the log count below covers the fourteen stands of the
    // loop plus the final one.
    engine::log::Capture log;
    for (int stand = 1; stand <= 14; ++stand) {
        one_stand();
        EXPECT_EQ(m->fifteen_times, stand);
        EXPECT_FALSE(a->get_bool("crouch")) << "crouch is asked for again by the next arrival check";
        ASSERT_TRUE(run_until([&] { return a->get_bool("crouch"); }, 0.2f));
    }
    EXPECT_EQ(m->recieve_pos_firing, first);
    // The fifteenth stand takes the other path: the counter returns to 0 instead of reaching 15, a
    // different point is taken and the speed becomes 4.
    one_stand();
    EXPECT_EQ(log.count(engine::log::Level::Info, "print for fire, for blocker"), 15);
    EXPECT_EQ(m->fifteen_times, 0);
    EXPECT_TRUE(a->get_bool("after_fire_simple_run"));
    EXPECT_FALSE(a->get_bool("one_frame"));
    EXPECT_FLOAT_EQ(agent(soldier)->speed, 4.0f);
    EXPECT_NE(m->recieve_pos_firing, first);
    // Seven frames are about 0.12 s, just past the 0.1 s delay after which the new target is
    // copied. The blockers are 12 units apart, so a distance above 5 can only mean the other one.
    frames(7);
    EXPECT_GT(flat(m->target_point_firing, first_point), 5.0f);
    ASSERT_TRUE(run_until([&] { return flat(soldier->transform().position(), m->target_point_firing) < 1.0f; }));
}

TEST_F(Movement1Test, FirstStandEndTurnsTheSoldierToThePlayerOnce) {
    firing_points({"f_block_a"});
    make({-6, 0, 10});
    frames(2);
    alarm();
    reach_firing_point("crouch");
    // Faces the soldier towards -z, away from the player at z = 30, so that a turn at the end of
    // the stand is clearly visible.
    soldier->transform().set_rotation(engine::euler_to_quat({0, 180, 0}));
    one_stand();
    // From about (-6, 0, 14) the player at (0, 0, 30) lies in direction (0.35, 0, 0.94). A dot
    // product above 0.99 allows an error of roughly 8 degrees.
    glm::vec3 to_player = glm::normalize(pos("player") - soldier->transform().position());
    EXPECT_GT(glm::dot(soldier->transform().forward(), to_player), 0.99f);
    EXPECT_FALSE(m->firsttime_look_towards_player_bool);
    // Turned away again before the second stand. Another turn to the player would make forward.z
    // about 0.94, whereas an untouched soldier keeps it near -1.
    soldier->transform().set_rotation(engine::euler_to_quat({0, 180, 0}));
    ASSERT_TRUE(run_until([&] { return a->get_bool("crouch"); }, 0.2f));
    one_stand();
    EXPECT_LT(soldier->transform().forward().z, -0.5f) << "only the first stand end turns it";
}

TEST_F(Movement1Test, FirstPillarRunsToTheSidePointThenFifteenFramesOutsideTheStand) {
    firing_points({"f_pillar_a", "f_pillar_b"});
    make({0, 0, 14});
    frames(2);
    alarm();
    reach_firing_point("idle_pillar");
    // The index follows the order given to firing_points, so 0 means f_pillar_a with side_a, and 1
    // means f_pillar_b with side_b.
    const int first = m->recieve_pos_firing;
    const glm::vec3 side = pos(first == 0 ? "side_a" : "side_b");
    EXPECT_FALSE(m->pillar_bool) << "the sequence waits for the pillar idle";
    a->play("pillar_idle");
    ASSERT_TRUE(run_until([&] { return m->one_time; }, 0.2f));
    EXPECT_TRUE(a->get_bool("after_pillar_run"));
    EXPECT_FALSE(a->get_bool("idle_pillar"));
    ASSERT_TRUE(run_until([&] { return a->get_bool("start_fire_for_pillar"); }));
    // Side point and pillar are 4 units apart, so being within 2 of the side point shows that the
    // soldier really left the pillar.
    EXPECT_LT(flat(soldier->transform().position(), side), 2.0f);
    a->play("firing_stand");
    ASSERT_TRUE(run_until([&] { return m->pillar_check; }, 0.2f));
    engine::log::Capture log;
    a->play("other");
    // Unlike the blocker, which counts stands, the pillar counts frames after the stand is left.
    // Fourteen frames give 14; the next one resets the counter and sends the soldier on.
    frames(14);
    EXPECT_EQ(m->fifteen_times_pillar, 14);
    EXPECT_TRUE(m->pillar_bool);
    frames(1);
    EXPECT_EQ(log.count(engine::log::Level::Info, "print for fire, for pillar"), 15);
    EXPECT_EQ(m->fifteen_times_pillar, 0);
    EXPECT_FALSE(m->pillar_bool);
    EXPECT_TRUE(a->get_bool("after_fire_simple_run"));
    EXPECT_FLOAT_EQ(agent(soldier)->speed, 4.0f);
    EXPECT_NE(m->recieve_pos_firing, first);

    // The next pillar: no side run, and the count starts at once.
    const glm::vec3 other_side = pos(first == 0 ? "side_b" : "side_a");
    a->play("walk");
    reach_firing_point("idle_pillar");
    a->play("pillar_idle");
    ASSERT_TRUE(run_until([&] { return m->pillar_bool; }, 0.2f));
    // Half a second is 30 steps, enough for the fifteen counted frames. No firing stand is played
    // this time, as the count needs only the pillar idle.
    ASSERT_TRUE(run_until([&] { return !m->pillar_bool; }, 0.5f));
    EXPECT_EQ(m->recieve_pos_firing, first);
    // The pillar is 4 units from its side point. Staying more than 3 away shows that the soldier
    // fought at the pillar without the side run.
    EXPECT_GT(flat(soldier->transform().position(), other_side), 3.0f);
}

TEST_F(Movement1Test, ASoldierNudgedAsideAtItsBlockerStillFightsThere) {
    firing_points({"f_block_a"});
    make({-6, 0, 10});
    frames(2);
    alarm();
    reach_firing_point("crouch");
    one_stand();
    // Crouch must be off before the push; otherwise the wait below would pass on the old value
    // instead of on a new arrival check made from the pushed position.
    ASSERT_FALSE(a->get_bool("crouch"));
    // Another soldier on the same point pushes this one 1.3 aside.
    agent(soldier)->warp(pos("f_block_a") + glm::vec3(1.3f, 0, 0));
    ASSERT_TRUE(run_until([&] { return a->get_bool("crouch"); }, 0.2f));
    one_stand();
    EXPECT_EQ(m->fifteen_times, 2);
}

TEST_F(Movement1Test, GoldenBulletFreezeLeavesTheSoldierStanding) {
    make({0, 0, 0});
    frames(10);
    soldier->send_message("golden_shot_stop_navmesh_agent");
    EXPECT_FALSE(agent(soldier)->has_path());
    const glm::vec3 held = soldier->transform().position();
    // Two seconds without movement. The 0.3 tolerance leaves room for a little drift after the
    // path is dropped.
    frames(120);
    EXPECT_LT(flat(soldier->transform().position(), held), 0.3f) << "nothing resumes a type-1 soldier";
}

TEST_F(Movement1Test, SeenDeadLosesItsAgentAndStopsActing) {
    make({0, 0, 0});
    frames(10);
    ASSERT_TRUE(agent(soldier)->has_path());
    // Sets the flag directly instead of sending damage, so the test covers how the movement reacts
    // to it: disabled after one frame, agent gone after the second.
    soldier->get_component<game::enemy_damage>()->is_dead = true;
    frames(1);
    EXPECT_TRUE(m->is_soldier_dead);
    EXPECT_FALSE(m->enabled());
    frames(1);
    EXPECT_EQ(agent(soldier), nullptr);
}

TEST_F(Movement1Test, AlarmedBeforeItsFirstFrameStillRunsToFire) {
    firing_points({"f_block_a"});
    make({0, 0, 0});
    alarm();  // as the wave spawner does, right after creating it
    frames(10);
    EXPECT_EQ(m->target_point_firing, pos("f_block_a"));
    ASSERT_TRUE(agent(soldier)->destination());
    EXPECT_LT(flat(*agent(soldier)->destination(), pos("f_block_a")), 0.1f);
    reach_firing_point("crouch");
}

TEST_F(Movement1Test, APatrolThroughTheOriginIsNotTakenForAFiringArrival) {
    make({0, 0, 0});
    frames(1);
    // Moves the wander target out of reach so that no patrol stop clears the path. The soldier
    // starts at the origin with no firing point assigned, and that must not count as having
    // arrived at one.
    m->target_point_wand = {50, 0, 50};  // far from any stop
    agent(soldier)->set_destination({0, 0, -20});
    frames(20);
    EXPECT_TRUE(agent(soldier)->has_path());
    EXPECT_FALSE(a->get_bool("crouch"));
}

TEST_F(Movement1Test, AFiringPointWithoutPropertiesIsTreatedAsABlocker) {
    firing_points({"f_plain"});
    make({0, 0, 16});
    frames(2);
    engine::log::Capture log;
    alarm();
    reach_firing_point("crouch");
    // The soldier stays at the point for another 30 frames, so a warning repeated by later arrival
    // checks would push the count above 1.
    frames(30);
    EXPECT_EQ(log.count(engine::log::Level::Warning, "has no target_properties"), 1) << "said once";
}

}  // namespace

namespace {

class ShotsTest : public Movement1Test {
  protected:
    game::firing_stand_shots* shots = nullptr;
    void arm() {
        // This soldier is never alarmed. The stands come from playing the animator state alone, so
        // the shots are tested apart from the firing sequence.
        make({-6, 0, 14});
        shots = soldier->add_component<game::firing_stand_shots>();
        shots->bullet_prefab = eng.load_template("bullet");
        frames(1);
    }
    /// A whole stand: entered, held for `seconds`, left.
    void stand(float seconds) {
        a->play("firing_stand");
        frames(int(seconds * 60));
        a->play("other");
        frames(1);
    }
};

TEST_F(ShotsTest, OneBulletPerStandAtItsRecoilEveryFifthAtThePlayer) {
    arm();
    a->play("firing_stand");
    frames(15);  // a quarter of the (1 s) stand: not yet
    EXPECT_TRUE(BulletStubs().empty());
    // Brings the stand to 30 frames, half of its 1 s length, so the shot must fall between a
    // quarter and a half of the stand.
    frames(15);
    ASSERT_EQ(BulletStubs().size(), 1u);
    frames(60);
    EXPECT_EQ(BulletStubs().size(), 1u) << "one bullet per stand";
    a->play("other");
    frames(1);
    for (int i = 0; i < 4; ++i) stand(0.5f);
    ASSERT_EQ(BulletStubs().size(), 5u);
    const glm::vec3 cam = pos("camera");
    // The camera is at (0, 2, 30), so these targets lie between x -2 and 2 and between y 0.5 and
    // 2.5. The player's own position has y 0, outside that range, so the fifth shot cannot be
    // mistaken for a scattered one.
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec3 t = BulletStubs()[i]->target;
        EXPECT_LE(std::abs(t.x - cam.x), 2.0f);
        EXPECT_GE(t.y - cam.y, -1.5f);
        EXPECT_LE(t.y - cam.y, 0.5f);
    }
    EXPECT_EQ(BulletStubs()[4]->target, pos("player"));
}

TEST_F(ShotsTest, NoBulletsWhileTheGoldenBulletCameraRuns) {
    arm();
    movement_test::Golden::is_golden_bullet = true;
    stand(1.0f);
    EXPECT_TRUE(BulletStubs().empty());
    // A stand held while the flag was set is dropped, not postponed: the next stand brings the
    // total to one bullet, not two.
    movement_test::Golden::is_golden_bullet = false;
    stand(1.0f);
    EXPECT_EQ(BulletStubs().size(), 1u);
}

}  // namespace
