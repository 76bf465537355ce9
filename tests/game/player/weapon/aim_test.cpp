// Aiming: the look control's opening turn, drags and limits, the zoom slider's
// dead area and the play mode; the clip display; the hold-to-fire button; the
// zoom-step buttons; the view kick.
#include "weapon_fixture.h"

#include "game/core/play_state.h"
#include "game/level/array_start_pos.h"
#include "game/player/weapon/MouseLook.h"
#include "game/player/weapon/ZoomInOut.h"
#include "game/player/weapon/clip_size_manager.h"
#include "game/player/weapon/continous_clicked.h"
#include "game/scenery/rotate.h"
#include "game/player/weapon/player_input.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"

namespace {

class AimTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // The interface lays out the screen areas (at the 1280 x 720 reference size).
        engine::ui::install_ui(eng);
        game::player_input::attach(&in);
    }
    void TearDown() override { game::player_input::attach(nullptr); }

    /// A screen area: a box x, y, width, height in pixels from the bottom-left corner.
    engine::GameObject* add_screen_area(const std::string& name, glm::vec4 box) {
        auto* o = eng.create_object(name);
        auto* rect = o->add_component<engine::ui::UIRect>();
        rect->anchor = "bottom_left";
        rect->position = {box.x, box.y};
        rect->size = {box.z, box.w};
        rect->pivot = {0.0f, 0.0f};
        o->add_component<engine::ui::ScreenTexture>();
        return o;
    }

    /// A player with the look control, in a level whose limits are `limits`.
    game::MouseLook* build_look(glm::vec3 limits) {
        auto* env = eng.create_object("env");
        env->set_tag("env");
        env->add_component<game::array_start_pos>()->rot_x_limits = limits;
        auto* p = eng.create_object("looker");
        p->set_tag("Player");
        return p->add_component<game::MouseLook>();
    }
    /// One frame with input: a fresh input frame, then `feed`, then the engine frame.
    template <class F>
    void frame(F&& feed) {
        in.begin_frame();
        feed();
        eng.step_frame();
    }
    void frame() {
        frame([] {});
    }
    /// Drags the first finger by (dx, dy) pixels per frame for `frames` frames from `from`.
    void drag(glm::vec2 from, glm::vec2 step, int frames) {
        glm::vec2 at = from;
        frame([&] { in.finger_down(0, at); });
        for (int i = 0; i < frames; ++i) {
            at += step;
            frame([&] { in.finger_move(0, at); });
        }
        frame([&] { in.finger_up(0, at); });
    }

    engine::input::InputState in;
};

TEST_F(AimTest, OpeningTurnReachesTheStartHeadingThenLevelLimitsApply) {
    auto* look = build_look({50.0f, -20.0f, 30.0f});
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(look->is_flag_ignore_limit);
    EXPECT_FLOAT_EQ(look->rotationXtemp, 30.0f);
    EXPECT_FLOAT_EQ(look->minimumX, -20.0f);
    EXPECT_FLOAT_EQ(look->maximumX, 50.0f);
    EXPECT_FLOAT_EQ(look->minimumY, -60.0f);
    EXPECT_NEAR(look->transform().euler_angles().y, 30.0f, 0.5f);

    // A long drag to the right stops at the level's upper heading limit.
    drag({100, 100}, {200, 0}, 30);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FLOAT_EQ(look->rotationXtemp, 50.0f);
    EXPECT_NEAR(look->rotationX, 50.0f, 0.5f);
    EXPECT_NEAR(look->transform().euler_angles().y, 50.0f, 1.0f);
}

TEST_F(AimTest, DragTurnsByFieldOfViewAndSensitivity) {
    auto* look = build_look({360.0f, -360.0f, 0.0f});
    look->noiseX = look->noiseY = 0.0f;
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_TRUE(look->is_flag_ignore_limit);
    game::MouseLook::sensitivity = 2.0f;
    const float before = look->rotationXtemp;
    // One move of 60 pixels at a 60 degree view: 60 * 60/600 * 2 = 12 degrees,
    // however many physics steps the following frames hold.
    frame([&] { in.finger_down(0, {300, 300}); });
    frame([&] { in.finger_move(0, {360, 300}); });
    frame();
    frame();
    EXPECT_NEAR(look->rotationXtemp - before, 12.0f, 1e-4f);
    // Through a 30 degree scope the same move turns half as far.
    view->field_of_view = 30.0f;
    frame([&] { in.finger_move(0, {420, 300}); });
    frame();
    frame();
    EXPECT_NEAR(look->rotationXtemp - before, 18.0f, 1e-4f);
}

TEST_F(AimTest, NoTurnOnTheZoomSliderOrOutsidePlay) {
    auto* look = build_look({360.0f, -360.0f, 0.0f});
    for (int i = 0; i < 10; ++i) frame();
    auto* slider = eng.create_object("slider");
    auto* tex = add_screen_area("slider_tex", {0, 0, 400, 720});
    look->slider_obj = slider;
    look->slider_tex = tex;
    const float before = look->rotationXtemp;
    drag({100, 300}, {30, 0}, 5);  // on the slider
    EXPECT_FLOAT_EQ(look->rotationXtemp, before);
    game::play_state.mode = game::mode_paused;
    drag({600, 300}, {30, 0}, 5);
    EXPECT_FLOAT_EQ(look->rotationXtemp, before);
    game::play_state.mode = game::mode_running;
    drag({600, 300}, {30, 0}, 5);
    EXPECT_GT(look->rotationXtemp, before);
}

TEST_F(AimTest, AViewDragThatCrossesTheZoomSliderKeepsTurning) {
    auto* look = build_look({360.0f, -360.0f, 0.0f});
    for (int i = 0; i < 10; ++i) frame();
    auto* slider = eng.create_object("slider");
    auto* tex = add_screen_area("slider_tex", {0, 0, 400, 720});
    look->slider_obj = slider;
    look->slider_tex = tex;
    const float before = look->rotationXtemp;
    drag({560, 300}, {-60, 0}, 5);  // begins off the slider, ends on it
    EXPECT_NEAR(look->rotationXtemp - before, -300.0f * look->sensitivityX, 1.0f);
    EXPECT_EQ(look->slider_finger_id, -1);
}

TEST_F(AimTest, ClipDisplayShowsChamberedCartridges) {
    auto* panel = eng.create_object("clip_panel");
    auto* display = panel->add_component<game::clip_size_manager>();
    std::vector<engine::GameObject*> marks;
    for (int i = 0; i < 4; ++i) {
        marks.push_back(eng.create_object("b" + std::to_string(i)));
        display->bullets.emplace_back(marks.back());
    }
    auto* fired = eng.create_object("fired");
    fired->set_active(false);
    display->fired_bullet_anim = fired;
    game::game_data::Instance()->ist_clip_size = 3;
    eng.step_frame();
    EXPECT_EQ(display->last_time_bullets, 3);
    EXPECT_FALSE(fired->active_self());
    EXPECT_TRUE(marks[1]->active_self() && marks[2]->active_self() && marks[3]->active_self());
    panel->send_message("set_bullet_active", 3);  // as many as the clip: no marker
    EXPECT_FALSE(fired->active_self());
    panel->send_message("set_bullet_active", 1);
    EXPECT_TRUE(fired->active_self());
    EXPECT_TRUE(marks[1]->active_self());
    EXPECT_FALSE(marks[2]->active_self());
    EXPECT_TRUE(marks[0]->active_self());  // entry 0 is never touched
}

TEST_F(AimTest, HeldFireButtonAsksEveryFrame) {
    add_target(20);
    add_target(20, "enemy_soldier", {5, 0, 0});
    build_player(2);
    auto* btn = eng.create_object("fire_button")->add_component<game::continous_clicked>();
    run(0.5f);
    ASSERT_TRUE(btn->input_controller_script);
    btn->pointer_down();
    run(2.0f);  // 0.8 s cool-down: three shots in two seconds
    btn->pointer_up();
    run(0.5f);
    EXPECT_EQ(targets[0]->damage.size(), 3u);
}

TEST_F(AimTest, HeldFireButtonWithoutPlayerLogs) {
    engine::log::Capture logs;
    eng.create_object("fire_button")->add_component<game::continous_clicked>()->pointer_down();
    eng.step_frame();
    EXPECT_TRUE(logs.contains("Player object is not found"));
    EXPECT_TRUE(logs.contains("FPSInputController is not found on player"));
}

TEST_F(AimTest, ZoomStepButtonsMoveTheIndexOnRelease) {
    auto* rect = add_screen_area("zoom_in_rect", {1000, 100, 100, 100});
    auto* in_btn = eng.create_object("zoom_in")->add_component<game::ZoomInOut>();
    in_btn->guiBtn = rect;
    in_btn->imgActive = "lit";
    in_btn->imgSimple = "plain";
    frame();
    EXPECT_EQ(rect->get_component<engine::ui::ScreenTexture>()->texture, "plain");
    for (int i = 0; i < 5; ++i) {
        frame([&] { in.finger_down(0, {1050, 150}); });
        EXPECT_EQ(rect->get_component<engine::ui::ScreenTexture>()->texture, "lit");
        frame([&] { in.finger_up(0, {1050, 150}); });
    }
    EXPECT_EQ(game::Gun::IndexZoom, 3);  // raised while at most 2
    in_btn->btnType = game::ZoomInOut::zoomOut;
    for (int i = 0; i < 5; ++i) {
        frame([&] { in.finger_down(0, {1050, 150}); });
        frame([&] { in.finger_up(0, {1050, 150}); });
    }
    EXPECT_EQ(game::Gun::IndexZoom, 0);
}

TEST_F(AimTest, KickDecaysAndHoldBreathSteadies) {
    build_player(2);
    run(0.5f);
    add_target(20);
    add_target(20, "enemy_soldier", {5, 0, 0});
    input->shoot_pressed();
    EXPECT_FLOAT_EQ(motor->stunY, 10.0f);
    eng.step_frame();
    EXPECT_NEAR(motor->stunY, 10.0f * 39.0f / 40.0f, 1e-4f);
    run(4.0f);
    EXPECT_LT(motor->stunY, 0.1f);
    holder->HoldBreath(0);
    run(1.0f);
    EXPECT_LT(motor->breathHolderVal, 0.01f);
}

TEST_F(AimTest, RotateWarnsOnAnUnknownAxis) {
    auto* o = eng.create_object("barrel");
    auto* r = o->add_component<game::rotate>();
    r->speed = 60.0f;
    eng.step_frame();
    EXPECT_NEAR(o->transform().euler_angles().y, 1.0f, 1e-3f);
    r->rotate_along = "w";
    engine::log::Capture logs;
    eng.step_frame();
    EXPECT_TRUE(logs.contains("please! check your cordinate for rotating for barrel"));
}

}  // namespace
