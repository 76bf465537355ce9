// The player's projectiles and blasts: bullets and rockets by target tag, the
// rocket-blast and barrel distances, the air strike's sweep over every soldier,
// the straight projectile and the burst on contact.
#include "weapon_fixture.h"

#include "game/player/player_damage_controller.h"
#include "game/player/weapon/air_strike_movement.h"
#include "game/player/weapon/burst_on_cover.h"
#include "game/player/weapon/on_barrel_explode.h"
#include "game/player/weapon/player_bullet_mover.h"
#include "game/player/weapon/rocket_damage_controller.h"
#include "game/player/weapon/simple_bullet_mover.h"
#include "platform/physics/rigidbody.h"

namespace {

// Fires projectiles through a headless engine stepped at 60 frames a second and reads what reached
// the recording targets. A test places its boxes, launches a projectile or sends a message, runs a
// number of frames and then checks the damage and call lists. Most projectiles destroy themselves
// on impact or by timeout, so a test takes an ObjectRef before it runs any frames and checks that,
// not the raw pointer, which may dangle by then.
class ProjectileTest : public WeaponFixture {
protected:
    /// A projectile from `tmpl` at the origin, aimed as the weapon aims it.
    game::player_bullet_mover* fire(const char* tmpl, engine::GameObject* at, glm::vec3 point, float damage = 100.0f) {
        // Target, aim point and damage are written before any frame is stepped, so the mover's
        // first frame already sees them. A test that changes them later would be steering a
        // projectile in flight.
        auto* o = eng.instantiate(eng.load_template(tmpl), glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        auto* m = o->get_component<game::player_bullet_mover>();
        m->target_object = at;
        m->target = point;
        m->damage_is = damage;
        return m;
    }
    int count_named(const std::string& name) {
        int n = 0;
        // An object marked as destroyed is skipped even if it is still listed. Only roots are
        // searched, so a blast parented to something else would not be counted.
        for (auto* o : eng.root_objects()) n += (o->name() == name && !o->is_destroyed());
        return n;
    }
    game::rocket_damage_controller* add_blast_controller(float min_d) {
        auto* o = eng.create_object("rocket_blast");
        // No test hands this object to the rocket it fires, so the tag has to stay as it is. The
        // minimum distance decides who gets the heavy damage: with 3, a soldier 2 units away takes
        // 1500, while with 0 a soldier 10 units away takes 50.
        o->set_tag("rocket_damage_controller");
        auto* c = o->add_component<game::rocket_damage_controller>();
        c->min_explode_distance = min_d;
        c->explosion = eng.load_template("blast");
        return c;
    }
};

TEST_F(ProjectileTest, BulletOnAWallDeliversNothingAndIsRemoved) {
    auto* wall = add_target(20, "wall");
    auto* b = fire("player_bullet", &wall->game_object(), {0, 0, 20});
    engine::ObjectRef ref(&b->game_object());
    // 0.2 s is 12 frames, so the bullet has to cover the 20 units at 100 units a second or more
    // for this test to see an impact.
    run(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(wall->damage.empty());
}

TEST_F(ProjectileTest, BulletOnASoldierDamagesAndAlarms) {
    auto* p = eng.create_object("player");
    p->set_tag("Player");
    auto* health = p->add_component<game::player_damage_controller>();
    auto* s = add_target(20);
    fire("player_bullet", &s->game_object(), {0, 0, 20}, 50.0f);
    run(0.2f);
    ASSERT_EQ(s->damage.size(), 1u);
    EXPECT_FLOAT_EQ(s->damage[0], 50.0f);
    EXPECT_TRUE(health->flag_alarmed);
}

TEST_F(ProjectileTest, WithoutTargetPointItIsRemovedAtOnceAndOtherwiseWithinTwoSeconds) {
    auto* s = add_target(20);
    // A zero aim point counts as no target point, even with a target object set. The other bullet
    // has a point 5000 units off, too far to reach in its lifetime, so it can only end by timeout.
    engine::ObjectRef none(&fire("player_bullet", &s->game_object(), {0, 0, 0})->game_object());
    engine::ObjectRef far(&fire("player_bullet", &s->game_object(), {0, 0, 5000})->game_object());
    eng.step_frame();
    EXPECT_FALSE(none);
    EXPECT_TRUE(far);
    // With the frame already stepped this makes 115 frames, about 1.92 s, and the bullet still
    // flies. Twelve more bring it to 127 frames, about 2.12 s, which brackets the two second
    // limit.
    run(1.9f);
    EXPECT_TRUE(far);
    run(0.2f);
    EXPECT_FALSE(far);
    EXPECT_TRUE(s->damage.empty());
}

TEST_F(ProjectileTest, RocketOnASoldierDeals10000ToItOnly) {
    add_blast_controller(3.0f);
    auto* s = add_target(20);
    // This soldier is 2 units from the impact, inside the controller's minimum distance of 3. It
    // would take 1500 if a direct hit also set off the controller, so its empty list and the
    // single blast show that it does not.
    auto* near = add_target(20, "enemy_soldier", {2, 0, 0});
    fire("rocket", &s->game_object(), {0, 0, 20});
    run(0.2f);
    ASSERT_EQ(s->damage.size(), 1u);
    EXPECT_FLOAT_EQ(s->damage[0], 10000.0f);
    EXPECT_TRUE(near->damage.empty());
    EXPECT_EQ(count_named("blast"), 1);
}

TEST_F(ProjectileTest, RocketOnCoverHurtsSoldiersByDistance) {
    auto* ctrl = add_blast_controller(3.0f);
    auto* cover = add_target(20, "blocker");
    // Distances are measured from the impact at z 20: 2 units is under the minimum of 3 and gives
    // 1500, 10 units gives 50, and 16 units is out of reach. The vehicle is only 1 unit away but
    // is spared, because this blast looks for soldiers by tag.
    auto* close = add_target(20, "enemy_soldier", {2, 0, 0});
    auto* mid = add_target(20, "enemy_soldier", {10, 0, 0});
    auto* far = add_target(20, "enemy_soldier", {16, 0, 0});
    auto* vehicle = add_target(20, "Enemy", {1, 0, 0});
    fire("rocket", &cover->game_object(), {0, 0, 20});
    run(0.2f);
    EXPECT_EQ(close->damage, std::vector<float>{1500.0f});
    EXPECT_EQ(mid->damage, std::vector<float>{50.0f});
    EXPECT_TRUE(far->damage.empty());
    EXPECT_TRUE(vehicle->damage.empty());
    EXPECT_TRUE(cover->damage.empty());
    EXPECT_FLOAT_EQ(ctrl->damage_is, 1500.0f);
    EXPECT_EQ(ctrl->transform().position(), glm::vec3(0, 0, 20));
    EXPECT_EQ(count_named("blast"), 2);  // the rocket's and the controller's
}

TEST_F(ProjectileTest, SecondImpactDuringTheWaitMovesBothBlasts) {
    auto* ctrl = add_blast_controller(0.0f);
    // The soldier is 40 units from the first impact, which is out of range, and 10 from the
    // second. Two hits of 50 are therefore possible only if both waiting blasts measure from where
    // the controller stands when they go off.
    auto* s = add_target(40);
    auto* r1 = eng.create_object("r1");
    r1->transform().set_position({0, 0, 0});
    auto* r2 = eng.create_object("r2");
    r2->transform().set_position({0, 0, 30});
    ctrl->rocket_hit(r1);
    ctrl->rocket_hit(r2);
    eng.step_frame();
    eng.step_frame();
    // From the second impact, 10 units away: both blasts hurt the soldier.
    EXPECT_EQ(s->damage, (std::vector<float>{50.0f, 50.0f}));
}

TEST_F(ProjectileTest, RocketOnABarrelBlastsButLeavesItBulletExplodesIt) {
    add_blast_controller(0.0f);
    auto* barrel = eng.create_object("barrel");
    barrel->set_tag("explosion_barrel");
    barrel->transform().set_position({0, 0, 20});
    // The barrel has no collider, so rocket and bullet reach it through the target object and aim
    // point they were given, not through a physics contact.
    barrel->add_component<game::on_barrel_explode>();
    engine::ObjectRef ref(barrel);
    auto* s = add_target(20, "enemy_soldier", {10, 0, 0});
    fire("rocket", barrel, {0, 0, 20});
    run(0.2f);
    EXPECT_TRUE(ref);
    EXPECT_EQ(s->damage, std::vector<float>{50.0f});  // the rocket blast
    fire("player_bullet", barrel, {0, 0, 20});
    run(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(s->damage, (std::vector<float>{50.0f, 50.0f}));  // and the barrel's
    EXPECT_EQ(voice->count("barrel_shot_sound"), 1);
}

TEST_F(ProjectileTest, BarrelKillsCloseSoldiersAndHurtsOthers) {
    auto* barrel = eng.create_object("barrel");
    barrel->set_tag("explosion_barrel");
    auto* b = barrel->add_component<game::on_barrel_explode>();
    b->destroy_prefab = eng.load_template("blast");
    auto* at5 = add_target(0, "enemy_soldier", {5, 0, 0});
    auto* at10 = add_target(0, "enemy_soldier", {0, 0, 10});
    auto* at20 = add_target(0, "enemy_soldier", {20, 0, 0});
    // The blast effect appears within the message call itself, while the soldiers are only hurt in
    // the next frame. The second message must not start another explosion, or the soldier 5 units
    // away would die twice.
    barrel->send_message("explode_barrel");
    barrel->send_message("explode_barrel");  // a second bullet in the same frame
    EXPECT_EQ(count_named("blast"), 1);
    EXPECT_TRUE(at5->calls.empty());  // one frame later
    eng.step_frame();
    EXPECT_EQ(at5->count("die_with_barrel_explosion"), 1);
    EXPECT_TRUE(at5->damage.empty());
    EXPECT_EQ(at10->damage, std::vector<float>{50.0f});
    EXPECT_TRUE(at20->calls.empty() && at20->damage.empty());
}

TEST_F(ProjectileTest, AirStrikeReachesEverySoldierOneByOne) {
    auto* p = eng.create_object("player");
    p->set_tag("Player");
    p->transform().set_position({5, 0, 5});
    auto* vehicle = add_target(300, "Enemy");
    std::vector<stubs::Target*> soldiers;
    // The soldiers stand up to 400 units ahead and 160 to the side, far beyond any blast distance
    // used in these tests, so being hit cannot depend on range.
    for (int i = 0; i < 5; ++i) soldiers.push_back(add_target(float(i * 100), "enemy_soldier", {float(-i * 40), 0, 0}));
    auto* jet = eng.instantiate(eng.load_template("jet"), glm::vec3(15, -2, 5), engine::euler_to_quat({0, -90, 0}));
    engine::ObjectRef ref(jet);
    eng.step_frame();
    EXPECT_EQ(voice->count("play_request_air_support"), 1);
    const glm::vec3 start = jet->transform().position();
    run(1.4f);
    EXPECT_EQ(jet->transform().position(), start);  // waits 1.5 s
    EXPECT_TRUE(vehicle->damage.empty());
    // The strike has begun at 1.5 s and this run ends at about 1.92 s. Five soldiers at 0.05 s
    // intervals need 0.2 s, so the last is reached with time to spare.
    run(0.5f);
    EXPECT_EQ(vehicle->damage, std::vector<float>{10000.0f});
    ASSERT_EQ(soldiers.back()->air_strike_times.size(), 1u);
    for (size_t i = 1; i < soldiers.size(); ++i) {
        ASSERT_EQ(soldiers[i]->air_strike_times.size(), 1u);
        // The interval of 0.05 s is three frames, and the tolerance of 0.02 s allows a hit to fall
        // one frame early or late.
        EXPECT_NEAR(soldiers[i]->air_strike_times[0] - soldiers[i - 1]->air_strike_times[0], 0.05, 0.02);
    }
    run(6.5f);
    EXPECT_FALSE(ref);  // gone after 8 s
}

TEST_F(ProjectileTest, AirStrikeWithoutPlayerOnlyLogs) {
    auto* s = add_target(20);
    // The capture starts before the jet is created, so a message logged during creation is caught
    // as well.
    engine::log::Capture logs;
    engine::ObjectRef ref(eng.instantiate(eng.load_template("jet"), glm::vec3(0), glm::quat(1, 0, 0, 0)));
    eng.step_frame();
    EXPECT_TRUE(logs.contains("Player not found"));
    // Without a player the jet strikes nobody but keeps its normal lifetime: it is still there
    // after about 7.5 s and gone after about 8.1 s.
    run(7.5f);
    EXPECT_TRUE(s->calls.empty());
    EXPECT_TRUE(ref);
    run(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(ProjectileTest, StraightProjectileHurtsOnlyEnemyTaggedTargets) {
    game::bullet_manager::Instance()->bullet_damage_capacity = 70.0f;
    auto* e = add_target(20, "enemy");
    auto* o = eng.create_object("straight");
    auto* m = o->add_component<game::simple_bullet_mover>();
    o->send_message("set_final_target", glm::vec3(0, 0, 20));
    o->send_message("set_final_gb", engine::Value(&e->game_object()));
    o->send_message("set_final_gb", engine::Value(static_cast<engine::GameObject*>(nullptr)));  // ignored
    EXPECT_NEAR(glm::dot(o->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
    // With the time scale at 0 the 30 frames still run but must not move the projectile. Restoring
    // the scale lets the same object finish its flight, 20 units in 6 frames.
    eng.time().time_scale = 0.0f;
    run(0.5f);
    EXPECT_EQ(o->transform().position(), glm::vec3(0.0f));  // stands still at time scale 0
    eng.time().time_scale = 1.0f;
    engine::ObjectRef ref(o);
    run(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(e->damage, std::vector<float>{70.0f});
    EXPECT_FLOAT_EQ(m == nullptr ? 0.0f : 70.0f, 70.0f);

    // The tag has to be \"enemy\" exactly. \"enemy_soldier\", which the player's bullet does hurt,
    // gets nothing from this projectile.
    auto* other = add_target(-20, "enemy_soldier");
    auto* o2 = eng.create_object("straight2");
    o2->add_component<game::simple_bullet_mover>();
    o2->send_message("set_final_target", glm::vec3(0, 0, -20));
    o2->send_message("set_final_gb", engine::Value(&other->game_object()));
    run(0.1f);
    EXPECT_TRUE(other->damage.empty());
}

TEST_F(ProjectileTest, BurstsOnTouchingCoverOnly) {
    auto* floor = eng.create_object("floor");
    floor->set_tag("blocker");
    // The grenade starts above the floor and gets there by falling, so it needs the Rigidbody as
    // well as a collider. Two seconds leave ample time for the drop.
    floor->transform().set_position({0, -1, 0});
    floor->add_component<engine::physics::BoxCollider>()->size = {10, 1, 10};
    auto* grenade = eng.create_object("grenade");
    grenade->transform().set_position({0, 1, 0});
    grenade->add_component<engine::physics::SphereCollider>()->radius = 0.2f;
    grenade->add_component<engine::physics::Rigidbody>();
    grenade->add_component<game::burst_on_cover>()->explosion = eng.load_template("blast");
    engine::ObjectRef ref(grenade);
    run(2.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(count_named("blast"), 1);
}

}  // namespace
