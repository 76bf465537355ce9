/*
 * Feeds an InputState by hand and checks what it reports for touches, keys, the wheel, scripted
 * drags and a hovering mouse. The usual order is begin_frame, then the events, then the reads, so
 * a phase, delta or press is judged in the frame that produced it. Deltas and the wheel fall back
 * to zero at the next begin_frame, while held keys and fingers still down carry over. Each test
 * builds its own InputState, so no input leaks from one to the next.
 */
#include "platform/input/input_state.h"

#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <functional>

using engine::input::InputState;
using engine::input::TouchPhase;

TEST(InputState, TouchGoesThroughEachPhaseOnce) {
    InputState in;
    in.begin_frame();
    in.finger_down(0, {100, 200});
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);

    in.begin_frame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    in.finger_move(0, {110, 190});
    in.finger_move(0, {115, 185});
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    // Moves within a frame add up: 10 then 5 in x and -10 then -5 in y give (15, -15), measured
    // from where the frame began rather than from the last event.
    EXPECT_EQ(in.touch(0).delta, glm::vec2(15, -15));
    EXPECT_EQ(in.touch(0).position, glm::vec2(115, 185));

    in.begin_frame();
    EXPECT_EQ(in.touch(0).delta, glm::vec2(0, 0));
    in.finger_up(0, {115, 185});
    // An ended touch stays readable for the rest of its frame and goes at the next begin_frame, so
    // a reader that polls once a frame still sees the end.
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);

    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputState, MoveInTheFrameOfBeganKeepsBegan) {
    InputState in;
    in.begin_frame();
    in.finger_down(3, {0, 0});
    in.finger_move(3, {5, 0});
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).delta, glm::vec2(5, 0));
}

TEST(InputState, SeveralFingersAndUnknownMovesIgnored) {
    InputState in;
    in.begin_frame();
    in.finger_down(1, {1, 1});
    in.finger_down(2, {2, 2});
    in.finger_move(9, {50, 50});
    ASSERT_EQ(in.touch_count(), 2);
    // The argument is a place in the list, not a finger id: place 1 holds finger 2, the second to
    // go down.
    EXPECT_EQ(in.touch(1).finger_id, 2);
    in.finger_down(1, {4, 1});  // repeated down is a move, not a third finger
    EXPECT_EQ(in.touch_count(), 2);
}

TEST(InputState, OutOfRangeTouchIsEndedAndLogged) {
    engine::log::set_stderr_enabled(false);
    engine::log::Capture cap;
    InputState in;
    in.begin_frame();
    const auto& t = in.touch(4);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    // A second bad index is expected to add no further matching error, so the count below stays at
    // 1.
    in.touch(-1);
    EXPECT_EQ(cap.count(engine::log::Level::Error, "out of range"), 1);
}

TEST(InputState, KeysHeldAndPressedThisFrame) {
    InputState in;
    in.begin_frame();
    in.set_key("space", true);
    EXPECT_TRUE(in.key_held("space"));
    EXPECT_TRUE(in.key_pressed("space"));
    in.begin_frame();
    in.set_key("space", true);  // key repeat does not press again
    EXPECT_TRUE(in.key_held("space"));
    EXPECT_FALSE(in.key_pressed("space"));
    in.set_key("space", false);
    EXPECT_FALSE(in.key_held("space"));
    EXPECT_FALSE(in.key_held("escape"));
}

TEST(InputState, WheelResetsEachFrame) {
    InputState in;
    in.begin_frame();
    in.add_wheel(1);
    in.add_wheel(2);
    EXPECT_FLOAT_EQ(in.wheel_delta(), 3);
    in.begin_frame();
    EXPECT_FLOAT_EQ(in.wheel_delta(), 0);
}

TEST(InputState, ScriptedDragBeginsMovesAndEndsAtScreenCentre) {
    InputState in;
    in.set_screen_size({800, 600});
    // Each queued drag plays over three frames: down at the screen centre, one move by the whole
    // offset, then up. On an 800 by 600 screen (30, -10) goes from (400, 300) to (430, 290). The
    // second drag starts from the centre again, in the frame right after the first one ends.
    in.inject_drag(30, -10);
    in.inject_drag(5, 5);
    EXPECT_TRUE(in.drag_pending());

    struct Step { TouchPhase phase; glm::vec2 pos; glm::vec2 delta; };
    const Step steps[] = {
        {TouchPhase::Began, {400, 300}, {0, 0}},
        {TouchPhase::Moved, {430, 290}, {30, -10}},
        {TouchPhase::Ended, {430, 290}, {0, 0}},
        {TouchPhase::Began, {400, 300}, {0, 0}},
        {TouchPhase::Moved, {405, 305}, {5, 5}},
        {TouchPhase::Ended, {405, 305}, {0, 0}},
    };
    for (const Step& s : steps) {
        in.begin_frame();
        ASSERT_EQ(in.touch_count(), 1);
        EXPECT_EQ(in.touch(0).finger_id, engine::input::kScriptedFinger);
        EXPECT_EQ(in.touch(0).phase, s.phase);
        EXPECT_EQ(in.touch(0).position, s.pos);
        EXPECT_EQ(in.touch(0).delta, s.delta);
    }
    EXPECT_FALSE(in.drag_pending());
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputState, ReleaseAllCancelsTouchesAndKeys) {
    InputState in;
    in.begin_frame();
    in.finger_down(0, {1, 1});
    in.set_key("a", true);
    in.release_all();
    // A cancelled touch is told apart from an ended one, and likewise lasts until the next
    // begin_frame.
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(in.key_held("a"));
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
}

// Hovering belongs to a real mouse resting with no button down: a touch ends it
// until the mouse moves again, a scripted drag leaves it as it was.
TEST(InputState, OnlyAMouseRestingWithNoButtonDownHovers) {
    using engine::input::kMouseFinger;
    using engine::input::kScriptedFinger;
    InputState in;
    EXPECT_FALSE(in.hovering());  // nothing seen yet
    struct Step {
        const char* what;
        std::function<void()> act;
        bool hovering;
    };
    // The steps share one state and run in order, so each result rests on those before it. The
    // scripted drag, for instance, leaves hovering true only because the mouse was already resting
    // with its button up.
    const Step steps[] = {
        {"the mouse moves in", [&] { in.mouse_move({40, 50}); }, true},
        {"its button goes down", [&] { in.finger_down(kMouseFinger, {40, 50}); }, false},
        {"it drags", [&] { in.finger_move(kMouseFinger, {300, 50}); }, false},
        {"its button comes up", [&] { in.finger_up(kMouseFinger, {300, 50}); }, true},
        {"a scripted drag runs", [&] { in.finger_down(kScriptedFinger, {640, 360}); }, true},
        {"the scripted drag ends", [&] { in.finger_up(kScriptedFinger, {700, 360}); }, true},
        {"a finger touches the screen", [&] { in.finger_down(2, {500, 500}); }, false},
        {"the finger lifts", [&] { in.finger_up(2, {500, 500}); }, false},
        {"the mouse moves again", [&] { in.mouse_move({60, 70}); }, true},
        {"the mouse leaves the window", [&] { in.pointer_left(); }, false},
    };
    for (const Step& s : steps) {
        in.begin_frame();
        s.act();
        EXPECT_EQ(in.hovering(), s.hovering) << s.what;
    }
    // The mouse's place is its own: the touches and scripted drags did not move it.
    EXPECT_EQ(in.mouse(), glm::vec2(60, 70));
    in.mouse_move({1, 2});
    in.finger_down(kScriptedFinger, {640, 360});
    EXPECT_EQ(in.mouse(), glm::vec2(1, 2));
}
