// The pad's focus over a canvas: which controls it may rest on, where each
// direction takes it, and what A, B, the stick and a hidden focus do.
#include "platform/ui/focus_navigator.h"

#include <gtest/gtest.h>

using namespace engine::ui;
using engine::input::GamepadState;
using engine::input::PadAxis;
using engine::input::PadControl;

namespace {

// A menu laid out as the game's are (y runs up): a wide PLAY, a row of three
// under it, BACK in the bottom left corner and OFFERS alone at the top left.
struct Menu : ::testing::Test {
    Canvas canvas;
    FocusNavigator nav;
    GamepadState pad;
    std::map<std::string, int> clicks;
    WidgetId play, settings, languages, shop, back, offers;

    WidgetId button(const std::string& name, RectSpec rect, WidgetId parent = {}) {
        return canvas.add_button(name, rect, {}, [this, name] { ++clicks[name]; }, parent);
    }
    void SetUp() override {
        play = button("/menu/play", {Anchor::Centre, {0, 40}, {380, 96}});
        settings = button("/menu/settings", {Anchor::Centre, {-250, -70}, {230, 68}});
        languages = button("/menu/languages", {Anchor::Centre, {0, -70}, {230, 68}});
        shop = button("/menu/shop", {Anchor::Centre, {250, -70}, {230, 68}});
        back = button("/menu/back", {Anchor::BottomLeft, {90, 50}, {140, 56}}, {});
        offers = button("/menu/offers", {Anchor::TopLeft, {110, -50}, {180, 56}});
        pad.connect("test pad");
        frame();
    }
    // One frame: the pad's input of this frame, then the canvas and the focus.
    void frame(float dt = 1.0f / 60.0f, bool enabled = true) {
        canvas.begin_frame();
        canvas.layout({1280, 720});
        nav.update(canvas, pad, dt, enabled);
        pad.begin_frame();
    }
    void tap(PadControl c) {
        pad.set_button(c, true);
        frame();
        pad.set_button(c, false);
        frame();
    }
    std::string focus() { return nav.focus_name(); }
};

TEST_F(Menu, TheFocusShowsOnlyOnceThePadIsUsedAndItsFirstInputOnlyShowsIt) {
    EXPECT_EQ(focus(), "") << "a pad plugged in but not used yet";
    tap(PadControl::DpadDown);
    EXPECT_EQ(focus(), "/menu/play") << "the screen's first control, where it was put";
    EXPECT_TRUE(canvas.get(play)->focused);
    tap(PadControl::A);
    EXPECT_EQ(clicks["/menu/play"], 1);
    canvas.get(shop)->hovered = true;  // the mouse rests on SHOP (the canvas sets this each frame)
    frame();
    EXPECT_FALSE(canvas.get(shop)->hovered) << "one lit button: the focus's";
    pad.note_other_input();  // the mouse moves: the focus hides and takes no input
    frame();
    EXPECT_EQ(focus(), "");
    EXPECT_FALSE(canvas.get(play)->focused);
    tap(PadControl::A);
    EXPECT_EQ(clicks["/menu/play"], 1) << "the first press after hiding only shows where the focus is";
    EXPECT_EQ(focus(), "/menu/play");
}

TEST_F(Menu, EachDirectionGoesToTheNearestControlThatWay) {
    tap(PadControl::DpadDown);  // shows the focus on PLAY
    struct Step {
        PadControl press;
        std::string to;
    };
    const Step steps[] = {
        {PadControl::DpadDown, "/menu/languages"},  // lined up under PLAY
        {PadControl::DpadRight, "/menu/shop"},
        {PadControl::DpadRight, "/menu/shop"},      // nothing further: it stays
        {PadControl::DpadUp, "/menu/play"},
        {PadControl::DpadUp, "/menu/offers"},       // off to the side, but the only one up there
        {PadControl::DpadDown, "/menu/settings"},   // the column under OFFERS wins over the nearer PLAY
        {PadControl::DpadDown, "/menu/back"},
        {PadControl::DpadUp, "/menu/offers"},
        {PadControl::DpadUp, "/menu/offers"},
    };
    for (const Step& s : steps) {
        tap(s.press);
        EXPECT_EQ(focus(), s.to) << "after " << engine::input::control_name(s.press);
    }
}

TEST_F(Menu, TheLeftStickMovesTheFocusAndRepeatsWhileHeld) {
    tap(PadControl::A);  // shows it
    pad.set_axis(PadAxis::LeftY, 0.9f);  // down
    frame();
    EXPECT_EQ(focus(), "/menu/languages");
    for (int i = 0; i < 20; ++i) frame();  // a third of a second: not yet repeating
    EXPECT_EQ(focus(), "/menu/languages");
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(focus(), "/menu/back") << "held past the repeat delay it moves on";
    pad.set_axis(PadAxis::LeftY, 0.1f);  // inside the dead zone
    frame();
    pad.set_axis(PadAxis::LeftX, 0.3f);  // a nudge short of a push
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(focus(), "/menu/back");
}

TEST_F(Menu, BPressesTheVisibleWayBackAndNothingWithoutOne) {
    tap(PadControl::B);
    EXPECT_EQ(clicks["/menu/back"], 1) << "even before the focus shows: the way back is in sight";
    canvas.get(back)->active = false;
    tap(PadControl::B);
    EXPECT_EQ(clicks["/menu/back"], 1);
    EXPECT_EQ(clicks.size(), 1u) << "nothing else pressed";
}

TEST_F(Menu, WhileThePadPlaysTheGameTheFocusIsHiddenAndIdle) {
    tap(PadControl::A);
    ASSERT_EQ(focus(), "/menu/play");
    for (bool down : {true, false}) {
        pad.set_button(PadControl::A, down);
        frame(1.0f / 60.0f, false);
    }
    EXPECT_EQ(focus(), "");
    EXPECT_EQ(clicks["/menu/play"], 0);
    frame();
    EXPECT_EQ(focus(), "/menu/play") << "kept, and back when the interface has the pad again";
}

TEST_F(Menu, TheFocusRestsOnlyOnControlsThePlayerCanSeeAndUse) {
    // A dialog: a dimmed backdrop that closes it when clicked, its card (which
    // swallows clicks) and the card's two buttons, drawn over the menu.
    const WidgetId dialog = button("/menu/dialog", {Anchor::Stretch, {0, 0}, {0, 0}});
    canvas.get(dialog)->image.colour = glm::vec4(0.0f, 0.0f, 0.0f, 0.78f);
    const WidgetId card = button("/menu/dialog/card", {Anchor::Centre, {0, 0}, {520, 280}});
    const WidgetId yes = button("/menu/dialog/card/yes", {Anchor::Centre, {-120, -60}, {180, 60}});
    const WidgetId no = button("/menu/dialog/card/back", {Anchor::Centre, {120, -60}, {180, 60}});
    frame();
    auto names = [&] {
        std::vector<std::string> out;
        for (WidgetId id : focusable_controls(canvas)) out.push_back(canvas.get(id)->name);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"/menu/dialog/card/yes", "/menu/dialog/card/back"}))
        << "the menu lies under the backdrop; the backdrop and the card frame other controls";
    (void)card;
    (void)no;

    canvas.get(dialog)->active = false;
    canvas.get(card)->active = false;
    canvas.get(yes)->active = false;
    canvas.get(no)->active = false;
    canvas.get(settings)->interactable = false;
    canvas.get(offers)->rect.position = {-400, -50};  // moved off the window
    canvas.layout({1280, 720});
    EXPECT_EQ(names(), (std::vector<std::string>{"/menu/play", "/menu/languages", "/menu/shop", "/menu/back"}));
}

TEST_F(Menu, AFocusedControlThatGoesLeavesTheFocusOnTheFirstUntilItComesBack) {
    tap(PadControl::A);
    tap(PadControl::DpadDown);
    ASSERT_EQ(focus(), "/menu/languages");
    canvas.get(languages)->active = false;  // another screen, or a notice over it
    frame();
    EXPECT_EQ(focus(), "/menu/play");
    canvas.get(languages)->active = true;
    frame();
    EXPECT_EQ(focus(), "/menu/languages") << "back where the player left it";
    canvas.get(languages)->active = false;
    frame();
    tap(PadControl::DpadUp);  // a move from the stand-in chooses anew
    ASSERT_EQ(focus(), "/menu/offers");
    canvas.get(languages)->active = true;
    frame();
    EXPECT_EQ(focus(), "/menu/offers");
}

TEST_F(Menu, LeftAndRightMoveAFocusedSliderUpAndDownMoveOn) {
    std::vector<float> values;
    canvas.add_slider("/menu/volume", {Anchor::Centre, {0, -180}, {400, 40}}, 0.5f,
                      [&](float v) { values.push_back(v); });
    tap(PadControl::A);
    tap(PadControl::DpadDown);
    tap(PadControl::DpadDown);
    ASSERT_EQ(focus(), "/menu/volume");
    tap(PadControl::DpadRight);
    tap(PadControl::DpadRight);
    tap(PadControl::DpadLeft);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values.back(), 0.6f, 1e-5f);
    EXPECT_EQ(focus(), "/menu/volume");
    tap(PadControl::DpadUp);
    EXPECT_EQ(focus(), "/menu/languages");
}

}  // namespace
