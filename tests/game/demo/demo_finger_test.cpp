// The demo player's finger: touches down, slides, re-grips at the edge, lifts at rest.
#include <gtest/gtest.h>

#include <cmath>

#include "game/demo/demo_finger.h"
#include "game/demo/demo_module.h"
#include "platform/core/engine.h"
#include "platform/input/input_state.h"

namespace {

/// Starts the input's frames before the finger plays into it, as the program does.
struct FrameStarter : engine::System {
    explicit FrameStarter(engine::input::InputState& s) : state(s) {}
    void begin_frame() override { state.begin_frame(); }
    engine::input::InputState& state;
};

// Steps a bare engine with only the input and the finger, so each step_frame() shows one stage of
// the gesture. Tests queue a drag, a wheel step or a lift, step a frame, and then read what
// arrived in the input state.
class DemoFingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be added before install_demo, so that the input opens its frame before the finger
        // writes into it.
        eng.add_system(std::make_unique<FrameStarter>(input));
        finger = &game::install_demo(eng, input);
    }
    // Searches by finger id and returns null when that finger has no touch this frame. Tests call
    // it again after each step instead of keeping the pointer.
    const engine::input::Touch* touch() const {
        for (int i = 0; i < input.touch_count(); ++i)
            if (input.touch(i).finger_id == game::demo_finger::kFinger) return &input.touch(i);
        return nullptr;
    }
    engine::Engine eng;
    engine::input::InputState input;
    game::demo_finger* finger = nullptr;
};

TEST_F(DemoFingerTest, TouchesDownThenSlidesByTheDrag) {
    // The first frame only puts the finger down at the centre; the drag is spent on the second,
    // giving 640 + 30 = 670 and 360 - 10 = 350.
    finger->drag({30.0f, -10.0f});
    eng.step_frame();
    ASSERT_NE(touch(), nullptr);
    EXPECT_EQ(touch()->phase, engine::input::TouchPhase::Began);
    EXPECT_EQ(touch()->position, glm::vec2(640.0f, 360.0f));
    eng.step_frame();
    ASSERT_NE(touch(), nullptr);
    EXPECT_EQ(touch()->phase, engine::input::TouchPhase::Moved);
    EXPECT_EQ(touch()->delta, glm::vec2(30.0f, -10.0f));
    EXPECT_EQ(touch()->position, glm::vec2(670.0f, 350.0f));
}

TEST_F(DemoFingerTest, InstallingTwiceKeepsOneFinger) {
    EXPECT_EQ(&game::install_demo(eng, input), finger);
}

TEST_F(DemoFingerTest, LiftsNearTheEdgeAndGripsAgainAtTheCentre) {
    finger->drag({1.0f, 0.0f});
    eng.step_frame();
    eng.step_frame();
    // 640 + 1 + 600 passes the right margin: the finger lifts and the move waits.
    finger->drag({600.0f, 0.0f});
    // Re-gripping takes three frames: Ended, Began at the centre, then Moved with the waiting
    // drag.
    eng.step_frame();
    ASSERT_NE(touch(), nullptr);
    EXPECT_EQ(touch()->phase, engine::input::TouchPhase::Ended);
    eng.step_frame();
    ASSERT_NE(touch(), nullptr);
    EXPECT_EQ(touch()->phase, engine::input::TouchPhase::Began);
    EXPECT_EQ(touch()->position, glm::vec2(640.0f, 360.0f));
    eng.step_frame();
    EXPECT_EQ(touch()->phase, engine::input::TouchPhase::Moved);
    // The whole drag is kept. From the centre it ends at 1240, which is within the margin, while
    // 1241 was not.
    EXPECT_FLOAT_EQ(touch()->delta.x, 600.0f);
}

// A turn asked for while the finger cannot slide (the view locked, a long
// re-grip) must not pile up into a slide no screen can hold: the finger keeps
// sliding by what fits and never gets stuck lifting and gripping.
TEST_F(DemoFingerTest, AnOversizedDragStillSlides) {
    finger->drag({1.0f, 0.0f});
    eng.step_frame();
    eng.step_frame();
    finger->drag({-5000.0f, 8000.0f});
    int moved = 0;
    for (int i = 0; i < 6; ++i) {
        eng.step_frame();
        if (touch() && touch()->phase == engine::input::TouchPhase::Moved) {
            ++moved;
            EXPECT_LE(std::abs(touch()->delta.x), 600.0f);
            EXPECT_LE(std::abs(touch()->delta.y), 320.0f);
        }
        finger->drag({-50.0f, 50.0f});
    }
    EXPECT_GE(moved, 2);
}

TEST_F(DemoFingerTest, LiftsAfterRestingAndOnRequest) {
    finger->drag({5.0f, 5.0f});
    eng.step_frame();
    eng.step_frame();
    // The two steps above cover touching down and sliding. The finger must then stay down before
    // each of the kRestFrames idle frames and be up after the last one.
    for (int i = 0; i < game::demo_finger::kRestFrames; ++i) {
        ASSERT_TRUE(finger->finger_down()) << i;
        eng.step_frame();
    }
    EXPECT_FALSE(finger->finger_down());

    finger->drag({5.0f, 5.0f});
    eng.step_frame();
    ASSERT_TRUE(finger->finger_down());
    // lift() takes effect on the next step. One step later the input no longer lists the touch at
    // all.
    finger->lift();
    eng.step_frame();
    EXPECT_FALSE(finger->finger_down());
    eng.step_frame();
    EXPECT_EQ(touch(), nullptr);
}

TEST_F(DemoFingerTest, WheelStepsReachTheInputForOneFrame) {
    finger->wheel(1.0f);
    // Steps queued before a frame add up, 1 + 1 = 2, and are gone in the following frame.
    finger->wheel(1.0f);
    eng.step_frame();
    EXPECT_FLOAT_EQ(input.wheel_delta(), 2.0f);
    eng.step_frame();
    EXPECT_FLOAT_EQ(input.wheel_delta(), 0.0f);
}

}  // namespace
