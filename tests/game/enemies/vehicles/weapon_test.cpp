// The vehicle weapon: fire rate, aim, mode changes between bullets and
// rockets, the heavy-fire sound, the range check and the play mode.
#include <vector>

#include "game/enemies/vehicles/enemy_bullet_mover.h"
#include "game/enemies/vehicles/enemy_weapon_controller.h"
#include "vehicles_fixture.h"

using game::enemy_bullet_mover;
using game::enemy_weapon_controller;

namespace {

// Builds the weapon from its template and collects what it has fired by tag. The weapon's settings
// have to be changed before its first frame, which is when it derives the rates for its two modes
// from them.
class Weapon : public VehiclesFixture {
  protected:
    enemy_weapon_controller* make_weapon(bool rockets, float fire_rate = 0.04f) {
        engine::GameObject* o = spawn("gunship", {0, 20, 0});
        auto* w = o->get_component<enemy_weapon_controller>();
        w->has_rocket = rockets;
        w->fire_rate = fire_rate;
        return w;
    }
    std::vector<enemy_bullet_mover*> shots(const char* tag) {
        std::vector<enemy_bullet_mover*> out;
        // The tests take the last entry as the newest shot, so they rely on objects being listed
        // in order of creation.
        for (auto* o : eng.find_all_with_tag(tag))
            out.push_back(o->get_component<enemy_bullet_mover>());
        return out;
    }
};

// Shots can only fall on frames. At 60 frames a second two frames last 0.033 s, less than the rate
// of 0.04 s, and three last 0.05 s, so every third frame fires. Sixty frames give about 20 shots.
TEST_F(Weapon, WithoutRocketsFiresEveryThirdFrameAtThePlayersCurrentPosition) {
    auto* player = add_player({0, 0, 400}, 1.0f);
    auto* w = make_weapon(false);
    eng.step_frame();
    w->start_firing();
    std::vector<long> shot_frames;
    size_t seen = 0;
    for (int i = 0; i < 60; ++i) {
        // The player moves before each step, so the expected target is this frame's position; an
        // aim remembered from an earlier frame would be off by at least 1 in x.
        player->transform().set_position({float(i), 0, 400});
        eng.step_frame();
        auto now = shots("enemy_bullet");
        if (now.size() != seen) {
            // No more than one bullet a frame. The count only grows because the bullets outlast
            // the 60 frames of the test.
            ASSERT_EQ(now.size(), seen + 1);
            shot_frames.push_back(i);
            EXPECT_EQ(now.back()->target, glm::vec3(float(i), 0, 400)) << "aimed at the player now";
            seen = now.size();
        }
    }
    ASSERT_GE(shot_frames.size(), 19u);
    for (size_t k = 1; k < shot_frames.size(); ++k)
        EXPECT_EQ(shot_frames[k] - shot_frames[k - 1], 3);
    EXPECT_EQ(w->bullet_counter, 0) << "only rocket-capable weapons count bursts";
}

TEST_F(Weapon, RocketCapableWeaponAlternatesModes) {
    add_camera();
    add_player({0, 0, 300}, 1.0f);
    // A rate of zero lets bullets leave on every frame, so that bursts of fifty pass quickly.
    auto* w = make_weapon(true, 0.0f);
    eng.step_frame();
    EXPECT_FLOAT_EQ(w->simple_fire_rate, 0.0f);
    EXPECT_FLOAT_EQ(w->rocket_fire_rate, 3.0f);
    EXPECT_FLOAT_EQ(w->fire_rate, w->fire_rocket_on ? 3.0f : 0.0f);
    // Quick rockets, so that many mode draws fit in the run.
    w->rocket_fire_rate = 0.05f;
    // `fire_rate` holds a copy of the active mode's rate. If the weapon begins in rocket mode,
    // changing `rocket_fire_rate` alone would leave the first wait at 3 seconds.
    w->fire_rate = w->fire_rocket_on ? 0.05f : 0.0f;
    w->start_firing();

    std::vector<char> kinds;  // 'b' bullet, 'r' rocket, in firing order
    float last_shot = w->next_fire_time;
    int last_bullets = w->bullet_counter;
    for (int i = 0; i < 20000; ++i) {
        eng.step_frame();
        // `next_fire_time` moves on with every shot, so an unchanged value means nothing was fired
        // in this frame. `bullet_counter` changes for bullets only, which tells the two kinds
        // apart.
        if (w->next_fire_time == last_shot) continue;
        last_shot = w->next_fire_time;
        kinds.push_back(w->bullet_counter != last_bullets ? 'b' : 'r');
        last_bullets = w->bullet_counter;
        EXPECT_EQ(w->fire_rate, w->fire_rocket_on ? 0.05f : 0.0f);
    }
    // Bullets come in bursts of whole fifties; after a rocket the next is a rocket one time in two.
    int run = 0, rockets = 0, rocket_after_rocket = 0, bursts = 0;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (kinds[k] == 'b') {
            ++run;
            continue;
        }
        if (run > 0) {
            // Bullet mode can be drawn twice in a row, so a run may be 100 or 150 long, but a
            // rocket never cuts a burst short.
            EXPECT_EQ(run % 50, 0) << "a burst of " << run;
            ++bursts;
        }
        run = 0;
        // The last rocket has no successor in the record and is left out of the ratio.
        if (k + 1 < kinds.size()) {
            ++rockets;
            rocket_after_rocket += kinds[k + 1] == 'r';
        }
    }
    ASSERT_GT(rockets, 100);
    ASSERT_GT(bursts, 20);
    // With 100 rockets the ratio of a fair draw has a standard deviation of 0.05, so the tolerance
    // of 0.12 is more than twice that.
    EXPECT_NEAR(double(rocket_after_rocket) / rockets, 0.5, 0.12);
    EXPECT_EQ(camera_sounds->count("play_under_heavy_fire"), 1)
        << "only on the weapon's first bullet";
}

TEST_F(Weapon, RocketsAndBurstsAimNearWhereThePlayerStood) {
    auto* player = add_player({10, 0, 300}, 1.0f);
    auto* w = make_weapon(true, 0.0f);
    eng.step_frame();
    w->start_firing();
    // A rocket-capable weapon keeps aiming at the place the player held before this move. The
    // player goes far away, so a shot at the present position could not pass the check.
    player->transform().set_position({-50, 0, 0});
    frames(200);
    auto check = [&](const char* tag) {
        for (auto* m : shots(tag)) {
            glm::vec3 d = m->target - glm::vec3(10, 0, 300);
            // The offset is a whole number from 0 to 3 in x and in y, and nothing in z: (12, 1,
            // 300) is a possible target, (12.5, 1, 300) is not.
            EXPECT_TRUE(d.x >= 0 && d.x <= 3 && d.x == float(int(d.x))) << d.x;
            EXPECT_TRUE(d.y >= 0 && d.y <= 3 && d.y == float(int(d.y))) << d.y;
            EXPECT_EQ(d.z, 0.0f);
        }
    };
    check("enemy_bullet");
    check("enemy_rocket");
    // Without this the two loops above would pass even if nothing had been fired.
    EXPECT_GT(eng.count_with_tag("enemy_bullet") + eng.count_with_tag("enemy_rocket"), 0);
}

TEST_F(Weapon, OpensFireWhenThePlayerComesClose) {
    // At the same height as the weapon, so the distance is plainly 100 at first and 25 after the
    // move. `start_firing` is not called here; the weapon must raise `can_fire` by itself.
    auto* player = add_player({0, 20, 100}, 1.0f);
    auto* w = make_weapon(false);
    frames(20);
    EXPECT_FALSE(w->can_fire);
    player->transform().set_position({0, 20, 25});
    // Five frames contain one range check wherever the weapon is in its cycle.
    frames(5);
    EXPECT_TRUE(w->can_fire) << "within min_distance of its root, checked every fifth frame";
}

TEST_F(Weapon, SilentAndStillWhileTheLevelIsNotPlayed) {
    add_player({0, 0, 300}, 1.0f);
    auto* gui_obj = eng.create_object("ingamegui");
    gui_obj->set_tag("ingamegui");
    gui_obj->add_component<vstub::InGameGUI>();
    game::play_state.mode = -1;
    auto* w = make_weapon(false);
    eng.step_frame();
    // Called once, while the level is not played. The weapon must hold fire but remember the
    // order, because nothing repeats it when the mode becomes 0.
    w->start_firing();
    for (int mode : {-1, 1, 2}) {
        game::play_state.mode = mode;
        frames(30);
        EXPECT_EQ(eng.count_with_tag("enemy_bullet"), 0) << "mode " << mode;
        // The player is 20 units lower than the weapon, so any aiming at all would have tilted it
        // away from the identity rotation.
        EXPECT_EQ(w->transform().rotation(), glm::quat(1, 0, 0, 0));
    }
    game::play_state.mode = 0;
    frames(30);
    EXPECT_GT(eng.count_with_tag("enemy_bullet"), 0);
    EXPECT_GT(glm::dot(w->transform().forward(), glm::vec3(0, 0, 1)), 0.99f)
        << "turned toward the player";
}

TEST_F(Weapon, WithoutMuzzlesFiresFromItself) {
    add_player({0, 0, 300}, 1.0f);
    auto* w = make_weapon(false);
    // Emptied before the first frame. With no muzzle to take a position from, the weapon must
    // still fire instead of reading an empty list.
    w->bullet_pos.clear();
    eng.step_frame();
    w->start_firing();
    frames(3);
    auto now = shots("enemy_bullet");
    ASSERT_FALSE(now.empty());
}

}  // namespace
