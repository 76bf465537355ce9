// The game controller in a level: the binding table, and each bound control
// fed through the pad state reaching its action (fire, scope, zoom, air
// strike, medical kit, weapon switch, pause), only while the level runs.
#include "weapon_fixture.h"

#include <set>

#include "game/player/weapon/gamepad_controls.h"
#include "game/player/weapon/pad_bindings.h"
#include "game/player/weapon/pad_prompt.h"
#include "game/player/weapon/player_input.h"
#include "game/ui/ui_messages.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_module.h"
#include "platform/ui/ui_components.h"

namespace {

using engine::input::GamepadState;
using engine::input::PadAxis;
using engine::input::PadControl;
using game::pad_action;

/// The interface's pad-reachable buttons, recorded.
struct PadGui : stubs::Recorder {
    void air_strike_pressed() { calls.push_back("air_strike_pressed"); }
    void medi_kit_pressed() { calls.push_back("medi_kit_pressed"); }
    void switch_gun() { calls.push_back("switch_gun"); }
    void paused_btn_pressed() { calls.push_back("paused_btn_pressed"); }
    void resume_pressed() { calls.push_back("resume_pressed"); }
};

class PadControlsTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        engine::Registry::instance()
            .component<PadGui>("test_pad_gui")
            .op(game::msg::air_strike_pressed, &PadGui::air_strike_pressed)
            .op(game::msg::medi_kit_pressed, &PadGui::medi_kit_pressed)
            .op(game::msg::switch_gun, &PadGui::switch_gun)
            .op(game::msg::paused_btn_pressed, &PadGui::paused_btn_pressed)
            .op(game::msg::resume_pressed, &PadGui::resume_pressed);
        pad_gui = gui->game_object().add_component<PadGui>();
        // The input system moves the pad on at the end of every frame, as a run does.
        pad = &engine::input::install_input(eng).pad();
        game::player_input::attach_pad(pad);
        build_player(2);
        controls = player->add_component<game::gamepad_controls>();
        run(0.5f);
    }
    void TearDown() override { game::player_input::attach_pad(nullptr); }

    /// One frame with the control pressed, then one with it let go.
    void tap(PadControl c) {
        pad->set_button(c, true);
        eng.step_frame();
        pad->set_button(c, false);
        eng.step_frame();
    }

    GamepadState* pad = nullptr;
    PadGui* pad_gui = nullptr;
    game::gamepad_controls* controls = nullptr;
};

TEST(PadBindings, EveryActionHasOneControlAndNoControlTwoActions) {
    std::set<pad_action> actions;
    std::set<PadControl> controls;
    for (const game::pad_binding& b : game::pad_bindings) {
        EXPECT_TRUE(actions.insert(b.action).second) << "action bound twice";
        EXPECT_TRUE(controls.insert(b.control).second) << engine::input::control_name(b.control) << " bound twice";
        for (std::string_view g : b.glyphs) EXPECT_FALSE(g.empty());
        EXPECT_EQ(game::binding_of(b.action).control, b.control);
    }
    EXPECT_EQ(actions.size(), static_cast<size_t>(pad_action::count));
    // The controls a player expects on a pad.
    EXPECT_EQ(game::binding_of(pad_action::fire).control, PadControl::RightTrigger);
    EXPECT_EQ(game::binding_of(pad_action::scope).control, PadControl::LeftTrigger);
    EXPECT_EQ(game::binding_of(pad_action::pause).control, PadControl::Start);
}

TEST(PadBindings, TheRightStickTurnsLikeADragOnceOutOfItsDeadZone) {
    GamepadState pad;
    pad.set_axis(PadAxis::RightX, 0.2f);  // inside the dead zone
    EXPECT_EQ(game::pad_look_move(pad, 1.0f / 60), glm::vec2(0.0f));
    pad.set_axis(PadAxis::RightX, 1.0f);
    const glm::vec2 full = game::pad_look_move(pad, 0.5f);
    EXPECT_FLOAT_EQ(full.x, game::pad_look_pixels_per_second * 0.5f);
    EXPECT_FLOAT_EQ(full.y, 0.0f);
    // Half way through the live travel turns a quarter as fast (fine aim near the centre).
    pad.set_axis(PadAxis::RightX, (1.0f + engine::input::kStickDeadZone) / 2);
    EXPECT_NEAR(game::pad_look_move(pad, 1.0f).x, game::pad_look_pixels_per_second * 0.25f, 1.0f);
    // Pushed up (the pad's y is down) is a drag up: the view looks up.
    pad.set_axis(PadAxis::RightX, 0.0f);
    pad.set_axis(PadAxis::RightY, -1.0f);
    EXPECT_GT(game::pad_look_move(pad, 0.1f).y, 0.0f);
    EXPECT_EQ(game::pad_look_move(pad, 0.0f), glm::vec2(0.0f));
}

TEST_F(PadControlsTest, TheButtonsReachTheirInterfaceActionsOncePerPress) {
    struct Case {
        PadControl control;
        const char* call;
    };
    const Case cases[] = {{PadControl::B, "air_strike_pressed"},
                          {PadControl::X, "medi_kit_pressed"},
                          {PadControl::Y, "switch_gun"}};
    for (const Case& c : cases) {
        pad->set_button(c.control, true);
        run(0.5f);  // held for many frames: still one press
        pad->set_button(c.control, false);
        eng.step_frame();
        EXPECT_EQ(pad_gui->count(c.call), 1) << c.call;
    }
    EXPECT_EQ(pad_gui->calls.size(), 3u);
    // A and the d-pad do nothing in a level.
    tap(PadControl::A);
    tap(PadControl::DpadUp);
    EXPECT_EQ(pad_gui->calls.size(), 3u);
}

TEST_F(PadControlsTest, StartPausesAndResumesAndTheOtherButtonsWaitWhilePaused) {
    tap(PadControl::Start);
    EXPECT_EQ(pad_gui->count("paused_btn_pressed"), 1);
    game::play_state.mode = game::mode_paused;  // as the interface answers
    tap(PadControl::B);
    tap(PadControl::X);
    tap(PadControl::Y);
    EXPECT_EQ(pad_gui->calls.size(), 1u) << "no air strike, kit or switch behind the pause panel";
    tap(PadControl::Start);
    EXPECT_EQ(pad_gui->count("resume_pressed"), 1);
}

TEST_F(PadControlsTest, TheRightTriggerFiresAndTheLeftHoldsTheScope) {
    auto* s = add_target(20);
    add_target(20, "enemy_soldier", {5, 0, 0});  // a second soldier: no golden bullet
    // Half way in is not a pull.
    pad->set_axis(PadAxis::RightTrigger, 0.4f);
    run(0.5f);
    EXPECT_EQ(s->damage.size(), 0u);
    pad->set_axis(PadAxis::RightTrigger, 0.8f);
    run(0.5f);
    EXPECT_EQ(s->damage.size(), 1u) << "one shot: the rifle cools down for 0.8 s";
    pad->set_axis(PadAxis::RightTrigger, 0.0f);

    pad->set_axis(PadAxis::LeftTrigger, 1.0f);
    eng.step_frame();
    EXPECT_TRUE(game::play_state.zooming);
    run(0.3f);
    EXPECT_TRUE(game::play_state.zooming) << "held: the scope stays up";
    pad->set_axis(PadAxis::LeftTrigger, 0.1f);
    eng.step_frame();
    EXPECT_FALSE(game::play_state.zooming);

    // Refused while the level is not being played, as every input is.
    game::play_state.mode = game::mode_paused;
    pad->set_axis(PadAxis::LeftTrigger, 1.0f);
    eng.step_frame();
    EXPECT_FALSE(game::play_state.zooming);
}

TEST_F(PadControlsTest, TheShouldersMoveTheZoomOnlyWithTheScopeUp) {
    auto* slider_obj = eng.create_object("zoom_slider");
    auto* slider = slider_obj->add_component<engine::ui::Slider>();
    gun().zoom_slider = slider_obj;
    pad->set_button(PadControl::RightShoulder, true);
    run(0.5f);
    EXPECT_FLOAT_EQ(slider->value, 0.0f) << "unscoped: the zoom stays";
    pad->set_axis(PadAxis::LeftTrigger, 1.0f);
    run(0.5f);
    EXPECT_NEAR(slider->value, 0.5f * controls->zoom_per_second, 0.03f);
    run(2.0f);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    pad->set_button(PadControl::RightShoulder, false);
    pad->set_button(PadControl::LeftShoulder, true);
    run(0.25f);
    EXPECT_NEAR(slider->value, 1.0f - 0.25f * controls->zoom_per_second, 0.03f);
}

TEST(PadBindings, GlyphsAreThoseThePadPluggedInPrints) {
    using engine::input::PadLayout;
    struct Case {
        const char* action;
        PadLayout layout;
        const char* glyph;
    };
    const Case cases[] = {
        {"fire", PadLayout::Xbox, "RT"},           {"fire", PadLayout::PlayStation, "R2"},
        {"fire", PadLayout::Nintendo, "ZR"},       {"scope", PadLayout::PlayStation, "L2"},
        {"air_strike", PadLayout::Xbox, "B"},      {"air_strike", PadLayout::PlayStation, "\u25CB"},  // circle
        {"medical_kit", PadLayout::PlayStation, "\u25A1"},  // square
        {"switch_weapon", PadLayout::PlayStation, "\u25B3"},  // triangle
        {"zoom", PadLayout::Xbox, "LB  RB"},       {"zoom", PadLayout::Nintendo, "L  R"},
        {"pause", PadLayout::Xbox, "START"},       {"start", PadLayout::PlayStation, "OPTIONS"},
        {"pause", PadLayout::Nintendo, "+"},       {"jump", PadLayout::Xbox, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(game::pad_prompt::glyph_for(c.action, c.layout), c.glyph) << c.action;
}

TEST_F(PadControlsTest, PromptsShowTheirBoundGlyphOnlyWhileThePadIsInUse) {
    auto* o = eng.create_object("pad_fire");
    auto* rect = o->add_component<engine::ui::UIRect>();
    auto* text = o->add_component<engine::ui::Text>();
    o->add_component<game::pad_prompt>()->action = "fire";
    eng.step_frame();
    EXPECT_EQ(text->text, "RT");
    EXPECT_FALSE(rect->enabled()) << "hidden until the pad is used";
    pad->set_button(PadControl::A, true);
    eng.step_frame();
    EXPECT_TRUE(rect->enabled());
    // A PlayStation pad plugged in: its own glyph.
    pad->connect("Wireless Controller", engine::input::PadLayout::PlayStation);
    eng.step_frame();
    EXPECT_EQ(text->text, "R2");
    pad->note_other_input();  // the mouse moved in
    eng.step_frame();
    EXPECT_FALSE(rect->enabled());
}

}  // namespace
