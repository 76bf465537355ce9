// The weapon: fire rate and cool-down, shots at the sky, the damage rule, head
// shots and the golden bullet, misses and their voice line, the launcher's
// rockets and bolt cycle, the holder's switching and the scope.
#include "weapon_fixture.h"

#include "game/core/keys.h"
#include "game/level/enemy_spawner.h"
#include "game/player/weapon/player_bullet_mover.h"
#include "game/player/weapon/player_input.h"
#include "platform/ui/ui_components.h"
#include "platform/input/input_state.h"

namespace {

class GunTest : public WeaponFixture {
protected:
    /// The player with a rifle as weapon 1, after its first frames.
    void ready_rifle() {
        // Two guns give the indices 0 and 1. The half second lets the holder make its selection,
        // which the assertions then confirm, so a wrong set-up shows here and not as a puzzling
        // failure later. ASSERT macros need a function returning void, and they leave only this
        // helper.
        build_player(2);
        run(0.5f);
        ASSERT_TRUE(holder->CurrentGun);
        ASSERT_EQ(holder->GunIndex, 1);
    }
    // Counts the projectiles alive in the scene right now, so a zero straight after a press proves
    // that the shot created none. The cast keeps comparisons with plain int literals free of
    // signed and unsigned mixing.
    int projectiles() { return int(eng.find_objects_of_type<game::player_bullet_mover>().size()); }
};

TEST_F(GunTest, SecondShotWithinCooldownIsIgnored) {
    auto* s = add_target(20);
    add_target(20, "enemy_soldier", {5, 0, 0});  // a second soldier: no golden bullet
    ready_rifle();
    input->shoot_pressed();
    EXPECT_EQ(gun().gunState, game::Gun::kCooldown);
    run(0.2f);
    input->shoot_pressed();  // 0.2 s later: still cooling down
    // Damage is counted at 0.5 s, not right after the second press: had that press fired, its
    // projectile would have had 0.3 s to land and the count would be 2.
    run(0.3f);
    EXPECT_EQ(s->damage.size(), 1u);
    // The clock now stands at 0.2 + 0.3 + 0.4 = 0.9 s after the first shot.
    run(0.4f);  // past the 0.8 s cool-down
    EXPECT_EQ(gun().gunState, game::Gun::kReady);
    input->shoot_pressed();
    run(0.2f);
    EXPECT_EQ(s->damage.size(), 2u);
}

// With no target in the scene the ray meets nothing. The press still kicks the view, but it costs
// no round, starts no cool-down and does not count as a miss worth a voice line.
TEST_F(GunTest, ShotAtTheSkyUsesNothing) {
    ready_rifle();
    const int ammo = gun().AmmoIn;
    input->shoot_pressed();
    // Compared exactly, which works because no frame has run since the press that could let the
    // kick die down.
    EXPECT_FLOAT_EQ(motor->stunY, gun().KickPower);  // the kick still happens
    EXPECT_EQ(gun().AmmoIn, ammo);
    EXPECT_EQ(gun().gunState, game::Gun::kReady);
    EXPECT_EQ(projectiles(), 0);
    EXPECT_EQ(voice->calls.size(), 0u);
}

// One row of the damage rule: the player's progress, the weapon's stored upgrade and the damage a
// single body hit must deal.
struct DamageCase {
    int levels_unlocked;
    int damage_level;
    float expected;
};

class DamageRule : public GunTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageRule, SoldierHitDealsDamageByProgressAndUpgrade) {
    const DamageCase c = GetParam();
    store.set_int("levels_unlocked", c.levels_unlocked);
    // The upgrade is stored under a key that carries the weapon's number, so the selection is
    // fixed at 1 to make the rifle read weapon_1_damage.
    store.set_int("weapon_sel_1", 1);
    store.set_int("weapon_1_damage", c.damage_level);
    auto* s = add_target(20);
    add_target(20, "enemy_soldier", {5, 0, 0});
    ready_rifle();
    input->shoot_pressed();
    run(0.2f);
    ASSERT_EQ(s->damage.size(), 1u);
    EXPECT_FLOAT_EQ(s->damage[0], c.expected);
}

// The rows sit on both sides of the step from 4 to 5 unlocked levels. With 4, even upgrade 4 deals
// 100; with 5 the upgrade decides: 1 and 2 both deal 50, 3 deals 150 and 4 deals 200.
INSTANTIATE_TEST_SUITE_P(Levels, DamageRule,
                         ::testing::Values(DamageCase{4, 4, 100.0f}, DamageCase{5, 2, 50.0f}, DamageCase{5, 1, 50.0f},
                                           DamageCase{5, 3, 150.0f}, DamageCase{5, 4, 200.0f}));

TEST_F(GunTest, HeadShotIsRedirectedToTheSoldier) {
    auto* s = add_target(20);
    add_target(20, "enemy_soldier", {5, 0, 0});
    auto* head = eng.create_object("head", &s->game_object());
    head->set_tag("head");
    // The head's box reaches from z 17.75 to 18.25, in front of the soldier at 20, so the ray
    // meets the head first. The damage must still be recorded on the parent soldier.
    head->transform().set_position({0, 0, 18});
    head->add_component<engine::physics::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    auto* marker = eng.create_object("head_marker");
    // Starts hidden, so finding it active later can only be the work of the shot.
    marker->set_active(false);
    ready_rifle();
    gun().head_shot_obj = marker;
    input->shoot_pressed();
    EXPECT_TRUE(marker->active_self());
    EXPECT_EQ(voice->count("play_head_shot"), 1);
    run(0.2f);
    ASSERT_EQ(s->damage.size(), 1u);
    EXPECT_FLOAT_EQ(s->damage[0], 100.0f);
}

// A soldier's head is a trigger inside the top of its body's collider: the ray
// meets the body first and must still count the head it goes on through; other
// triggers (an incoming bullet) never stop a shot, and another soldier's head
// behind the body is not this shot's head.
class HeadRayTest : public GunTest {
protected:
    /// Fires through a soldier at z 20 with a trigger head at `head_at`, on that
    /// soldier or on another one; true when it counted as a head shot.
    bool head_shot(bool own_head, glm::vec3 head_at) {
        body = add_target(20);
        auto* other = add_target(40, "enemy_soldier", {5, 0, 0});
        // The parent alone decides whose head this is. The position is set separately, so the
        // other soldier's head can lie on the line of fire while its owner stands 5 units aside.
        auto* head = eng.create_object("head", own_head ? &body->game_object() : &other->game_object());
        head->set_tag("head");
        head->transform().set_position(head_at);
        auto* sphere = head->add_component<engine::physics::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->is_trigger = true;
        auto* bullet = eng.create_object("enemy_bullet");  // on its way in, in front of the soldier
        // With radius 0.5 this trigger covers z 9.5 to 10.5 on the line of fire, so the ray passes
        // through it before it reaches the body.
        bullet->transform().set_position({0, 0, 10});
        auto* b = bullet->add_component<engine::physics::SphereCollider>();
        b->radius = 0.5f;
        b->is_trigger = true;
        auto* marker = eng.create_object("head_marker");
        marker->set_active(false);
        ready_rifle();
        gun().head_shot_obj = marker;
        input->shoot_pressed();
        run(0.2f);
        // Both signs are required, and the voice line exactly once, so a head counted twice on the
        // same ray fails as well.
        return marker->active_self() && voice->count("play_head_shot") == 1;
    }
    // Kept as a member so that a test can check who took the damage after head_shot has returned.
    stubs::Target* body = nullptr;
};

TEST_F(HeadRayTest, OwnTriggerHeadInsideTheBodyIsAHeadShot) {
    // With radius 0.3 the head covers z 19.9 to 20.5, around the middle of the body.
    EXPECT_TRUE(head_shot(true, {0, 0, 20.2f}));
    ASSERT_EQ(body->damage.size(), 1u);
}

TEST_F(HeadRayTest, AnotherSoldiersHeadBehindTheBodyIsNot) {
    // Here the head covers z 20.7 to 21.3, on the same ray but belonging to the soldier at z 40.
    EXPECT_FALSE(head_shot(false, {0, 0, 21.0f}));
    ASSERT_EQ(body->damage.size(), 1u);  // the body in front takes the shot
}

// head_shot_obj is left unset. The missing marker costs the shot its voice line and leaves a log
// message, but the damage must not depend on it.
TEST_F(GunTest, HeadShotWithoutMarkerLogsAndStillHits) {
    auto* s = add_target(20);
    add_target(20, "enemy_soldier", {5, 0, 0});
    auto* head = eng.create_object("head", &s->game_object());
    head->set_tag("head");
    head->transform().set_position({0, 0, 18});
    head->add_component<engine::physics::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    ready_rifle();
    engine::log::Capture logs;
    input->shoot_pressed();
    EXPECT_TRUE(logs.contains("head shot blip is missing"));
    EXPECT_EQ(voice->count("play_head_shot"), 0);
    run(0.2f);
    EXPECT_EQ(s->damage.size(), 1u);
}

// A single soldier makes this hit the last one. The shot is aimed at the head to show that the
// golden bullet is handed the soldier who owns it, not the head object.
TEST_F(GunTest, HitOnTheLastSoldierBecomesTheGoldenBullet) {
    auto* s = add_target(20);
    auto* head = eng.create_object("head", &s->game_object());
    head->set_tag("head");
    head->transform().set_position({0, 0, 18});
    head->add_component<engine::physics::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    ready_rifle();
    auto* start = eng.create_object("golden_start");
    start->transform().set_position({0, -1, 1});
    gun().golden_bullet_pos = start;
    input->shoot_pressed();
    auto golden = eng.find_objects_of_type<stubs::GoldenStub>();
    ASSERT_EQ(golden.size(), 1u);
    EXPECT_EQ(golden[0]->final_gb.get(), &s->game_object());  // the head's soldier
    // The aim point is where the ray entered the head: its centre at 18 less half its 0.5 depth.
    EXPECT_NEAR(golden[0]->final_target.z, 17.75f, 0.05f);
    EXPECT_EQ(golden[0]->transform().position(), glm::vec3(0, -1, 1));
    EXPECT_EQ(s->count("golden_shot_stop_navmesh_agent"), 1);
    EXPECT_EQ(projectiles(), 0);
    run(0.2f);
    EXPECT_TRUE(s->damage.empty());  // the golden bullet deals the damage, not a projectile
}

TEST_F(GunTest, MissesOnBlockersAlwaysComplainOthersAboutHalfTheTime) {
    add_target(20, "blocker");
    ready_rifle();
    for (int i = 0; i < 3; ++i) {
        input->shoot_pressed();
        // A full second outlasts the 0.8 s cool-down, so each of the three presses really fires.
        run(1.0f);
    }
    EXPECT_EQ(gun().bullet_missed, 3);
    EXPECT_EQ(voice->count("play_dont_waste_bulet"), 3);

    targets[0]->game_object().set_tag("Untagged");  // now a plain wall
    voice->calls.clear();
    // Back at zero, the next miss counts as the first again, and a first miss has its voice line
    // guaranteed.
    gun().bullet_missed = 0;
    for (int i = 0; i < 40; ++i) {
        // No frame runs in this loop, so neither the clock nor the state would move on by itself.
        // Both are reset by hand, or the later presses would be ignored.
        gun().timefire = -10.0f;  // skip the cool-down
        gun().gunState = game::Gun::kReady;
        input->shoot_pressed();
        if (i == 0) {
            EXPECT_EQ(voice->count("play_dont_waste_bulet"), 1);  // the first miss always
        }
    }
    const int said = voice->count("play_dont_waste_bulet");
    // One certain line plus 39 at even odds gives about 20.5, with a standard deviation near 3.1.
    // The accepted range of 9 to 31 lies more than three deviations to either side, so chance
    // rarely fails the test.
    EXPECT_GT(said, 8);
    EXPECT_LT(said, 32);
}

TEST_F(GunTest, HitOnEnemyChangesTheMusic) {
    add_target(20, "Enemy");
    add_target(20, "enemy_soldier", {5, 0, 0});
    ready_rifle();
    auto* music = eng.create_object("music")->add_component<stubs::Music>();
    gun().ingame_music = &music->game_object();
    input->shoot_pressed();
    // Checked before any frame runs: the music changes when the shot is fired, not when the
    // projectile lands.
    EXPECT_EQ(music->count("change_music 2"), 1);
    run(0.2f);
    EXPECT_EQ(targets[0]->damage.size(), 1u);
}

// One row for the launcher's start: helicopters in the level, rockets in the store and the rockets
// it must begin with.
struct RocketCase {
    int helis;
    int stock;
    int expected;
};

class LauncherRockets : public WeaponFixture, public ::testing::WithParamInterface<RocketCase> {};

TEST_P(LauncherRockets, StartCountComesFromHelicoptersAndStock) {
    const RocketCase c = GetParam();
    store.set_int("rocket_count", c.stock);
    game::GameManager::level_no = 1;
    auto* holder_obj = eng.create_object("spawner_holder");
    holder_obj->set_active(false);  // its own level logic stays asleep
    auto* sp = holder_obj->add_component<game::enemy_spawner>();
    // The list is indexed by level, and level_no is 1, so the case's number goes into the second
    // entry.
    sp->number_of_helis = {0, c.helis};
    store.set_int("weapon_sel_1", 0);
    build_player(1);
    // Set between building the player and the first frame, because the start count is worked out
    // in those first frames and needs both the launcher flag and the spawner.
    guns[0]->is_rocket_launcher = true;
    guns[0]->enemy_spawner_script = sp;
    run(0.1f);
    EXPECT_EQ(guns[0]->rocket_count, c.expected);
    ASSERT_FALSE(gui->rockets_left.empty());
    EXPECT_EQ(gui->rockets_left.front(), c.expected);
}

// The count is no plain sum: 2 helicopters and 4 in stock start with 6, yet 3 helicopters and the
// same stock start with 3. With none of either it starts at 0.
INSTANTIATE_TEST_SUITE_P(Levels, LauncherRockets,
                         ::testing::Values(RocketCase{3, 4, 3}, RocketCase{2, 4, 6}, RocketCase{0, 0, 0}));

TEST_F(GunTest, LauncherPressedBeforeItsFirstFrameKeepsTheStoredRockets) {
    store.set_int("rocket_count", 4);
    game::GameManager::level_no = 1;
    store.set_int("weapon_sel_1", 0);
    build_player(1);
    guns[0]->is_rocket_launcher = true;
    // Calling Shoot directly leaves no frame in between, so the launcher has not yet worked out
    // its count. Writing that count back to the store now would lose the 4 rockets.
    guns[0]->Shoot();  // the same frame the launcher was taken up
    EXPECT_EQ(store.get_int("rocket_count"), 4);
}

TEST_F(GunTest, LauncherFiresCountsDownAndReloadsThroughTheBolt) {
    store.set_int("rocket_count", 2);
    auto* sp_obj = eng.create_object("spawner_holder");
    sp_obj->set_active(false);
    auto* sp = sp_obj->add_component<game::enemy_spawner>();
    sp->number_of_helis = {0, 0};
    game::GameManager::level_no = 1;
    // Something must stand in the line of fire, as a shot at the sky would use no rocket. A
    // blocker also keeps the golden bullet out.
    add_target(20, "blocker");
    build_player(1);
    game::Gun* launcher = guns[0];
    launcher->is_rocket_launcher = true;
    launcher->enemy_spawner_script = sp;
    launcher->player_bullet = eng.load_template("rocket");
    auto* rocket = eng.create_object("rocket_model", &launcher->game_object());
    launcher->rocket_launcher = rocket;
    auto* empty_sign = eng.create_object("out_of_rockets");
    empty_sign->set_active(false);
    launcher->out_of_rockets = empty_sign;
    // Still in time after build_player, because the selection is read once frames run.
    store.set_int("weapon_sel_1", 0);
    run(0.5f);
    ASSERT_EQ(launcher->rocket_count, 2);
    ASSERT_EQ(launcher->clip_size_bullets, 1);

    input->shoot_pressed();
    EXPECT_EQ(launcher->rocket_count, 1);
    EXPECT_FALSE(rocket->active_self());
    EXPECT_EQ(gui->rockets_left.back(), 1);
    EXPECT_EQ(launcher->AmmoIn, 0);
    run(0.9f);  // cool-down over: the bolt cycle starts and shows the next rocket
    EXPECT_EQ(launcher->gunState, game::Gun::kBolt);
    run(0.5f);
    EXPECT_TRUE(rocket->active_self());
    EXPECT_EQ(launcher->gunState, game::Gun::kReady);
    EXPECT_EQ(launcher->AmmoIn, 1);

    input->shoot_pressed();
    EXPECT_EQ(launcher->rocket_count, 0);
    // Covers the cool-down and the time a bolt cycle takes, so the next press is refused for want
    // of rockets and not because it came too early.
    run(1.5f);
    input->shoot_pressed();  // no rockets left
    EXPECT_TRUE(empty_sign->active_self());
    EXPECT_EQ(store.get_int("rocket_count"), 0);
}

TEST_F(GunTest, SwitchGunTogglesAndAnIndexBeyondTheListDeactivatesAll) {
    store.set_int("weapon_sel_1", 2);
    build_player(3);
    run(0.1f);
    EXPECT_EQ(holder->GunIndex, 2);
    EXPECT_TRUE(guns[2]->Active);
    EXPECT_FALSE(guns[1]->game_object().active_self());
    // Sent without an index, the message toggles between the selected weapon and weapon 0: 2 to 0,
    // then back to 2.
    player->send_message("SwitchGun");
    EXPECT_EQ(holder->GunIndex, 0);
    EXPECT_TRUE(guns[0]->Active);
    EXPECT_FALSE(guns[2]->Active);
    player->send_message("SwitchGun");
    EXPECT_EQ(holder->GunIndex, 2);
    // The leading 2 is the selection made at the start, which the interface is told about just
    // like the two switches.
    EXPECT_EQ(gui->weapon_numbers, (std::vector<int>{2, 0, 2}));

    // With three guns, index 7 matches none, so all are put away. CurrentGun keeps its old value,
    // so a set CurrentGun does not prove that a gun is in hand.
    holder->SwitchGun(7);
    for (auto* g : guns) EXPECT_FALSE(g->Active);
    EXPECT_EQ(holder->CurrentGun.get(), guns[2]);  // unchanged
}

TEST_F(GunTest, ScopeTogglesPanelsAndTheSliderSetsTheFieldOfView) {
    ready_rifle();
    auto* zoom = eng.create_object("zoom_panel");
    auto* plain = eng.create_object("non_zoom_panel");
    auto* machine = eng.create_object("machine_zoom_panel");
    gun().zoom_panel = zoom;
    gun().non_zoom_panel = plain;
    gun().machine_zoom_panel = machine;
    gun().ZoomFOVLists = {1, 2, 3};
    auto* slider = eng.create_object("slider");
    slider->add_component<engine::ui::Slider>()->value = 0.5f;
    gun().zoom_slider = slider;
    input->zoom_pressed();
    EXPECT_TRUE(game::Gun::Zooming);
    EXPECT_FALSE(zoom->active_self());
    EXPECT_FALSE(plain->active_self());
    EXPECT_TRUE(machine->active_self());
    eng.step_frame();
    // Zoom level 1: 40 - 0.5 * 20.
    EXPECT_FLOAT_EQ(view->field_of_view, 30.0f);
    EXPECT_TRUE(motor->Noise);
    // Two wheel steps away from the user zoom in further.
    engine::input::InputState wheel;
    game::player_input::attach(&wheel);
    wheel.begin_frame();
    // Each wheel step moves the slider by 0.1, so it goes from 0.5 to 0.7 and the field of view to
    // 40 - 0.7 * 20 = 26.
    wheel.add_wheel(2.0f);
    eng.step_frame();
    // The wheel state is a local of this test, so it is detached before it goes out of scope and
    // leaves a dangling pointer behind.
    game::player_input::attach(nullptr);
    EXPECT_NEAR(slider->get_component<engine::ui::Slider>()->value, 0.7f, 1e-5f);
    EXPECT_NEAR(view->field_of_view, 26.0f, 1e-4f);
    input->zoom_pressed();
    EXPECT_FALSE(game::Gun::Zooming);
    EXPECT_TRUE(plain->active_self());
    EXPECT_FALSE(machine->active_self());
    // The view eases back to its unscoped value over several frames, hence the wait and the
    // tolerance.
    run(2.0f);
    EXPECT_NEAR(view->field_of_view, gun().fovTemp, 0.01f);
}

// Two entries allow the indices 0 and 1. The second step up has to stop at 1, and the calls after
// it must end at 0 and not below.
TEST_F(GunTest, ZoomDeltaStaysWithinTheList) {
    ready_rifle();
    gun().ZoomFOVLists = {1, 2};
    gun().ZoomDelta(1);
    gun().ZoomDelta(1);
    EXPECT_EQ(game::Gun::IndexZoom, 1);
    gun().ZoomDelta(0);
    gun().ZoomDelta(-1);
    EXPECT_EQ(game::Gun::IndexZoom, 0);
}

TEST_F(GunTest, CrossHairsTurnRedOverEnemiesGreenOverOthers) {
    auto* t = add_target(20);
    ready_rifle();
    auto* cross = eng.create_object("cross");
    auto* img = cross->add_component<engine::ui::Image>();
    gun().crosshair = cross;
    eng.step_frame();
    EXPECT_EQ(img->colour, glm::vec4(1, 0, 0, 1));
    // Only the tag changes and the object stays where it is, so the new colour can come from
    // nothing but the tag. The colour is refreshed per frame without a shot being fired.
    t->game_object().set_tag("blocker");
    eng.step_frame();
    EXPECT_EQ(img->colour, glm::vec4(0, 1, 0, 1));
    eng.destroy(&t->game_object());
    eng.step_frame();
    EXPECT_EQ(img->colour, glm::vec4(0, 1, 0, 1));  // the sky keeps the colour
}

}  // namespace
