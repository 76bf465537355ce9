// The pad state: stick dead zones, trigger thresholds, per-frame edges,
// hot-plugging and the console's scripted input.
#include "platform/core/engine.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_module.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::input;

TEST(Gamepad, SticksReadCentredInsideTheDeadZoneAndRiseToOneBeyondIt) {
    struct Case {
        glm::vec2 raw;
        glm::vec2 want;
    };
    const float dz = kStickDeadZone;
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{0.2f, 0.0f}, {0.0f, 0.0f}},                  // a worn stick at rest
        {{0.16f, 0.16f}, {0.0f, 0.0f}},                // inside on the diagonal too (radial)
        {{dz, 0.0f}, {0.0f, 0.0f}},                    // the edge itself is still centred
        {{(1.0f + dz) / 2, 0.0f}, {0.5f, 0.0f}},       // half way through the live travel
        {{0.0f, -1.0f}, {0.0f, -1.0f}},                // full travel is 1
        {{1.0f, 1.0f}, {std::sqrt(0.5f), std::sqrt(0.5f)}},  // a square gate's corner: length 1, same direction
        {{NAN, 0.5f}, {0.0f, 0.0f}},                   // garbage reads as centred
    };
    for (const Case& c : cases) {
        const glm::vec2 got = apply_dead_zone(c.raw);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.raw.x << "," << c.raw.y;
    }
    GamepadState pad;
    pad.set_axis(PadAxis::RightX, 0.1f);
    EXPECT_EQ(pad.stick(PadStick::Right), glm::vec2(0.0f));
    EXPECT_FALSE(pad.in_use()) << "a stick resting off centre is not the player";
    pad.set_axis(PadAxis::RightX, 2.0f);  // out of range: clamped
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::RightX), 1.0f);
    EXPECT_FLOAT_EQ(pad.stick(PadStick::Right).x, 1.0f);
    EXPECT_EQ(pad.stick(PadStick::Left), glm::vec2(0.0f));
    EXPECT_TRUE(pad.in_use());
}

TEST(Gamepad, TriggersPressPastOneThresholdAndReleaseBelowAnother) {
    GamepadState pad;
    struct Step {
        float value;
        bool held, pressed, released;
    };
    // Each step is a frame: press at kTriggerPress, stay held down to kTriggerRelease.
    const Step steps[] = {
        {0.49f, false, false, false},
        {kTriggerPress, true, true, false},
        {0.4f, true, false, false},   // between the thresholds: still held, no chatter
        {0.31f, true, false, false},
        {0.29f, false, false, true},
        {0.45f, false, false, false},  // between them again from below: still released
        {1.0f, true, true, false},
        {-1.0f, false, false, true},   // a trigger never reads below 0
    };
    for (const Step& s : steps) {
        pad.begin_frame();
        pad.set_axis(PadAxis::RightTrigger, s.value);
        EXPECT_EQ(pad.held(PadControl::RightTrigger), s.held) << s.value;
        EXPECT_EQ(pad.pressed(PadControl::RightTrigger), s.pressed) << s.value;
        EXPECT_EQ(pad.released(PadControl::RightTrigger), s.released) << s.value;
        EXPECT_FALSE(pad.held(PadControl::LeftTrigger));
    }
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::RightTrigger), 0.0f);
}

TEST(Gamepad, EdgesLastOneFrameAndATapInsideAFrameIsStillSeen) {
    GamepadState pad;
    pad.begin_frame();
    pad.set_button(PadControl::B, true);
    EXPECT_TRUE(pad.held(PadControl::B));
    EXPECT_TRUE(pad.pressed(PadControl::B));
    pad.set_button(PadControl::B, true);  // a repeat is not a second press
    pad.begin_frame();
    EXPECT_TRUE(pad.held(PadControl::B));
    EXPECT_FALSE(pad.pressed(PadControl::B));
    pad.set_button(PadControl::B, false);
    EXPECT_TRUE(pad.released(PadControl::B));
    pad.begin_frame();
    EXPECT_FALSE(pad.released(PadControl::B));
    // Down and up between two frames: the press is still there to be read.
    pad.set_button(PadControl::Start, true);
    pad.set_button(PadControl::Start, false);
    EXPECT_TRUE(pad.pressed(PadControl::Start));
    EXPECT_FALSE(pad.held(PadControl::Start));
}

TEST(Gamepad, UnpluggingReleasesEverythingAndOtherInputHidesThePrompts) {
    GamepadState pad;
    EXPECT_FALSE(pad.connected());
    pad.connect("Test Pad");
    EXPECT_TRUE(pad.connected());
    EXPECT_EQ(pad.name(), "Test Pad");
    EXPECT_FALSE(pad.in_use()) << "plugging in is not using it";
    pad.begin_frame();
    pad.set_button(PadControl::Y, true);
    pad.set_axis(PadAxis::LeftTrigger, 1.0f);
    pad.set_axis(PadAxis::RightY, -0.9f);
    EXPECT_TRUE(pad.in_use());
    pad.note_other_input();
    EXPECT_FALSE(pad.in_use());
    pad.set_axis(PadAxis::RightY, -1.0f);
    EXPECT_TRUE(pad.in_use()) << "the stick moved again";
    pad.begin_frame();
    pad.disconnect();
    EXPECT_FALSE(pad.connected());
    EXPECT_FALSE(pad.in_use());
    EXPECT_FALSE(pad.held(PadControl::Y));
    EXPECT_FALSE(pad.held(PadControl::LeftTrigger));
    EXPECT_TRUE(pad.released(PadControl::Y)) << "a held action sees its control let go";
    EXPECT_EQ(pad.stick(PadStick::Right), glm::vec2(0.0f));
}

TEST(Gamepad, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < static_cast<int>(PadControl::Count); ++i) {
        const auto c = static_cast<PadControl>(i);
        EXPECT_EQ(control_from_name(control_name(c)), c);
    }
    for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i) {
        const auto a = static_cast<PadAxis>(i);
        EXPECT_EQ(axis_from_name(axis_name(a)), a);
    }
    EXPECT_FALSE(control_from_name("A"));
    EXPECT_FALSE(control_from_name(""));
    EXPECT_FALSE(axis_from_name("rightz"));
}

TEST(Gamepad, ScriptedInputPlaysOutFrameByFrameThroughTheInputSystem) {
    engine::Engine eng;
    auto& sys = install_input(eng);
    GamepadState& pad = sys.pad();
    // A tap: down on one frame, up on the next; an axis set stays set.
    pad.queue_button(PadControl::A, true, 0);
    pad.queue_button(PadControl::A, false, 1);
    pad.queue_axis(PadAxis::RightX, 0.5f, 0);
    EXPECT_FALSE(pad.held(PadControl::A)) << "nothing before the frame begins";
    eng.step_frame();  // the system moves the state on at the end of the frame
    EXPECT_TRUE(pad.pressed(PadControl::A));
    EXPECT_GT(pad.stick(PadStick::Right).x, 0.0f);
    eng.step_frame();
    EXPECT_TRUE(pad.released(PadControl::A));
    EXPECT_FALSE(pad.script_pending());
    eng.step_frame();
    EXPECT_FALSE(pad.released(PadControl::A));
    EXPECT_FLOAT_EQ(pad.axis(PadAxis::RightX), 0.5f);
}
