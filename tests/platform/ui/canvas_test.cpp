/*
 * Drives a Canvas through simulated frames and checks what its controls report back: clicks, hold
 * times, slider values, hover and the look a button shows. The shared fixture owns one canvas and
 * one input state, and widget callbacks write into its counters, so a test feeds input, runs a
 * frame and then reads either the counters or the widget. Each new batch of events starts with
 * in.begin_frame(), which the fixture's frame() does not call. Console-style presses and immediate
 * buttons take other routes, which are tested beside the touch route.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

using namespace engine::ui;
using engine::input::InputState;

namespace {

// A canvas at reference size with a fire button at the bottom right, a menu
// panel holding a play button, and a sensitivity slider.
struct CanvasFixture : ::testing::Test {
    // The callbacks registered in SetUp capture the fixture and write to these members. gtest
    // builds a fresh fixture for each test, so the counters start at zero.
    Canvas canvas;
    InputState in;
    int fired = 0, played = 0;
    // Slider reports in the order they arrive; its size shows how many changes were reported, not
    // just the last value.
    std::vector<float> values;
    WidgetId fire, panel, play, slider;

    // Ends with one frame, so layout has already run at 1280 by 720 when a test first asks for a
    // widget's rectangle.
    void SetUp() override {
        fire = canvas.add_button("fire", {Anchor::BottomRight, {-40, 40}, {120, 120}}, {}, [this] { ++fired; });
        panel = canvas.add_panel("menu", {Anchor::Centre, {0, 0}, {400, 300}});
        play = canvas.add_button("play", {Anchor::Centre, {0, 0}, {200, 60}}, {}, [this] { ++played; }, panel);
        slider = canvas.add_slider("sensitivity", {Anchor::Top, {0, -40}, {400, 40}}, 0.5f,
                                   [this](float v) { values.push_back(v); });
        frame();
    }
    // One frame: input first (as the window does), then layout and widget input.
    void frame(float dt = 0.1f) {
        // Layout comes before process_input so that touches are matched against this frame's
        // rectangles, including any change a test has just made.
        canvas.begin_frame();
        canvas.layout({1280, 720});
        canvas.process_input(in, dt);
    }
    // Needs a valid id, because get() returns null for an unknown one.
    glm::vec2 centre(WidgetId id) { return canvas.get(id)->screen_rect.centre(); }
    // Press and release go in as two separate frames, as a click needs a control to be held first
    // and let go later. Both points are worked out by the caller before the first of these frames
    // runs.
    void tap(glm::vec2 down, glm::vec2 up) {
        in.begin_frame();
        in.finger_down(0, down);
        frame();
        in.begin_frame();
        in.finger_up(0, up);
        frame();
    }
};

}  // namespace

TEST_F(CanvasFixture, TapOnButtonClicksOnRelease) {
    in.begin_frame();
    in.finger_down(0, centre(fire));
    frame();
    EXPECT_TRUE(canvas.get(fire)->held);
    EXPECT_EQ(fired, 0);
    in.begin_frame();
    in.finger_up(0, centre(fire));
    frame();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(canvas.get(fire)->held);
}

// The counter is read after both taps, so a click from either one would show. The last case has no
// finger_up at all: the hold must end without being taken for a release over the button.
TEST_F(CanvasFixture, TouchesThatStartOrEndElsewhereDoNotClick) {
    tap({10, 10}, centre(fire));        // began outside
    tap(centre(fire), {10, 10});        // ended outside
    EXPECT_EQ(fired, 0);
    in.begin_frame();
    in.finger_down(0, centre(fire));
    frame();
    in.begin_frame();
    in.release_all();                   // focus lost: cancelled, no click
    frame();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(canvas.get(fire)->held);
}

TEST_F(CanvasFixture, HoldCountsTimeWhileDown) {
    in.begin_frame();
    in.finger_down(2, centre(fire));
    // The frame in which the finger lands adds nothing to held_time; the five frames after it add
    // 0.1 each, which gives 0.5 rather than 0.6.
    frame(0.1f);
    for (int i = 0; i < 5; ++i) {
        in.begin_frame();
        frame(0.1f);
    }
    EXPECT_TRUE(canvas.get(fire)->held);
    EXPECT_NEAR(canvas.get(fire)->held_time, 0.5f, 1e-5f);
}

TEST_F(CanvasFixture, HiddenPanelHidesItsButtons) {
    canvas.set_active(panel, false);
    // Hiding the panel reaches its child at once, before another frame has run.
    EXPECT_FALSE(canvas.shown(play));
    tap(centre(play), centre(play));
    EXPECT_EQ(played, 0);
    // Inactive tells a button that exists but is hidden from a name that matches no button, which
    // gives NotFound.
    EXPECT_EQ(canvas.press("play"), PressResult::Inactive);
    canvas.set_active(panel, true);
    tap(centre(play), centre(play));
    EXPECT_EQ(played, 1);
}

TEST_F(CanvasFixture, ConsolePressAndHold) {
    EXPECT_EQ(canvas.press("fire"), PressResult::Clicked);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(canvas.press("nothing"), PressResult::NotFound);
    EXPECT_EQ(canvas.press("menu"), PressResult::NotFound);  // a panel is not a button

    // The hold lasts 0.25 seconds: after two frames of 0.1 there is 0.05 left, and the third frame
    // uses it up and releases the button. Clicked here means the hold was accepted, as the
    // callback does not run.
    EXPECT_EQ(canvas.hold("fire", 0.25f), PressResult::Clicked);
    EXPECT_TRUE(canvas.get(fire)->held);
    frame(0.1f);
    frame(0.1f);
    EXPECT_TRUE(canvas.get(fire)->held);
    frame(0.1f);
    EXPECT_FALSE(canvas.get(fire)->held);
    EXPECT_EQ(fired, 1);  // holding is not clicking
}

TEST_F(CanvasFixture, SliderFollowsTheFingerAndReportsChanges) {
    const Rect r = canvas.get(slider)->screen_rect;
    in.begin_frame();
    // A quarter of the way along the slider, so the touch itself sets 0.25 without any drag.
    in.finger_down(0, {r.min.x + r.size().x * 0.25f, r.centre().y});
    frame();
    in.begin_frame();
    in.finger_move(0, {r.max.x + 100, r.centre().y});  // past the end: clamped
    frame();
    in.begin_frame();
    in.finger_up(0, {r.max.x + 100, r.centre().y});
    frame();
    // Two reports, one for the touch and one for the drag. The release at the same place changes
    // nothing and adds none, and neither did the starting value of 0.5.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    canvas.set_value(slider, 1.0f);  // unchanged: no event
    // Clamped to 0, which differs from the current 1, so this one is reported.
    canvas.set_value(slider, -3.0f);
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(CanvasFixture, TopmostWidgetTakesTheTouch) {
    // Same rectangle as the fire button but added later, which puts it on top.
    const WidgetId over = canvas.add_button("over_fire", {Anchor::BottomRight, {-40, 40}, {120, 120}}, {}, [] {});
    tap(centre(fire), centre(fire));
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(canvas.get(over)->clicks, 1);
}

TEST_F(CanvasFixture, HitTestsAndControlsUnderAPoint) {
    // Added after the last frame and tested with no layout call in between, so a new widget has to
    // be ready for hit tests straight away.
    const WidgetId crosshair = canvas.add_screen_rect("aim_area", {Anchor::Left, {0, 0}, {300, 300}});
    EXPECT_TRUE(canvas.hit_test(crosshair, {100, 360}));
    EXPECT_FALSE(canvas.hit_test(crosshair, {400, 360}));
    EXPECT_TRUE(canvas.over_control(centre(fire)));
    EXPECT_FALSE(canvas.over_control({100, 360}));  // a screen rect is not a control
    // over_control reads this flag directly; no frame is needed for the change to count.
    canvas.get(fire)->interactable = false;
    EXPECT_FALSE(canvas.over_control(centre(fire)));
}

TEST_F(CanvasFixture, ImmediateButtonsByTouchAndByConsole) {
    const RectSpec spec{Anchor::Left, {20, 0}, {160, 50}};
    // The button is declared after the frame's input has been processed, and its return value is
    // the click. It must be declared again in each frame, since no callback is kept for it.
    auto run_frame = [&](bool* clicked) {
        frame();
        *clicked = canvas.immediate_button("Buy rockets", spec);
    };
    bool clicked = false;
    run_frame(&clicked);
    const glm::vec2 c = canvas.immediates().at(0).screen_rect.centre();
    EXPECT_FALSE(clicked);

    in.begin_frame();
    in.finger_down(0, c);
    run_frame(&clicked);
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(canvas.immediates().at(0).held);
    in.begin_frame();
    in.finger_up(0, c);
    run_frame(&clicked);
    EXPECT_TRUE(clicked);

    in.begin_frame();
    // The name is known from the previous frame's declaration. The click cannot be delivered here,
    // so it waits for the next immediate_button call with that caption.
    EXPECT_EQ(canvas.press("Buy rockets"), PressResult::Queued);
    run_frame(&clicked);
    EXPECT_TRUE(clicked);
    run_frame(&clicked);
    EXPECT_FALSE(clicked);  // one press, one click
    EXPECT_EQ(canvas.press("Buy tanks"), PressResult::NotFound);
}

TEST_F(CanvasFixture, TextFillAndColourSetters) {
    const WidgetId label = canvas.add_label("kills", {Anchor::Top, {0, 0}, {100, 30}}, "0");
    const WidgetId bar = canvas.add_image("health", {Anchor::TopLeft, {0, 0}, {100, 30}},
                                          ImageStyle({}, glm::vec4(1), FillMethod::Horizontal, 1.0f));
    canvas.set_text(label, "7");
    // Clamped to 1, the full bar.
    canvas.set_fill(bar, 1.7f);
    canvas.set_colour(label, {1, 0, 0, 1});
    EXPECT_EQ(canvas.get(label)->text, "7");
    EXPECT_FLOAT_EQ(canvas.get(bar)->image.fill_amount, 1.0f);
    EXPECT_EQ(canvas.get(label)->text_style.colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(canvas.find("kills"), label);
    EXPECT_FALSE(canvas.find("deaths"));
    EXPECT_EQ(canvas.get(WidgetId{999}), nullptr);
}

// How a button looks follows the pointer: a resting mouse over it lights it, a
// finger down on it presses it, and only the topmost control under the pointer
// lights up. A lifted finger hovers nothing.
TEST_F(CanvasFixture, ButtonLooksFollowThePointerAndTouches) {
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Normal);
    in.begin_frame();
    in.mouse_move(centre(fire));
    frame();
    EXPECT_TRUE(canvas.get(fire)->hovered);
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Hover);
    EXPECT_FALSE(canvas.get(play)->hovered);

    in.begin_frame();
    // Finger 0 shares its position with the mouse pointer, so lifting it leaves the button
    // hovered. Finger 3 further down does not, and leaves the button Normal.
    in.finger_down(0, centre(fire));
    frame();
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Pressed);
    in.begin_frame();
    frame();  // the touch held on: still pressed
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Pressed);
    in.begin_frame();
    in.finger_up(0, centre(fire));
    frame();
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Hover);  // the mouse is still on it

    in.begin_frame();
    // Without this the pointer would stay where it was last seen and keep the button lit.
    in.pointer_left();
    frame();
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Normal);

    // A real finger: pressed while down, nothing once lifted.
    in.begin_frame();
    in.finger_down(3, centre(play));
    frame();
    EXPECT_EQ(look_of(*canvas.get(play)), ButtonLook::Pressed);
    in.begin_frame();
    in.finger_up(3, centre(play));
    frame();
    EXPECT_EQ(look_of(*canvas.get(play)), ButtonLook::Normal);
    EXPECT_EQ(played, 1);

    // Hidden or not interactable: never lit.
    in.begin_frame();
    in.mouse_move(centre(play));
    frame();
    EXPECT_TRUE(canvas.get(play)->hovered);
    canvas.set_active(panel, false);
    // The pointer has not moved; hover is worked out afresh from the new visibility.
    frame();
    EXPECT_FALSE(canvas.get(play)->hovered);
    canvas.get(fire)->interactable = false;
    in.mouse_move(centre(fire));
    frame();
    EXPECT_FALSE(canvas.get(fire)->hovered);
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Disabled);
}

// A drag of the view that passes over a button neither lights nor presses it.
TEST_F(CanvasFixture, AMouseDragPassingOverAButtonLeavesItAlone) {
    in.begin_frame();
    in.finger_down(0, {20, 20});
    frame();
    in.begin_frame();
    // The press began on empty space, so the button is not held, and hover is held back while
    // finger 0 is down.
    in.finger_move(0, centre(fire));
    frame();
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Normal);
    in.begin_frame();
    in.finger_up(0, centre(fire));
    frame();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(look_of(*canvas.get(fire)), ButtonLook::Hover);  // now the mouse rests on it
}

TEST_F(CanvasFixture, OnlyTheTopmostControlUnderThePointerLightsUp) {
    // A later child of the same panel with the same centre; at 100 by 40 it covers the middle of
    // the 200 by 60 play button.
    const WidgetId over = canvas.add_button("over", {Anchor::Centre, {0, 0}, {100, 40}}, {}, [] {}, panel);
    in.mouse_move(centre(play));
    frame();
    EXPECT_TRUE(canvas.get(over)->hovered);
    EXPECT_FALSE(canvas.get(play)->hovered);
    // Immediate buttons light up too.
    canvas.begin_frame();
    // No process_input follows, so hovered has to be set during this call from the pointer
    // position the canvas already has.
    canvas.immediate_button("menu", {Anchor::Centre, {0, 0}, {60, 30}});
    ASSERT_EQ(canvas.immediates().size(), 1u);
    EXPECT_TRUE(canvas.immediates()[0].hovered);
}
