// Birds and the close-attack effect: speeds from the level record, the dive
// target, the double effect request, the strike's timing in slow motion, the
// overlay fade and the golden-bullet freeze.
#include <cmath>
#include <memory>

#include "game/enemies/vehicles/bird_movement_1.h"
#include "game/enemies/vehicles/curve_fadeout_image.h"
#include "game/enemies/vehicles/enemy_effect_controller.h"
#include "game/level/array_start_pos.h"
#include "platform/anim/clip.h"
#include "vehicles_fixture.h"

using game::bird_movement_1;

namespace {

// The golden-bullet sequence flag: the play state's.
bool& golden_bullet = game::play_state.golden_bullet;

// Each helper builds one tagged object, or a bird, and a test adds just the ones its case needs.
// The parts then meet through the engine: the bird reads its record and container, asks the effect
// controller for the overlay, and the controller sends the strike order back to the bird. At least
// one frame has to run before start_shooting() or start_the_effect() is called, because speeds,
// way points and references are checked only after that first step.
class Birds : public VehiclesFixture {
  protected:
    void SetUp() override {
        VehiclesFixture::SetUp();
        // The flag is part of the shared play state, which outlives a single test, so one that
        // froze the birds must not freeze those of the next.
        golden_bullet = false;
    }
    void TearDown() override {
        // OverlayFadeRunsInRealTime ends with the scale still at 0.2, so normal speed is put back
        // here for whichever test has just run.
        eng.time().time_scale = 1.0f;
        VehiclesFixture::TearDown();
    }
    void add_env(glm::vec2 bird_speeds, float chasing) {
        auto* env = eng.create_object("env");
        env->set_tag("env");
        auto* rec = env->add_component<game::array_start_pos>();
        rec->speed_of_bird = bird_speeds;
        rec->speed_of_chasing = chasing;
    }
    // Places the points on a circle of radius 40 at height 30, 2.1 radians apart: point 0 is at
    // (40, 30, 0), point 1 near (-20.2, 30, 34.5). With no children only the container itself
    // exists.
    void add_container(int children) {
        auto* root = eng.create_object("birds");
        root->set_tag("bird_moving_container");
        root->transform().set_position({0, 30, 0});
        for (int i = 0; i < children; ++i) {
            auto* p = eng.create_object("p" + std::to_string(i), root);
            p->transform().set_position(
                {40.0f * std::cos(float(i) * 2.1f), 30, 40.0f * std::sin(float(i) * 2.1f)});
        }
    }
    /// A bird at `pos` with a clip player holding the four clips (each `clip_seconds` long).
    bird_movement_1* add_bird(glm::vec3 pos, float clip_seconds = 1.0f) {
        auto* o = eng.create_object("bird");
        o->transform().set_position(pos);
        auto* anim = static_cast<engine::anim::AnimationComponent*>(o->add_component("Animation"));
        auto* b = o->add_component<bird_movement_1>();
        // The order matters, because animation_number is compared with positions in this list: 1
        // while wandering, 2 in the dive, and 4 when "after" plays once the strike has landed.
        b->animations = {"idle", "fly", "dive", "strike", "after"};
        // The clips have no tracks, so they move nothing and only their length counts. Playing
        // once lets "after" come to an end, which is what sends the bird back to wandering.
        for (const auto& n : b->animations)
            anim->player().add_clip(std::make_shared<engine::anim::Clip>(
                n, clip_seconds, engine::anim::WrapMode::Once, std::vector<engine::anim::Track>{}));
        b->anim = anim;
        return b;
    }
    /// The effect controller with its overlay (fading in over `fade` real seconds).
    game::enemy_effect_controller* add_effect(float fade) {
        auto* overlay = eng.create_object("overlay");
        overlay->add_component<vstub::Image>()->colour = {1, 1, 1, 0};
        overlay->add_component<game::curve_fadeout_image>()->fade_duration = fade;
        // It starts hidden because showing it is what begins the fade; an overlay that was already
        // active would be fading before any request.
        overlay->set_active(false);
        auto* o = eng.create_object("effects");
        o->set_tag("enemy_effect_controller");
        auto* fx = o->add_component<game::enemy_effect_controller>();
        fx->fade_in_object = overlay;
        return fx;
    }
    vstub::Player* add_player_with_look(glm::vec3 pos) {
        auto* p = add_player(pos, 1.0f);
        p->game_object().add_component<vstub::MouseLook>();
        return p;
    }
};

TEST_F(Birds, SpeedsComeFromTheLevelRecord) {
    // Both components are equal, so the expected speed is 6 however the bird draws one value from
    // the pair.
    add_env({6.0f, 6.0f}, 9.0f);
    add_container(3);
    auto* b = add_bird({0, 30, 0});
    eng.step_frame();
    EXPECT_FLOAT_EQ(b->speed, 6.0f);
    EXPECT_FLOAT_EQ(b->chasing_speed, 9.0f);
    // Three children give four entries, one more than the points placed on the circle. The first
    // target must then be index 1 or higher, so entry 0 is not where the bird starts out for.
    EXPECT_EQ(b->way_points.size(), 4u);
    EXPECT_TRUE(b->is_moving);
    EXPECT_EQ(b->animation_number, 1);
    EXPECT_GE(b->current_pt, 1);
}

TEST_F(Birds, WithoutEnvAndContainerTheDefaultsStay) {
    // The capture opens before the bird exists, so messages logged during its first frame are
    // caught too.
    engine::log::Capture log;
    auto* b = add_bird({0, 30, 0});
    frames(30);
    EXPECT_TRUE(log.contains("Bird_Movement_1 ::: Not able to get env"));
    EXPECT_TRUE(log.contains("Birds Flying Container Could not found"));
    EXPECT_FLOAT_EQ(b->speed, 4.0f);
    EXPECT_FLOAT_EQ(b->chasing_speed, 4.0f);
    EXPECT_FALSE(b->is_moving);
}

TEST_F(Birds, WanderingTurnsInCurvesAndNeverHangsOnASinglePoint) {
    // No child and one child are the edge cases, where there is hardly another point to choose;
    // four is the ordinary flock.
    for (int children : {0, 1, 4}) {
        eng.load_scene_from_text("empty", R"({"objects":[]})");
        add_container(children);
        auto* b = add_bird({5, 30, 5});
        run(20.0f);
        EXPECT_TRUE(b->is_moving) << children;
        glm::quat q = b->transform().rotation();
        // Turning towards a point the bird already sits on would mean normalising a zero vector,
        // which gives NaN. A finite w and a length within 0.001 of 1 rule that out.
        EXPECT_TRUE(std::isfinite(q.w) && std::abs(glm::length(q) - 1.0f) < 1e-3f) << children;
    }
}

TEST_F(Birds, DiveAimsWhereTheCameraWasAndStartsOnce) {
    add_container(3);
    auto* cam = add_camera({0, 2, 0});
    auto* b = add_bird({0, 30, 30});
    eng.step_frame();
    b->start_shooting();
    EXPECT_TRUE(b->attack_mode);
    EXPECT_FALSE(b->is_moving);
    EXPECT_EQ(b->animation_number, 2);
    // The target is the camera's position at the moment of the call. The camera then moves to (50,
    // 2, 50), so a bird that followed it, or took a new target on the second call, would fail the
    // next check.
    EXPECT_EQ(b->final_target, glm::vec3(0, 2, 0));
    cam->transform().set_position({50, 2, 50});
    b->start_shooting();  // a second alarm changes nothing
    EXPECT_EQ(b->final_target, glm::vec3(0, 2, 0));
    frames(30);
    // The dive is a straight line, so the direction from the starting point still holds after half
    // a second. A dot product above 0.999 allows about 2.5 degrees of error.
    EXPECT_GT(glm::dot(b->transform().forward(),
                       glm::normalize(glm::vec3(0, 2, 0) - glm::vec3(0, 30, 30))),
              0.999f);
}

TEST_F(Birds, CloseDiveAsksForTheEffectTwice) {
    add_container(3);
    add_camera({0, 2, 0});
    auto* probe = eng.create_object("effects");
    probe->set_tag("enemy_effect_controller");
    // The probe notes requests without slowing time or ordering a strike, so the dive runs on at
    // normal speed through both distances.
    auto* fx = probe->add_component<vstub::EffectProbe>();
    auto* b = add_bird({0, 2, 10});
    eng.step_frame();
    b->start_shooting();
    run(5.0f);
    ASSERT_EQ(fx->requests.size(), 2u) << "once under 2 units, once more under 0.5";
    EXPECT_EQ(fx->requests[0], b->anim.get());
    EXPECT_EQ(fx->requests[1], b->anim.get());
    // The second request closes the dive: attack mode is off and the bird waits just short of the
    // target, since the strike itself needs an order from the controller.
    EXPECT_FALSE(b->attack_mode);
    EXPECT_TRUE(b->is_effect_called);
    EXPECT_LT(glm::distance(b->transform().position(), glm::vec3(0, 2, 0)), 0.5f);
}

TEST_F(Birds, TheWholeAttackInSlowMotion) {
    add_container(3);
    add_camera({0, 2, 0});
    auto* player = add_player_with_look({0, 0, 0});
    auto* fx = add_effect(3.0f);  // longer than the rest of the dive: both requests wait for it
    auto* b = add_bird({0, 2, 8}, 1.0f);
    eng.step_frame();
    b->start_shooting();
    // Dive until the effect is asked for.
    int guard = 0;
    while (eng.time().time_scale == 1.0f && ++guard < 1000) eng.step_frame();
    // The loop also ends when the guard runs out, so this tells a dive that never asked for the
    // effect from one that did.
    ASSERT_LT(guard, 1000);
    EXPECT_FLOAT_EQ(eng.time().time_scale, 0.2f);
    EXPECT_TRUE(fx->fade_in_object->active_self()) << "the overlay fades in";
    EXPECT_FALSE(player->game_object().get_component<vstub::MouseLook>()->enabled())
        << "the look is locked";
    // The player stands at the origin, so the bird's position is also the direction from player to
    // bird.
    EXPECT_GT(glm::dot(player->transform().forward(), glm::normalize(b->transform().position())),
              0.99f)
        << "the player faces the bird";
    // The strike begins once the overlay has faded in, and lasts 0.5 s of game time.
    guard = 0;
    while (!b->kill_the_player && ++guard < 1000) eng.step_frame();
    ASSERT_LT(guard, 1000);
    // The strike must not start before the fade is complete, and a step of 1 is its end.
    EXPECT_GE(fx->fade_inout_script->incrementStep, 1.0f);
    EXPECT_EQ(player->count("hide_gun"), 2) << "one per request";
    int strike_frames = 0;
    while (player->count("kill_the_player") == 0 && ++strike_frames < 1000) eng.step_frame();
    // 0.5 game seconds at a time scale of 0.2: 2.5 real seconds, 150 frames.
    EXPECT_NEAR(strike_frames, 150, 1);
    EXPECT_FLOAT_EQ(eng.time().time_scale, 1.0f) << "normal speed again when it lands";
    EXPECT_TRUE(b->player_killed);
    // Exact equality is meant: the dive stops up to 0.5 short, and the strike carries the bird the
    // rest of the way onto the saved target.
    EXPECT_EQ(b->transform().position(), glm::vec3(0, 2, 0));
    EXPECT_EQ(b->animation_number, 4);
    EXPECT_TRUE(b->anim->is_playing("after"));
    // After its clip the bird wanders again, and points are no longer reached.
    run(1.2f);
    // The "after" clip lasts 1 s and time runs at normal speed again, so 1.2 s is enough for the
    // bird to return to clip 1.
    EXPECT_EQ(b->animation_number, 1);
    EXPECT_TRUE(b->is_moving);
    int pt = b->current_pt;
    run(20.0f);
    EXPECT_EQ(b->current_pt, pt);
    EXPECT_EQ(player->count("kill_the_player"), 1);
}

TEST_F(Birds, ASecondStrikeOrderAfterLandingLandsAgain) {
    add_container(3);
    add_camera({0, 2, 0});
    auto* player = add_player_with_look({0, 0, 0});
    auto* b = add_bird({0, 2, 1});
    eng.step_frame();
    b->start_shooting();
    // The order is given directly and no effect controller exists, so nothing slows time and 0.6 s
    // covers the strike's 0.5 s.
    b->start_killing_player();
    run(0.6f);
    ASSERT_EQ(player->count("kill_the_player"), 1);
    // A strike from the start would take 30 frames. One frame is enough here because the progress
    // is still at its end, so the second order lands at once.
    b->start_killing_player();
    eng.step_frame();
    EXPECT_EQ(player->count("kill_the_player"), 2) << "the progress was never reset";
}

TEST_F(Birds, FrozenWhileTheGoldenBulletRuns) {
    add_container(3);
    auto* b = add_bird({0, 30, 0});
    eng.step_frame();
    // Set only after a first frame, so the bird is already wandering when it is frozen. Clearing
    // the flag has to be enough to set it moving again, with no restart.
    golden_bullet = true;
    glm::vec3 here = b->transform().position();
    run(2.0f);
    EXPECT_EQ(b->transform().position(), here);
    golden_bullet = false;
    run(0.5f);
    EXPECT_NE(b->transform().position(), here);
}

TEST_F(Birds, EffectControllerOrdersTheStrikeWhenTheOverlayIsIn) {
    auto* player = add_player_with_look({0, 0, 0});
    auto* fx = add_effect(1.0f);
    auto* bird = eng.create_object("bird");
    bird->transform().set_position({10, 0, 0});
    auto* probe = bird->add_component<vstub::BirdProbe>();
    // The animation sits on a child of the bird, so the controller has to climb from the component
    // it is handed to the object that takes the strike order.
    auto* clips = eng.create_object("clips", bird);
    auto* anim = clips->add_component("Animation");
    eng.step_frame();
    EXPECT_EQ(fx->player_obj.get(), &player->game_object());
    ASSERT_NE(fx->touch_script.get(), nullptr);
    // Sent as a message by tag, which also checks that the operation is registered and accepts a
    // component as its argument.
    eng.find_with_tag("enemy_effect_controller")
        ->send_message("start_the_effect", engine::Value(anim));
    EXPECT_EQ(fx->enemy_anim.get(), anim);
    EXPECT_FLOAT_EQ(eng.time().time_scale, 0.2f);
    EXPECT_GT(glm::dot(player->transform().forward(), glm::vec3(1, 0, 0)), 0.999f);
    run(0.5f);
    EXPECT_EQ(probe->count("start_killing_player"), 0);
    fx->start_the_effect(anim);  // a second request: the overlay keeps its fade
    // The two runs add up to 1.1 s, past the 1 s fade. Had the second request restarted the fade,
    // only 0.6 s would have passed and no order would have been sent yet.
    run(0.6f);
    EXPECT_EQ(probe->count("start_killing_player"), 2)
        << "sent to the bird's root, once per request";
    EXPECT_EQ(player->count("hide_gun"), 2);
}

TEST_F(Birds, TheStrikeReachesABirdThatFliesUnderTheLevelsEnvironment) {
    // Levels keep their birds under the environment object: the strike must go
    // to the bird, not to the top of its hierarchy.
    auto* player = add_player_with_look({0, 0, 0});
    auto* fx = add_effect(0.2f);
    auto* env = eng.create_object("env_level");
    auto* env_probe = env->add_component<vstub::BirdProbe>();
    auto* flock = eng.create_object("birds", env);
    bird_movement_1* b = add_bird({10, 0, 0});
    b->game_object().transform().set_parent(&flock->transform());
    eng.step_frame();
    fx->start_the_effect(b->anim.get());
    run(0.5f);
    EXPECT_EQ(env_probe->count("start_killing_player"), 0);
    // The overlay is in after 0.2 s. The remaining 0.3 s is about 0.06 s of game time, so the
    // strike has only begun; either flag shows that the order arrived.
    EXPECT_TRUE(b->kill_the_player || b->player_killed) << "the bird strikes";
    run(3.0f);  // 0.5 s of game time at a fifth of the speed
    EXPECT_TRUE(b->player_killed);
    EXPECT_EQ(player->count("kill_the_player"), 1);
    EXPECT_FLOAT_EQ(eng.time().time_scale, 1.0f) << "normal speed once the strike lands";
}

TEST_F(Birds, ABirdShotDownBeforeItsStrikeCallsTheAttackOff) {
    auto* player = add_player_with_look({0, 0, 0});
    auto* fx = add_effect(0.5f);
    bird_movement_1* b = add_bird({10, 0, 0});
    eng.step_frame();
    fx->start_the_effect(b->anim.get());
    ASSERT_FLOAT_EQ(eng.time().time_scale, 0.2f);
    ASSERT_FALSE(fx->touch_script->enabled());
    eng.destroy(&b->game_object());  // the player's shot
    // Runs past the 0.5 s fade, to the point where the strike would have been ordered, with the
    // bird already gone.
    run(1.0f);
    EXPECT_FLOAT_EQ(eng.time().time_scale, 1.0f) << "not left in slow motion";
    EXPECT_TRUE(fx->touch_script->enabled()) << "the look control is back";
    EXPECT_FALSE(fx->fade_in_object->active_self()) << "the overlay is gone";
    // The gun is put away together with the strike order, not at the request, so an attack called
    // off leaves it in the player's hands.
    EXPECT_EQ(player->count("hide_gun"), 0);
}

TEST_F(Birds, OverlayFadeRunsInRealTime) {
    auto* overlay = eng.create_object("overlay");
    auto* img = overlay->add_component<vstub::Image>();
    auto* fade = overlay->add_component<game::curve_fadeout_image>();
    fade->fade_duration = 1.0f;
    overlay->set_active(false);
    eng.time().time_scale = 0.2f;
    overlay->set_active(true);
    // No frame has run since the overlay was shown, so the reset has to happen on activation
    // itself.
    EXPECT_FLOAT_EQ(fade->incrementStep, 0.0f);
    EXPECT_FLOAT_EQ(img->colour.a, 0.0f);
    run(0.5f);
    // Half a second of frames gives 0.5 although the time scale is 0.2; a fade in game time would
    // have reached only 0.1.
    EXPECT_NEAR(fade->incrementStep, 0.5f, 0.02f);
    EXPECT_NEAR(img->colour.a, 0.5f, 0.03f);
    run(0.6f);
    // 1.1 s have passed for a 1 s fade, so the step is held at 1 and does not run beyond it.
    EXPECT_FLOAT_EQ(fade->incrementStep, 1.0f);
    EXPECT_FLOAT_EQ(img->colour.a, 1.0f);
    overlay->set_active(false);
    overlay->set_active(true);
    EXPECT_FLOAT_EQ(fade->incrementStep, 0.0f) << "each showing fades in again";
    // Zero is the edge case for a step computed from the duration: the overlay must be complete on
    // activation, before any frame.
    fade->fade_duration = 0.0f;
    overlay->set_active(false);
    overlay->set_active(true);
    EXPECT_FLOAT_EQ(fade->incrementStep, 1.0f) << "no duration: in at once";
}

}  // namespace
