// Self-contained soldiers: standing shooters and paratroopers, their bullets,
// bullet contacts, blasts and death.
#include "game/enemies/enemy_controller.h"

#include <cmath>

#include "enemy_fixture.h"

using engine::GameObject;
using game::enemy_controller;

namespace {

// Exercises enemy_controller through the messages, trigger contacts and frames it gets in play,
// with stub components standing in for the display, the bullets' impact and their movement. A test
// spawns a soldier, usually steps a frame so that it sets itself up, then alarms or hurts it and
// looks at its clips, its health and the tagged objects it creates. Shots are tied to starts of
// the firing clip, which is why clip restarts are counted as well as bullets. Play mode, level and
// kills live in the static stubs::Counters, shared by all soldiers in a test.
class EnemyController : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        gui = add_gui();
        player = eng.create_object("player");
        player->set_tag("Player");
        player->transform().set_position({0, 1, -30});
        camera = eng.create_object("camera");
        camera->set_tag("MainCamera");
        camera->transform().set_position({0, 2.6f, -30});
    }
    static enemy_controller* ctl(GameObject* o) { return o->get_component<enemy_controller>(); }
    static engine::anim::AnimationComponent* clips(GameObject* o) {
        return o->get_component<engine::anim::AnimationComponent>();
    }
    /// Runs `seconds` and counts how often `clip` started (again) meanwhile.
    int starts_while_running(GameObject* o, const std::string& clip, float seconds) {
        int starts = 0;
        bool was_playing = clips(o)->is_playing(clip);
        float was_at = clips(o)->normalized_time(clip);
        // Adding 0.5 before the cast rounds to the nearest frame: 2.0 s gives 120 frames of 1/60
        // s.
        for (int i = 0, frames = int(seconds * 60.0f + 0.5f); i < frames; ++i) {
            eng.step_frame();
            bool playing = clips(o)->is_playing(clip);
            float at = clips(o)->normalized_time(clip);
            // A start is either a clip that was not playing a frame ago or one whose time went
            // backwards, as from 0.95 to 0.05 when it begins again. A clip already playing when
            // the count begins is not counted until it restarts.
            if (playing && (!was_playing || at < was_at)) ++starts;
            was_playing = playing;
            was_at = at;
        }
        return starts;
    }
    // A negative damage leaves out the Impact component altogether, which differs from an impact
    // of 0.
    GameObject* bullet_with(int damage) {
        GameObject* b = eng.create_object("bullet");
        b->set_tag("Bullet");
        if (damage >= 0) b->add_component<stubs::Impact>()->damage = damage;
        return b;
    }

    stubs::InGameGUI* gui = nullptr;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(EnemyController, ShooterIdlesUntilAlarmedThenFiresOneBulletPerClipStart) {
    GameObject* s = spawn("shooter");  // its clips last 0.5 s
    eng.step_frame();
    EXPECT_TRUE(ctl(s)->is_running);
    EXPECT_EQ(ctl(s)->current_animation, "idle");
    EXPECT_EQ(ctl(s)->player_pos, player->transform().position());
    // Four cycles of 0.5 s fit in 2 s; asking for three leaves room for where the first one began.
    EXPECT_GE(starts_while_running(s, "idle", 2.0f), 3);  // the idle clip keeps starting over
    EXPECT_EQ(eng.count_with_tag("enemy_bullet"), 0);

    s->send_message("start_shooting");
    EXPECT_FALSE(ctl(s)->is_running);
    // 5 s hold ten clips of 0.5 s, hence at least ten bullets below.
    run(5.0f);
    auto bullets = eng.find_all_with_tag("enemy_bullet");
    ASSERT_GE(bullets.size(), 10u);
    EXPECT_EQ(ctl(s)->bullet_count, int(bullets.size()));
    glm::vec3 cam = camera->transform().position();
    for (size_t i = 0; i < bullets.size(); ++i) {
        glm::vec3 target = bullets[i]->get_component<stubs::BulletMover>()->target;
        // Bullets 5, 10 and so on aim exactly at player_pos; the others scatter around the camera.
        // The test relies on the bullets being listed in the order they were fired.
        if ((i + 1) % 5 == 0) {
            EXPECT_EQ(target, ctl(s)->player_pos) << "bullet " << i + 1;
            continue;
        }
        glm::vec3 off = target - cam;
        // Sideways the scatter takes whole steps, so x is -2, -1, 0 or 1, while y may be any
        // fraction in its range. With the camera at height 2.6 the targets lie between 1.1 and
        // 3.1.
        EXPECT_EQ(off.x, std::floor(off.x));
        EXPECT_GE(off.x, -2.0f);
        EXPECT_LE(off.x, 1.0f);
        EXPECT_GE(off.y, -1.5f);
        EXPECT_LE(off.y, 0.5f);
        EXPECT_EQ(off.z, 0.0f);
    }
    glm::vec3 muzzle = s->transform().find("muzzle")->position();
    EXPECT_NEAR(glm::distance(bullets.back()->transform().position(), muzzle), 0.0f, 1e-4f);
}

TEST_F(EnemyController, NoBulletsWhileTheGoldenCameraRunsOrThePlayIsHeld) {
    GameObject* s = spawn("shooter");
    eng.step_frame();
    s->send_message("start_shooting");
    eng.step_frame();
    int fired = eng.count_with_tag("enemy_bullet");
    // The first bullet leaves in the frame after the alarm; this count is the baseline for both
    // holds below.
    ASSERT_EQ(fired, 1);

    stubs::Counters::is_golden_bullet = true;
    EXPECT_GT(starts_while_running(s, "fire", 3.0f), 0);  // the firing clip keeps playing
    EXPECT_EQ(eng.count_with_tag("enemy_bullet"), fired);

    stubs::Counters::is_golden_bullet = false;
    stubs::Counters::play_mode = 1;  // paused
    // Unlike the golden camera, a pause stops the clip from starting over too, not just the
    // bullets.
    EXPECT_EQ(starts_while_running(s, "fire", 3.0f), 0);
    EXPECT_EQ(eng.count_with_tag("enemy_bullet"), fired);

    stubs::Counters::play_mode = 0;
    // 1.1 s is longer than two clips, so at least one fresh start falls inside it wherever the
    // paused clip stood.
    run(1.1f);
    EXPECT_GT(eng.count_with_tag("enemy_bullet"), fired);
}

TEST_F(EnemyController, WithoutADisplayTheLevelFlowsPlayModeHoldsFire) {
    // With the display gone, the play mode can only come from the level flow's counter, which is
    // set to a waiting state before the soldier appears.
    eng.destroy(eng.find_with_tag("ingamegui"));
    stubs::Counters::play_mode = -1;  // waiting for the start button
    GameObject* s = spawn("shooter");
    eng.step_frame();
    s->send_message("start_shooting");
    run(2.0f);
    EXPECT_EQ(eng.count_with_tag("enemy_bullet"), 0);
    stubs::Counters::play_mode = 0;
    eng.step_frame();
    EXPECT_EQ(eng.count_with_tag("enemy_bullet"), 1);
}

TEST_F(EnemyController, ParatrooperFloatsDownLandsAndThenFires) {
    GameObject* p = spawn("paratrooper", {5, 0, 10});
    // The height given to spawn is replaced: the soldier starts at 50 and heads for -0.3 below the
    // same x and z.
    EXPECT_EQ(p->transform().position(), glm::vec3(5, 50, 10));
    EXPECT_EQ(ctl(p)->target_point, glm::vec3(5, -0.3f, 10));
    for (int i = 0; i < 5; ++i) eng.step_frame();
    // The fall advances by 45/60 = 0.75 on the fifth frame, to 49.25. At that rate the 50.3 units
    // down take 67 such steps, about 5.6 s, so the 6 s run below ends just after landing.
    EXPECT_NEAR(p->transform().position().y, 50.0f - 45.0f / 60.0f, 1e-3f);  // every fifth frame
    p->send_message("start_shooting");
    EXPECT_TRUE(ctl(p)->is_running);  // paratroopers ignore the alarm

    run(6.0f);
    EXPECT_LT(glm::distance(p->transform().position(), ctl(p)->target_point), 0.2f);
    EXPECT_FALSE(p->transform().find("parachute")->game_object().active_self());
    // Landing and firing are separate steps: no shot yet here, but at least one within the next
    // second.
    EXPECT_EQ(eng.count_with_tag("enemy_bullet"), 0);
    run(1.0f);
    EXPECT_FALSE(ctl(p)->is_running);
    EXPECT_EQ(ctl(p)->current_animation, "fire");
    EXPECT_GE(eng.count_with_tag("enemy_bullet"), 1);
}

TEST_F(EnemyController, ParatrooperHitInTheAirDiesDropsAndStaysFourSeconds) {
    GameObject* p = spawn("paratrooper", {0, 0, 0});
    // The reference turns false once the soldier is destroyed, where a plain pointer would dangle.
    engine::ObjectRef ref(p);
    run(1.0f);
    p->send_message("damage_is", 120.0f);
    EXPECT_TRUE(ctl(p)->is_dead);
    EXPECT_EQ(p->tag(), "dead_soldier");
    EXPECT_EQ(stubs::Counters::soldier_killed, 1);
    EXPECT_EQ(gui->kills_shown, 1);
    EXPECT_TRUE(clips(p)->is_playing("die"));
    eng.step_frame();
    EXPECT_FALSE(p->transform().find("parachute")->game_object().active_self());
    auto* body = p->get_component<engine::physics::Rigidbody>();
    EXPECT_FALSE(body->is_kinematic);
    EXPECT_TRUE(body->use_gravity);
    // With the frame stepped above this is about 3.82 s after death, and the next run reaches 4.12
    // s, so the two checks bracket the four seconds.
    run(3.8f);
    EXPECT_TRUE(ref);
    run(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(EnemyController, BulletContactsAndTheBlastAroundHeavyOnes) {
    struct Case {
        int damage;  // -1: a bullet without an impact component
        int health;
        bool blast;
    };
    // The blast needs more than 80 damage: 80 leaves 20 health and no blast, 81 leaves 19 and sets
    // it off. A bullet without an impact costs 50. The blast kills the soldier 10 units away but
    // leaves the one at 30 untouched.
    for (const Case& c : {Case{80, 20, false}, Case{81, 19, true}, Case{-1, 50, false}}) {
        stubs::Counters::reset();
        GameObject* a = spawn("shooter", {0, 0, 0});
        GameObject* near = spawn("shooter", {10, 0, 0});
        GameObject* far = spawn("shooter", {30, 0, 0});
        eng.step_frame();
        GameObject* bullet = bullet_with(c.damage);
        ctl(a)->on_trigger_enter(*bullet);
        EXPECT_EQ(ctl(a)->health_value, c.health) << c.damage;
        EXPECT_EQ(eng.count_with_tag("blood"), c.blast ? 2 : 1);
        EXPECT_EQ(ctl(near)->is_dead, c.blast);
        EXPECT_EQ(ctl(far)->health_value, 100);
        if (c.blast) {
            EXPECT_TRUE(clips(near)->is_playing("blast_die"));
            EXPECT_FLOAT_EQ(clips(near)->speed("blast_die"), 0.8f);
            EXPECT_FLOAT_EQ(clips(near)->speed("die"), 1.0f);  // only the blast death is slowed
            EXPECT_FALSE(near->get_component<engine::physics::Rigidbody>()->is_kinematic);
            // Only the neighbour counts as killed; the soldier that was hit still has 19 health.
            EXPECT_EQ(stubs::Counters::soldier_killed, 1);
        }
        // Soldiers, bullet and blood all go before the next case, whose tag counts start from
        // zero.
        for (GameObject* o : {a, near, far, bullet}) eng.destroy(o);
        for (GameObject* o : eng.find_all_with_tag("blood")) eng.destroy(o);
        eng.step_frame();
    }
}

TEST_F(EnemyController, KillingBulletIsToldOnceAndLaterBulletsOnlyHurtTheBody) {
    GameObject* s = spawn("shooter");
    eng.step_frame();
    GameObject* first = bullet_with(100);
    ctl(s)->on_trigger_enter(*first);
    EXPECT_TRUE(ctl(s)->is_soldier_dead);
    EXPECT_FALSE(clips(s)->is_playing("idle"));  // stopped at once, not faded out
    EXPECT_TRUE(clips(s)->is_playing("die"));
    EXPECT_EQ(first->get_component<stubs::Impact>()->actives, 1);
    EXPECT_EQ(stubs::Counters::soldier_killed, 1);

    GameObject* second = bullet_with(30);
    ctl(s)->on_trigger_enter(*second);
    // Bullet contacts still lower health after death, 0 - 30 = -30, but the bullet is not told
    // again and no second kill is counted.
    EXPECT_EQ(ctl(s)->health_value, -30);
    EXPECT_EQ(second->get_component<stubs::Impact>()->actives, 0);
    EXPECT_EQ(stubs::Counters::soldier_killed, 1);
    EXPECT_EQ(eng.count_with_tag("blood"), 2);
    GameObject* fg = &s->transform().find("bar/fg")->game_object();
    // The bar stops at zero width although health is negative.
    EXPECT_EQ(fg->transform().local_scale().x, 0.0f);

    GameObject* untagged = bullet_with(100);
    untagged->set_tag("Untagged");
    ctl(s)->on_trigger_enter(*untagged);
    EXPECT_EQ(ctl(s)->health_value, -30);
}

TEST_F(EnemyController, MessagesHitUntilDeathAndAreIgnoredAfter) {
    GameObject* s = spawn("shooter", {2, 0, 4});
    eng.step_frame();
    s->send_message("damage_is", 99.9f);
    // The damage is cut to a whole number before it is subtracted: 100 - 99 = 1. Cutting the
    // remainder of 0.1 instead would give 0 and kill.
    EXPECT_EQ(ctl(s)->health_value, 1);
    s->send_message("explode", glm::vec3(2, 0, 20));  // 16 units away
    EXPECT_EQ(ctl(s)->health_value, 1);
    s->send_message("die_with_air_strike");
    // The strike takes 1000 from the 1 health left.
    EXPECT_EQ(ctl(s)->health_value, -999);
    EXPECT_TRUE(ctl(s)->is_dead);
    ASSERT_EQ(eng.count_with_tag("strike_blast"), 1);
    EXPECT_EQ(eng.find_with_tag("strike_blast")->transform().position(), glm::vec3(2, 0, 4));
    // Once dead, the soldier ignores all three messages, and the second strike does not even leave
    // its blast.
    s->send_message("damage_is", 10.0f);
    s->send_message("die_with_air_strike");
    s->send_message("explode", glm::vec3(2, 0, 4));
    EXPECT_EQ(ctl(s)->health_value, -999);
    EXPECT_EQ(eng.count_with_tag("strike_blast"), 1);
    EXPECT_EQ(stubs::Counters::soldier_killed, 1);
    // The spawn id is still stored on a dead soldier.
    s->send_message("my_spawn_id", 6);
    EXPECT_EQ(ctl(s)->my_pos_id, 6);
}

TEST_F(EnemyController, ArrowOnlyInTheEarlyLevelsAndAWholeDegreeHeading) {
    // 9 and 10 sit on either side of the limit; the level is set before the spawn, so the soldier
    // sees it from its first frame.
    for (int level : {1, 9, 10, 25}) {
        stubs::Counters::level_no = level;
        GameObject* s = spawn("shooter");
        eng.step_frame();
        EXPECT_EQ(s->transform().find("arrow")->game_object().active_self(), level <= 9) << level;
        float y = s->transform().euler_angles().y;
        EXPECT_NEAR(y, std::round(y), 1e-3f);
        eng.destroy(s);
    }
}

}  // namespace
