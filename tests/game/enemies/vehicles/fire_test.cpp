// Enemy projectiles and impacts: bullet damage by level, flight, contact with
// the player, the rocket's explosion and near miss, area blasts and targets.
#include <cmath>

#include "game/core/play_state.h"
#include "game/enemies/vehicles/camera_shake.h"
#include "game/enemies/vehicles/destructible.h"
#include "game/enemies/vehicles/drone_controller.h"
#include "game/enemies/vehicles/enemy_bullet_mover.h"
#include "game/enemies/vehicles/projectile_impact.h"
#include "game/player/player_damage_controller.h"
#include "game/player/player_module.h"
#include "platform/physics/rigidbody.h"
#include "vehicles_fixture.h"

using game::enemy_bullet_mover;

namespace {

// shoot() is the common start of the flight tests: it spawns a projectile from its template and
// gives it a target, and the mover does the rest as frames run. The impact tests further down load
// small scenes instead and call the projectile or target component directly, so they depend on
// neither aim nor flight time.
class Fire : public VehiclesFixture {
  protected:
    enemy_bullet_mover* shoot(const char* tmpl, glm::vec3 from, glm::vec3 to) {
        engine::GameObject* o = spawn(tmpl, from);
        auto* m = o->get_component<enemy_bullet_mover>();
        // The target is set before the projectile's first frame. One that is given none stays
        // where it was spawned.
        m->target = to;
        return m;
    }
};

TEST_F(Fire, BulletDamageFollowsTheLevel) {
    struct Case {
        int level;
        float damage;
    };
    // The pairs stand on both sides of each step: 5 and 6, 7 and 8, 9 and 10. Level 30 shows that
    // the damage stops growing at 5.
    for (Case c : {Case{1, 2}, Case{5, 2}, Case{6, 3}, Case{7, 3}, Case{8, 4}, Case{9, 4},
                   Case{10, 5}, Case{30, 5}}) {
        // Set before the spawn, since the bullet takes its damage from the level by the end of its
        // first frame.
        game::GameManager::level_no = c.level;
        auto* bullet = shoot("bullet", {0, 0, 0}, {0, 0, 100});
        auto* rocket = shoot("rocket", {5, 0, 0}, {5, 0, 100});
        eng.step_frame();
        EXPECT_FLOAT_EQ(bullet->damage, c.damage) << "level " << c.level;
        EXPECT_FLOAT_EQ(rocket->damage, 10.0f) << "rockets keep their template damage";
    }
}

TEST_F(Fire, FliesStraightToItsTargetAndEndsThere) {
    auto* m = shoot("bullet", {0, 0, -30}, {0, 0, 30});
    // The reference turns false once the object is destroyed, whereas the plain pointer m must not
    // be used after that.
    engine::ObjectRef bullet(&m->game_object());
    auto* idle = spawn("bullet", {10, 0, 0});
    eng.step_frame();
    frames(10);
    // 150 units a second: 25 units in the 10 frames after the first.
    EXPECT_NEAR(bullet->transform().position().z, -30.0f + 150.0f * 11.0f / 60.0f, 0.01f);
    EXPECT_NEAR(glm::dot(bullet->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
    // Brings the total to 31 frames, or 77.5 units of flight at 2.5 a frame. The target is 60
    // units away, reached after 24.
    frames(20);
    EXPECT_FALSE(bullet) << "destroyed once at its target";
    EXPECT_EQ(idle->transform().position(), glm::vec3(10, 0, 0))
        << "without a target it never moves";
}

TEST_F(Fire, BulletThroughThePlayerHurtsOnceAndFliesOn) {
    auto* player = add_player({0, 0, 10});
    auto* m = shoot("bullet", {0, 0, -30}, {0, 0, 40});
    engine::ObjectRef bullet(&m->game_object());
    // 18 frames carry the bullet 45 units, to z = 15. That is behind the player's box, which spans
    // 7 to 13, and still short of the target at 40.
    run(0.3f);
    EXPECT_EQ(player->damage, std::vector<float>{2.0f});
    EXPECT_TRUE(bullet) << "a bullet keeps flying to its target";
    run(0.3f);
    EXPECT_FALSE(bullet);
    // The second half of the flight must add no wound, so the size is checked again after the
    // bullet has gone.
    EXPECT_EQ(player->damage.size(), 1u);
}

TEST_F(Fire, ABulletHitsWhatItsPathCrossesAtAnyFrameRate) {
    // A thin target 0.4 deep: at 150 units a second the bullet crosses it in
    // under a physics step, between any two frames.
    auto* player = add_player({0, 0, 10}, 0.4f);
    // Even at 300 frames a second a bullet moves 0.5 units per frame, more than the target's depth
    // of 0.4, and at 24 it moves 6.25. Testing only the position at each frame would miss hits at
    // every one of these rates.
    for (float hz : {24.0f, 30.0f, 60.0f, 144.0f, 300.0f}) {
        player->damage.clear();
        // The starts are 1.7 units apart, so the ten bullets meet the target at different points
        // within a frame.
        for (int i = 0; i < 10; ++i) shoot("bullet", {0, 0, -30.0f - 1.7f * float(i)}, {0, 0, 40});
        // One second of frames at each rate. The farthest bullet has 85.3 units to fly, about 0.57
        // s, so all have ended before the count.
        for (int f = 0; f < int(hz); ++f) eng.step_frame(1.0f / hz);
        EXPECT_EQ(player->damage.size(), 10u) << hz << " frames a second";
        EXPECT_EQ(eng.count_with_tag("enemy_bullet"), 0);
    }
}

TEST_F(Fire, SolidGeometryStopsBulletsAndRocketsButFellowEnemiesDoNot) {
    load(R"({"objects":[
        {"name":"wall", "position":[0,0,10], "components":[{"type":"BoxCollider", "size":[4,4,0.5]}]},
        {"name":"soldier", "tag":"enemy_soldier", "position":[6,0,10], "components":[{"type":"BoxCollider", "size":[2,4,2]}]},
        {"name":"car", "tag":"Enemy", "position":[-6,0,10], "components":[{"type":"BoxCollider", "size":[2,4,2]}]}]})");
    add_camera();
    auto* player = add_player({0, 0, 20}, 1.0f);
    struct Case {
        const char* name;
        const char* tmpl;
        float x;
        size_t wounds;
        int effects;  // explosions shown
    } cases[] = {
        {"a bullet into the wall", "bullet", 0.0f, 0, 0},
        {"a rocket into the wall explodes there", "rocket", 0.0f, 0, 1},
        {"a bullet through a soldier", "bullet", 6.0f, 1, 0},
        {"a rocket through a vehicle", "rocket", -6.0f, 1, 1},
    };
    for (const Case& c : cases) {
        player->damage.clear();
        // Each case flies in its own lane: x = 0 meets the wall, 6 the soldier and -6 the vehicle.
        // The player is moved into the same lane, behind the obstacle.
        auto* m = shoot(c.tmpl, {c.x, 0, 0}, {c.x, 0, 30});
        engine::ObjectRef p(&m->game_object());
        player->transform().set_position({c.x, 0, 20});
        // Six frames are 15 units: past the obstacle at z = 10 but not yet at the player at 20. A
        // projectile that is gone by now was stopped by the wall and not by the player.
        run(0.1f);
        if (c.wounds == 0) {
            EXPECT_FALSE(p) << c.name << ": it ends at the wall";
        }
        run(0.4f);
        EXPECT_EQ(player->damage.size(), c.wounds) << c.name;
        EXPECT_EQ(eng.count_with_tag("effect"), c.effects) << c.name;
        // Explosions last 3 s, so waiting longer keeps this one out of the next case's count.
        run(3.5f);  // the explosion is gone again
    }
}

TEST_F(Fire, BulletWoundsTheRealPlayerByLevel) {
    game::register_player_types(engine::Registry::instance());
    game::GameManager::level_no = 7;
    load(R"({"objects":[{"name":"player", "tag":"Player", "position":[0,0,10],
        "components":[{"type":"BoxCollider", "size":[6,6,6]}, {"type":"player_damage_controller"}]}]})");
    eng.step_frame();
    shoot("bullet", {0, 0, -30}, {0, 0, 40});
    run(0.6f);
    // Level 7 gives 3 damage per bullet, and the total is a running sum, so 3 also means that the
    // bullet was counted once.
    EXPECT_FLOAT_EQ(
        find("/player")->get_component<game::player_damage_controller>()->overall_damage, 3.0f);
}

TEST_F(Fire, RocketOnThePlayerExplodesThereOnce) {
    auto* cam = add_camera({0, 1, 0});
    auto* player = add_player({0, 0, 10});
    auto* m = shoot("rocket", {0, 0, -30}, {0, 0, 40});
    engine::ObjectRef rocket(&m->game_object());
    // The front of the player's box is 37 units away, about 15 frames, so 24 frames include the
    // contact while the explosion is still showing.
    run(0.4f);
    EXPECT_EQ(player->damage, std::vector<float>{10.0f});
    EXPECT_FALSE(rocket) << "it ends on contact";
    EXPECT_EQ(eng.count_with_tag("effect"), 1) << "its explosion is shown";
    EXPECT_TRUE(cam->get_component<game::camera_shake>()->enabled()) << "the camera shakes";
    run(3.2f);
    EXPECT_EQ(eng.count_with_tag("effect"), 0) << "the explosion is removed 3 s later";
    EXPECT_FALSE(cam->get_component<game::camera_shake>()->enabled());
    // The shake moves the camera from its place, so the exact starting position must return when
    // it ends, or repeated hits would make the camera drift.
    EXPECT_EQ(cam->transform().local_position(), glm::vec3(0, 1, 0)) << "the camera is put back";
}

TEST_F(Fire, MissedRocketHurtsOneTimeInFour) {
    add_camera();
    // The player is far from all flight paths, so no rocket can touch it and any damage noted
    // comes from the near-miss chance alone.
    auto* player = add_player({0, 0, 500}, 1.0f);
    const int n = 400;
    for (int i = 0; i < n; ++i)
        shoot("rocket", {float(i) * 2.0f, 50, 0}, {float(i) * 2.0f, 50, 30});
    run(0.5f);
    EXPECT_EQ(eng.count_with_tag("enemy_rocket"), 0);
    EXPECT_EQ(eng.count_with_tag("effect"), n) << "every rocket explodes at its target";
    // A near miss costs 7, less than the 10 of a direct hit, which also shows that none of these
    // were contacts.
    for (float d : player->damage) EXPECT_FLOAT_EQ(d, 7.0f);
    // One in four of 400 is 100 expected hits with a standard deviation of about 8.7, so a margin
    // of 35 is some four deviations wide.
    EXPECT_GT(int(player->damage.size()), n / 4 - 35);
    EXPECT_LT(int(player->damage.size()), n / 4 + 35);
}

TEST_F(Fire, MissedRocketWithoutAPlayerOnlyExplodes) {
    shoot("rocket", {0, 0, 0}, {0, 0, 3});
    // The near miss is drawn at random, so one rocket could easily skip it. With 21, the chance
    // that none draws it is about 0.2 percent, and the case of a missing player is really
    // exercised.
    for (int i = 0; i < 20; ++i)
        shoot("rocket", {float(i + 1) * 3.0f, 0, 0}, {float(i + 1) * 3.0f, 0, 3});
    run(0.3f);
    EXPECT_EQ(eng.count_with_tag("enemy_rocket"), 0);
    EXPECT_EQ(eng.count_with_tag("effect"), 21);
}

// --- Impacts and targets ---------------------------------------------------------

TEST_F(Fire, AreaBlastHurtsTargetsInItsRadiusAndPushesBodies) {
    // The radius of 20 takes in "near" at 5 and leaves out "far" at 50. The crate has gravity off,
    // so any speed it gains comes from the blast.
    load(R"({"objects":[
        {"name":"parent"},
        {"name":"near", "position":[5,0,0], "components":[{"type":"BoxCollider"}, {"type":"DamageManager", "HP":100}]},
        {"name":"far", "position":[50,0,0], "components":[{"type":"BoxCollider"}, {"type":"DamageManager", "HP":100}]},
        {"name":"crate", "position":[0,0,6], "components":[{"type":"BoxCollider"}, {"type":"Rigidbody", "use_gravity":false}]},
        {"name":"shell", "tag":"shell", "components":[{"type":"Damage", "Damage":30, "Explosive":true, "ExplosionRadius":20}]}]})");
    eng.step_frame();
    auto* near = find("/near")->get_component<game::destructible>();
    auto* far = find("/far")->get_component<game::destructible>();
    find("/shell")->get_component<game::projectile_impact>()->Active();
    // The full 30 is taken at a distance of 5: the damage does not fall off towards the edge.
    EXPECT_EQ(near->HP, 70);
    EXPECT_EQ(far->HP, 100);
    EXPECT_EQ(eng.count_with_tag("shell"), 0) << "the projectile ends";
    // The push shows up in the body's velocity only once physics has stepped, unlike the damage,
    // which is there as soon as Active() returns.
    frames(3);
    auto* body = find("/crate")->get_component<engine::physics::Rigidbody>();
    EXPECT_GT(body->velocity().z, 0.0f) << "pushed away from the blast";
}

TEST_F(Fire, TargetDiesAtZeroAndLeavesItsEffectUnderParent) {
    load(R"({"objects":[
        {"name":"parent"},
        {"name":"tower", "position":[1,2,3], "components":[{"type":"DamageManager", "HP":50, "Effect":"wreck"}]}]})");
    eng.step_frame();
    engine::ObjectRef tower(find("/tower"));
    auto* dm = tower->get_component<game::destructible>();
    dm->ApplyDamage(20);
    EXPECT_EQ(dm->HP, 30);
    EXPECT_TRUE(tower);
    // Takes the remaining 30 to exactly 0, the boundary at which the target must die. It is gone
    // on return, without another frame.
    dm->ApplyDamage(30);
    EXPECT_FALSE(tower);
    engine::GameObject* wreck = eng.find_with_tag("wreck");
    ASSERT_NE(wreck, nullptr);
    // The effect is hung under the scene object named "parent", which the scene therefore has to
    // contain.
    EXPECT_EQ(wreck->transform().parent(), &find("/parent")->transform());
    EXPECT_EQ(wreck->transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(Fire, NegativeHitPointsIgnoreFurtherHits) {
    load(R"({"objects":[{"name":"t", "components":[{"type":"DamageManager", "HP":-1}]}]})");
    eng.step_frame();
    auto* dm = find("/t")->get_component<game::destructible>();
    dm->ApplyDamage(10);
    // Without the check for negative values the hit would leave -11, and the target would be
    // destroyed.
    EXPECT_EQ(dm->HP, -1);
    EXPECT_NE(eng.find("/t"), nullptr);
}

TEST_F(Fire, CollisionDestroysVehiclesAndAlarmsSoldiersOnHeavyImpacts) {
    struct Case {
        int damage;
        size_t soldier_blasts;
    };
    // 80 and 81 enclose the limit: soldiers are told only of damage above 80, while the drone is
    // destroyed at all three values.
    for (Case c : {Case{50, 0}, Case{80, 0}, Case{81, 1}}) {
        // The count of destroyed drones is static and would carry over from one round to the next,
        // so it is cleared before each scene.
        game::reset_play_state();
        load(R"({"objects":[
            {"name":"drone", "tag":"Enemy", "components":[{"type":"drone_controller"}]},
            {"name":"soldier", "tag":"enemy_soldier", "components":[{"type":"SoldierStub"}]},
            {"name":"shell", "tag":"shell", "position":[1,2,3], "components":[{"type":"Damage"}]}]})");
        eng.step_frame();
        auto* shell = find("/shell")->get_component<game::projectile_impact>();
        shell->Damage = c.damage;
        auto* soldier = find("/soldier")->get_component<vstub::Soldier>();
        shell->on_collision_enter(*find("/drone"));
        EXPECT_EQ(game::GameManager::drone_destroyed, 1) << c.damage;
        EXPECT_EQ(eng.find("/drone"), nullptr);
        EXPECT_EQ(eng.count_with_tag("shell"), 0) << "the projectile ends on the collision";
        // An assertion that stops the test, because the next lines read the first blast and there
        // must be one.
        ASSERT_EQ(soldier->blasts.size(), c.soldier_blasts) << c.damage;
        if (c.soldier_blasts) {
            EXPECT_EQ(soldier->blasts[0], glm::vec3(1, 2, 3));
        }
    }
}

TEST_F(Fire, DirectHitDamagesTheTargetOnceAndSkipsParticles) {
    load(R"({"objects":[
        {"name":"tower", "components":[{"type":"DamageManager", "HP":100}]},
        {"name":"spark", "tag":"Particle"},
        {"name":"shell", "tag":"shell", "components":[{"type":"Damage", "Damage":25}]}]})");
    eng.step_frame();
    auto* shell = find("/shell")->get_component<game::projectile_impact>();
    shell->on_collision_enter(*find("/spark"));
    EXPECT_EQ(eng.count_with_tag("shell"), 1) << "particles do not stop it";
    shell->on_collision_enter(*find("/tower"));
    // The second contact comes before another frame has run, as when two colliders are touched at
    // once. The target must stay at 100 - 25 = 75 and not fall to 50.
    shell->on_collision_enter(*find("/tower"));
    EXPECT_EQ(find("/tower")->get_component<game::destructible>()->HP, 75);
    EXPECT_EQ(eng.count_with_tag("shell"), 0);
}

TEST_F(Fire, TimedProjectileEndsAfterItsLifetime) {
    load(R"({"objects":[
        {"name":"near", "position":[2,0,0], "components":[{"type":"BoxCollider"}, {"type":"DamageManager", "HP":100}]},
        {"name":"mine", "tag":"mine", "components":[{"type":"Damage", "HitedActive":false, "TimeActive":1.0,
                                                      "Explosive":true, "ExplosionRadius":5, "Damage":40}]}]})");
    run(0.9f);
    EXPECT_EQ(eng.count_with_tag("mine"), 1);
    // 0.9 s and 0.2 s make 1.1 s, just past the lifetime of 1 s. With activation on contact turned
    // off, time alone sets it off.
    run(0.2f);
    EXPECT_EQ(eng.count_with_tag("mine"), 0);
    // The end of the lifetime is a full blast and not a plain removal: the target 2 units away,
    // within the radius of 5, loses 40.
    EXPECT_EQ(find("/near")->get_component<game::destructible>()->HP, 60);
}

}  // namespace
