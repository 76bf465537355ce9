// The demo player on a small stand with the real weapon, look control and
// interface: it turns the view at a human rate, fires through the fire button
// and clears the targets, and uses the item buttons only when it has stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/core/play_state.h"
#include "game/core/core_module.h"
#include "game/demo/demo_finger.h"
#include "game/demo/demo_module.h"
#include "game/demo/demo_player.h"
#include "game/enemies/movement/firing_stand_shots.h"
#include "game/level/GameManager.h"
#include "game/level/level_module.h"
#include "game/player/player_module.h"
#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/FPSInputController.h"
#include "game/player/weapon/Gun.h"
#include "game/player/weapon/GunHanddle.h"
#include "game/player/weapon/MouseLook.h"
#include "game/player/weapon/weapon_module.h"
#include "game/enemies/vehicles/heli_controller.h"
#include "game/player/weapon/centre_ray.h"
#include "game/player/weapon/player_input.h"
#include "game/level/play_mode.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_module.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/animation_component.h"
#include "platform/core/registry.h"
#include "platform/input/input_state.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_module.h"
#include "platform/store/settings_store.h"

namespace {

// Runs the demo player against real weapon, look and interface components, with stubs for what
// gets hit. The demo player acts through the finger, whose touches and wheel steps go into the
// shared input state; the look control and guns respond to it, and a hit arrives at a target as a
// damage_is message that destroys it. Tests therefore watch tag counts, the stubs' hit counter and
// the demo player's own counters. FrameStarter has to open the input's frame before the finger
// plays into it.
struct FrameStarter : engine::System {
    explicit FrameStarter(engine::input::InputState& s) : state(s) {}
    void begin_frame() override { state.begin_frame(); }
    engine::input::InputState& state;
};

/// A soldier's health side: one hit and it is gone.
struct TestTarget : engine::Component {
    // Static because each target destroys itself when hit, so the count has to outlive the
    // component. SetUp sets it back to zero.
    static inline int hits = 0;
    // Ignores the amount, so a hit of any strength kills. Destroying the object also lowers the
    // tag count that the tests wait on.
    void damage_is(engine::Value) {
        ++hits;
        engine().destroy(&game_object());
    }
};

/// A tougher soldier: it takes `hits_needed` hits, and runs at `velocity`.
struct ToughTarget : engine::Component {
    static inline int hits = 0;
    int hits_needed = 3;
    glm::vec3 velocity{0.0f};
    void damage_is(engine::Value) {
        ++hits;
        if (--hits_needed <= 0) engine().destroy(&game_object());
    }
    void update() override { transform().set_position(transform().position() + velocity * engine().time().delta_time); }
};

/// The golden bullet's stand-in: delivers the killing hit at once.
struct TestGolden : engine::Component {
    void set_final_target(glm::vec3) {}
    // A null target gets no message, but the golden bullet still removes itself.
    void set_final_gb(engine::GameObject* target) {
        if (target) target->send_message("damage_is", 1000.0f);
        engine().destroy(&game_object());
    }
};

class DemoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        engine::physics::register_physics_types(r);
        engine::anim::register_anim_types(r);
        game::register_core_types(r);
        game::register_level_types(r);
        game::register_player_types(r);
        game::register_weapon_types(r);
        game::register_ui_types(r);
        game::register_demo_types(r);
        r.component<TestTarget>("demo_test_target").op("damage_is", &TestTarget::damage_is);
        r.component<ToughTarget>("demo_test_tough_target").op("damage_is", &ToughTarget::damage_is);
        r.component<TestGolden>("demo_test_golden")
            .op("set_final_target", &TestGolden::set_final_target)
            .op("set_final_gb", &TestGolden::set_final_gb);
        game::reset_play_state();
        TestTarget::hits = 0;
        ToughTarget::hits = 0;

        eng.set_store(&store);
        eng.add_system(std::make_unique<FrameStarter>(input));
        engine::physics::install_physics(eng);
        engine::anim::install_anim(eng);
        game::install_demo(eng, input);
        game::player_input::attach(&input);

        auto* g = eng.create_object("ingamegui");
        g->set_tag("ingamegui");
        gui = g->add_component<game::InGameGUI>();

        player = eng.create_object("player");
        player->set_tag("Player");
        player->set_layer(8);
        camera = eng.create_object("camera", player);
        camera->set_tag("MainCamera");
        camera->transform().set_local_position({0, 1.6f, 0});
        look = player->add_component<game::MouseLook>();
        player->add_component<game::FPSController>();
        holder = player->add_component<game::GunHanddle>();
        holder->FPScamera = camera;
        player->add_component<game::FPSInputController>();
        // Weapon 0 is the launcher (empty), weapon 1 the rifle chosen in the shop.
        for (int i = 0; i < 2; ++i) {
            auto* w = eng.create_object("weapon_" + std::to_string(i), player);
            auto* a = w->add_component<engine::anim::AnimationComponent>();
            for (const char* clip : {"Idle", "Shoot", "Reload", "Bolt"})
                a->player().add_clip(std::make_shared<engine::anim::Clip>(clip, 0.3f, engine::anim::WrapMode::Once,
                                                                          std::vector<engine::anim::Track>{}));
            auto* gun = w->add_component<game::Gun>();
            gun->is_rocket_launcher = i == 0;
            gun->player_bullet = eng.load_template("player_bullet");
            gun->golden_bullet_obj = eng.load_template("golden_stub");
        }
        demo = eng.create_object("demo")->add_component<game::demo_player>();
    }

    engine::GameObject* add_target(glm::vec3 at) {
        auto* o = eng.create_object("soldier_" + std::to_string(targets++));
        o->set_tag("enemy_soldier");
        o->transform().set_position(at);
        o->add_component<engine::physics::BoxCollider>()->size = {1, 2, 1};
        o->add_component<TestTarget>();
        return o;
    }

    /// Puts the view camera under its own pivot, as in the game, so that the
    /// weapon's kick and the scope's sway really move the view.
    void add_kick_pivot() {
        auto* view = eng.create_object("view", player);
        view->transform().set_local_position({0, 1.6f, 0});
        camera->transform().set_parent(&view->transform(), false);
        camera->transform().set_local_position({0, 0, 0});
        auto* motor = player->get_component<game::FPSController>();
        motor->FPSmain = view;
        motor->FPSCamera = camera;
    }

    /// A soldier's capsule far away, needing `hits` hits, running at `velocity`.
    engine::GameObject* add_distant_soldier(glm::vec3 at, glm::vec3 velocity, int hits) {
        auto* o = eng.create_object("far_soldier_" + std::to_string(targets++));
        o->set_tag("enemy_soldier");
        o->transform().set_position(at);
        auto* body = o->add_component<engine::physics::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 1.8f;
        body->center = {0, 0.9f, 0};
        auto* t = o->add_component<ToughTarget>();
        t->hits_needed = hits;
        t->velocity = velocity;
        return o;
    }

    /// Steps `seconds` of frames (stops early once `done` holds).
    template <class F>
    int run_until(float seconds, F done) {
        const int frames = int(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            eng.step_frame();
            game::InGameGUI::can_fire = game::play_mode::can_fire = true;
            if (done()) return i + 1;
        }
        return -1;
    }

    static float heading_of(const engine::GameObject& o) {
        const glm::vec3 f = o.transform().forward();
        // Measured from the +z axis towards +x: facing +z gives 0 degrees, +x gives 90 and -x
        // gives -90.
        return glm::degrees(std::atan2(f.x, f.z));
    }

    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    engine::Engine eng{engine::EngineConfig{DEMO_FIXTURES, 5, true}};
    engine::input::InputState input;
    game::InGameGUI* gui = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* camera = nullptr;
    game::MouseLook* look = nullptr;
    game::GunHanddle* holder = nullptr;
    game::demo_player* demo = nullptr;
    int targets = 0;
};

TEST_F(DemoPlayerTest, TurnsAtAHumanRateAndClearsTheTargets) {
    add_target({60, 2, 20});     // far right
    add_target({-30, 1, 60});    // left
    add_target({5, 0, -80});     // behind
    // The fastest turn over a tenth of a second, once the look control's own
    // opening turn to the level's heading is over.
    std::vector<float> headings;
    float fastest = 0.0f;
    const int frames = run_until(60.0f, [&] {
        if (look->is_flag_ignore_limit) headings.push_back(heading_of(*camera));
        // The guard keeps the index below in range, since it reaches back seven entries.
        if (headings.size() > 12) {
            // The last entry and the one six before it are six frames apart, which is 0.1 seconds
            // at 60 frames a second.
            float d = std::fabs(headings.back() - headings[headings.size() - 7]);
            // Headings wrap at 180 degrees: going from 179 to -179 gives 358 here, which is really
            // a turn of 2.
            if (d > 180.0f) d = 360.0f - d;
            fastest = std::max(fastest, d);
        }
        return eng.count_with_tag("enemy_soldier") == 0;
    });
    ASSERT_GT(frames, 0) << "targets left: " << eng.count_with_tag("enemy_soldier");
    // Three turns of 60 to 180 degrees take a person a few seconds, not a frame.
    EXPECT_GT(frames, 60);
    // Hits are exact because each soldier dies on its first one, while shots may be higher because
    // a miss also counts.
    EXPECT_EQ(TestTarget::hits, 3);
    EXPECT_GE(demo->shots, 3);
    // No snapping: the view never turns faster than a quick flick.
    EXPECT_LE(fastest, demo->turn_speed * 0.1f * 1.2f);
    // The lower bound makes sure that real turning was measured; a view that stood still would
    // pass the upper one.
    EXPECT_GT(fastest, demo->turn_speed * 0.1f * 0.5f);
}

TEST_F(DemoPlayerTest, RaisesTheScopeForADistantSoldier) {
    add_target({10, 3, 150});
    bool scoped = false;
    const int frames = run_until(30.0f, [&] {
        // Latched, because the scope may be lowered again before the soldier falls.
        scoped = scoped || game::Gun::Zooming;
        return eng.count_with_tag("enemy_soldier") == 0;
    });
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(scoped);
}

TEST_F(DemoPlayerTest, StaysOnADistantRunningSoldierThroughTheKick) {
    // Each shot kicks the view ten degrees up and the kick fades over the next
    // second or two; the soldiers are under half a degree across at this
    // range and run across the view. Once most of the kick is gone the view
    // must be back on the soldier it shot at, not settled under the fading
    // kick or trailing behind the run.
    add_kick_pivot();
    add_distant_soldier({-30, 0, 100}, {4.0f, 0, 0}, 3);
    add_distant_soldier({40, 0, 150}, {0, 0, -4.0f}, 3);
    add_distant_soldier({5, 4, 110}, {-4.0f, 0, 0}, 3);
    auto* motor = player->get_component<game::FPSController>();
    int fired = 0, settling = 0, on_it = 0;
    float last_kick = 0.0f;
    engine::ObjectRef shot_at;
    const int frames = run_until(40.0f, [&] {
        if (motor->stunY > last_kick + 1.0f) {
            ++fired;
            shot_at = demo->target;
        }
        last_kick = motor->stunY;
        if (shot_at && shot_at == demo->target && motor->stunY < 5.0f) {
            ++settling;
            auto hit = game::centre_ray(1500.0f, game::Gun::kSkippedLayer);
            if (hit && hit->object == shot_at.get()) ++on_it;
        }
        return eng.count_with_tag("enemy_soldier") == 0;
    });
    ASSERT_GT(frames, 0) << "soldiers left: " << eng.count_with_tag("enemy_soldier") << " after " << ToughTarget::hits
                         << " hits of " << fired << " shots";
    EXPECT_EQ(ToughTarget::hits, 9);
    EXPECT_EQ(fired, 9) << "a shot went off the soldiers";
    ASSERT_GT(settling, 0);
    EXPECT_GT(float(on_it) / float(settling), 0.8f) << on_it << " of " << settling << " frames on the soldier";
}

TEST_F(DemoPlayerTest, TakesTheSoldierThatIsFiringFirst) {
    // The quiet soldier is straight ahead and taken up first; then the other,
    // well to the side, opens fire. The shots are what hurt: it goes down
    // first (the quiet one may take a hit as the view leaves it).
    const float ahead = glm::radians(35.0f);  // the look's opening heading
    engine::ObjectRef quiet = add_distant_soldier({40 * std::sin(ahead), 0, 40 * std::cos(ahead)}, glm::vec3(0.0f), 3);
    engine::GameObject* firing = add_target({40 * std::sin(glm::radians(-40.0f)), 1, 40 * std::cos(glm::radians(-40.0f))});
    auto* shots = firing->add_component<game::firing_stand_shots>();
    engine::ObjectRef shooter = firing;
    int frame = 0;
    const int frames = run_until(20.0f, [&] {
        if (shooter && ++frame % 20 == 1) ++shots->bullet_count;  // three shots a second, from the first frame
        return !shooter || !quiet;
    });
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(shooter) << "the firing soldier is still standing";
    EXPECT_TRUE(quiet) << "the quiet one was taken first";
}

TEST_F(DemoPlayerTest, DropsAHiddenTargetForAnotherOne) {
    // A wall stands between the view and the first soldier.
    engine::ObjectRef hidden = add_target({0, 1, 40});
    auto* wall = eng.create_object("wall");
    wall->set_tag("blocker");
    // Halfway along the line from the player to the first soldier at z 40. The second soldier
    // stands well to the side, at x 40.
    wall->transform().set_position({0, 1, 20});
    wall->add_component<engine::physics::BoxCollider>()->size = {8, 8, 1};
    engine::ObjectRef open = add_target({40, 1, 10});
    // The run stops as soon as the soldier in the open falls, so the hidden one only has to
    // survive until then. The two checks below replace the frame count.
    run_until(40.0f, [&] { return !open; });
    EXPECT_FALSE(open) << "the soldier in the open is still standing";
    EXPECT_TRUE(hidden) << "the soldier behind the wall was hit through it";
}

TEST_F(DemoPlayerTest, DropsASoldierInSightThatTheCrossHairCannotReach) {
    // The look stops ten degrees up; this soldier stands just above that, in
    // plain sight and within a degree or two of the view, but the cross-hair
    // passes under its feet. It is left for the one that can be hit.
    look->maximumY = 10.0f;
    const float d = 60.0f, heading = glm::radians(35.0f);  // the look's opening heading
    const float feet = 1.6f + d * std::tan(glm::radians(10.4f));
    engine::ObjectRef high = add_target({d * std::sin(heading), feet + 1.0f, d * std::cos(heading)});
    engine::ObjectRef low = add_target({40.0f * std::sin(glm::radians(95.0f)), 1, 40.0f * std::cos(glm::radians(95.0f))});
    run_until(20.0f, [&] { return !low; });
    EXPECT_FALSE(low) << "the soldier in reach is still standing";
    EXPECT_TRUE(high);
}

TEST_F(DemoPlayerTest, TakesTheLauncherForAHelicopterAndTheRifleBack) {
    auto* heli = eng.create_object("heli");
    heli->set_tag("Enemy");
    heli->transform().set_position({-20, 25, 90});
    heli->add_component<engine::physics::BoxCollider>()->size = {3, 3, 8};
    // The vehicles' own component marks it a helicopter; switched off, it flies nowhere.
    heli->add_component<game::heli_controller>()->set_enabled(false);
    heli->add_component<TestTarget>();
    add_target({25, 0, 40});
    bool launcher = false;
    const int frames = run_until(40.0f, [&] {
        if (holder->CurrentGun && holder->CurrentGun->is_rocket_launcher) {
            launcher = true;
            holder->CurrentGun->rocket_count = std::max(holder->CurrentGun->rocket_count, 1);
        }
        return eng.count_with_tag("enemy_soldier") == 0 && eng.count_with_tag("Enemy") == 0;
    });
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(launcher);
    EXPECT_GE(demo->weapon_switches, 1);
}

TEST_F(DemoPlayerTest, FiresARocketAtTheCoverOfASoldierThatStaysHidden) {
    store.set_int("rocket_count", 2);  // the launcher's stock when it is first taken up
    add_target({0, 1, 40});
    auto* wall = eng.create_object("wall");
    wall->set_tag("blocker");
    wall->transform().set_position({0, 1, 38});
    wall->add_component<engine::physics::BoxCollider>()->size = {6, 6, 1};
    game::Gun* launcher = nullptr;
    int stock = 0;  // the launcher counts its rockets once it has been taken up
    run_until(30.0f, [&] {
        // Remembered for the rest of the run, since the demo player may switch back to the rifle
        // after firing.
        if (holder->CurrentGun && holder->CurrentGun->is_rocket_launcher) launcher = holder->CurrentGun.get();
        // Keeps the highest count seen. The count reaches 2 when the launcher is taken up, and the
        // run ends when it drops to 1.
        if (launcher) stock = std::max(stock, launcher->rocket_count);
        return launcher && stock > 0 && launcher->rocket_count < stock;
    });
    ASSERT_NE(launcher, nullptr) << "the launcher was never taken up";
    EXPECT_EQ(stock, 2);
    EXPECT_EQ(launcher->rocket_count, 1) << "no rocket was fired at the cover";
    // The rocket must not go before flush_delay has passed; until then the soldier might still
    // come into view.
    EXPECT_GE(eng.time().time, demo->flush_delay);
}

TEST_F(DemoPlayerTest, UsesTheMedicalKitOnlyWithStockAndLowHealth) {
    add_target({0, 1, 300});
    // One frame runs first, so the values below are set after the interface has been through its
    // first update.
    eng.step_frame();
    gui->player_health = 90;
    gui->total_medic_packs = 1;
    // The condition never holds, so this steps the full 60 frames and the -1 it returns is
    // ignored.
    run_until(1.0f, [] { return false; });
    EXPECT_EQ(demo->medic_kits_used, 0);

    // Stock and need are varied separately: 90 health with a kit, 20 without one, then 20 with
    // one. Only the last may use it.
    gui->player_health = 20;
    gui->total_medic_packs = 0;
    gui->total_air_strikes = 0;
    run_until(1.0f, [] { return false; });
    EXPECT_EQ(demo->medic_kits_used, 0);
    EXPECT_EQ(demo->air_strikes_called, 0);

    gui->total_medic_packs = 1;
    run_until(1.0f, [] { return false; });
    // Exactly one kit over 60 frames, so the button is not pressed again on each frame.
    EXPECT_EQ(demo->medic_kits_used, 1);
}

TEST_F(DemoPlayerTest, DoesNothingUntilTheLevelRuns) {
    add_target({30, 1, 30});
    game::InGameGUI::Mode = game::InGameGUI::mode_paused;
    const glm::quat before = camera->transform().rotation();
    // Steps the engine directly, because run_until would keep switching can_fire on.
    for (int i = 0; i < 120; ++i) eng.step_frame();
    EXPECT_EQ(demo->shots, 0);
    EXPECT_EQ(eng.count_with_tag("enemy_soldier"), 1);
    EXPECT_FALSE(eng.system<game::demo_finger>()->finger_down());
    // The dot product of two equal unit quaternions is 1. The tolerance of 0.0001 allows a turn of
    // about 1.6 degrees.
    EXPECT_NEAR(glm::dot(before, camera->transform().rotation()), 1.0f, 1e-4f);
}

}  // namespace
