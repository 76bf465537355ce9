// The golden bullet: slow motion, the flight's length from the camera clip,
// the killing impact, the return of the camera, the scope overlay, the sound
// switch, a target lost in flight and the whole path from the rifle.
#include "weapon_fixture.h"

#include "game/core/play_state.h"
#include "game/player/weapon/fade_in_out.h"
#include "game/player/weapon/goBack_to_player.h"
#include "game/player/weapon/golden_bullet_setter.h"
#include "game/player/weapon/golden_bullet_sounds.h"
#include "game/player/weapon/golden_effect_controller.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"

namespace {

class GoldenTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        engine::audio::register_audio_types(engine::Registry::instance());
        engine::audio::install_audio(eng);
        game::bullet_manager::Instance()->is_sound_on = true;
        home = eng.create_object("home");
        home->set_tag("Player");
        home->transform().set_position({0, 0, -10});
        panel = eng.create_object("scope_overlay");
        panel->set_tag("zoom_panel");
    }

    /// The golden bullet at the origin aimed at `target`, as the weapon sends it.
    game::golden_effect_controller* launch(engine::GameObject* target, glm::vec3 point, float clip_seconds = 2.9f) {
        auto* gb = eng.instantiate(eng.load_template("golden_bullet"), glm::vec3(0), glm::quat(1, 0, 0, 0));
        auto* cam = gb->transform().find("cam");
        cam->game_object().get_component<engine::anim::AnimationComponent>()->player().add_clip(
            std::make_shared<engine::anim::Clip>("cam_anim1", clip_seconds, engine::anim::WrapMode::Once,
                                                 std::vector<engine::anim::Track>{}));
        gb->send_message("set_final_target", point);
        gb->send_message("set_final_gb", engine::Value(target));
        cam_obj = &cam->game_object();
        speaker = gb->transform().find("speaker")->game_object().get_component<engine::audio::AudioSource>();
        return gb->get_component<game::golden_effect_controller>();
    }

    engine::GameObject* home = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* cam_obj = nullptr;
    engine::audio::AudioSource* speaker = nullptr;
};

TEST_F(GoldenTest, SequenceSlowsFliesKillsAndReturns) {
    auto* s = add_target(20);
    auto* ctrl = launch(&s->game_object(), {0, 0, 20});
    EXPECT_FLOAT_EQ(eng.time().time_scale, 0.5f);
    EXPECT_TRUE(game::golden_effect_controller::is_golden_bullet);
    EXPECT_FALSE(panel->active_self());
    EXPECT_EQ(s->count("golden_shot_stop_navmesh_agent"), 1);
    engine::ObjectRef bullet(&ctrl->game_object());
    eng.step_frame();
    EXPECT_TRUE(speaker->is_playing());  // the fire and flight sounds
    EXPECT_EQ(speaker->game_object().transform().parent(), nullptr);  // left behind
    EXPECT_EQ(voice->count("play_golden_shot"), 1);
    EXPECT_NEAR(ctrl->time_of_lerper, 0.2f, 1e-5f);  // 2.9 s clip / 14.5
    EXPECT_TRUE(ctrl->start_movement);
    const double launched = eng.time().time;
    float lowest = 1.0f;
    double hit_at = 0;
    for (int i = 0; i < 200 && s->damage.empty(); ++i) {
        eng.step_frame();
        lowest = std::min(lowest, eng.time().time_scale);
        hit_at = eng.time().time;
    }
    ASSERT_EQ(s->damage, std::vector<float>{10000.0f});
    EXPECT_NEAR(hit_at - launched, 0.2, 0.02);  // 0.2 s of game time
    EXPECT_LT(lowest, 0.5f);                     // slowed on the way
    EXPECT_FLOAT_EQ(eng.time().time_scale, 1.0f); // exactly 1 again
    EXPECT_TRUE(panel->active_self());           // overlay back at impact
    EXPECT_FALSE(bullet);
    EXPECT_EQ(cam_obj->transform().parent(), nullptr);
    EXPECT_TRUE(game::golden_effect_controller::is_golden_bullet);  // until the camera is home
    engine::ObjectRef cam(cam_obj);
    run(0.5f);
    EXPECT_FALSE(cam);
    EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
}

TEST_F(GoldenTest, SoundSwitchSilencesTheBulletButNotTheVoiceLine) {
    game::bullet_manager::Instance()->is_sound_on = false;
    auto* s = add_target(20);
    launch(&s->game_object(), {0, 0, 20});
    run(0.1f);
    EXPECT_FALSE(speaker->is_playing());
    EXPECT_EQ(voice->count("play_golden_shot"), 1);
}

TEST_F(GoldenTest, TargetLostInFlightStillEndsTheSequence) {
    // The soldier dies some other way while the bullet flies (a bullet already
    // on its way, a blast): the flight still ends, time runs at full speed and
    // the soldiers are free to move again, or the level could never be won.
    auto* s = add_target(20);
    auto* ctrl = launch(&s->game_object(), {0, 0, 20});
    engine::ObjectRef bullet(&ctrl->game_object());
    engine::ObjectRef cam(cam_obj);
    eng.step_frame();
    eng.destroy(&s->game_object());
    run(1.0f);
    EXPECT_FALSE(bullet);
    EXPECT_FALSE(cam);  // flown home and gone
    EXPECT_FLOAT_EQ(eng.time().time_scale, 1.0f);
    EXPECT_TRUE(panel->active_self());
    EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
}

TEST_F(GoldenTest, LevelStartClearsTheFlag) {
    game::golden_effect_controller::is_golden_bullet = true;
    eng.create_object("level")->add_component<game::golden_bullet_setter>();
    eng.step_frame();
    EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
}

TEST_F(GoldenTest, OtherTargetsTakeNoDamageButTheSequenceEnds) {
    auto* wall = add_target(20, "Enemy");
    launch(&wall->game_object(), {0, 0, 20});
    run(1.0f);
    EXPECT_TRUE(wall->damage.empty());
    EXPECT_FLOAT_EQ(eng.time().time_scale, 1.0f);
    EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
}

TEST_F(GoldenTest, CameraWithoutPlayerEndsTheSequence) {
    eng.destroy(home);
    auto* s = add_target(20);
    launch(&s->game_object(), {0, 0, 20});
    run(1.0f);
    EXPECT_EQ(s->damage.size(), 1u);
    EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
}

TEST_F(GoldenTest, RifleShotOnTheLastSoldierKillsThroughTheGoldenBullet) {
    eng.destroy(home);
    auto* s = add_target(20);
    build_player(2);
    run(0.5f);
    guns[1]->golden_bullet_obj = eng.load_template("golden_bullet");
    input->shoot_pressed();
    EXPECT_TRUE(game::golden_effect_controller::is_golden_bullet);
    run(1.0f);
    EXPECT_EQ(s->damage, std::vector<float>{10000.0f});
    EXPECT_FLOAT_EQ(eng.time().time_scale, 1.0f);
    run(0.5f);
    EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
}

TEST_F(GoldenTest, TintFadesInToHalf) {
    auto* o = eng.create_object("tinted");
    auto* r = o->add_component<engine::render::MeshRenderer>();
    r->tint = {0.9f, 0.8f, 0.2f, 1.0f};
    auto* f = o->add_component<game::fade_in_out>();
    f->render_to_fade = o;
    o->send_message("fade_out");
    EXPECT_FLOAT_EQ(f->end_color.a, 0.0f);
    run(0.3f);
    EXPECT_TRUE(f->is_fade_out);
    EXPECT_NEAR(r->tint.a, 0.7f * 0.3f, 0.02f);
    run(1.0f);
    EXPECT_FALSE(f->is_fade_out);
    EXPECT_NEAR(r->tint.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(r->tint.r, 0.9f);
}

}  // namespace
