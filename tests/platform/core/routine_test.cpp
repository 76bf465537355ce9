/*
 * Checks coroutines that belong to a component and wait for game time, real time, the next frame,
 * a predicate or a background operation. Starting one runs it up to its first wait, and the engine
 * resumes it while stepping frames. The routines append a word after each wait, so the list of
 * steps shows how far they got. They end early when stopped by handle, or when their object is
 * switched off or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "support/probe.h"

using engine::Engine;
using engine::Routine;

namespace {

// The routines are member coroutines and use the component after each wait, so none may be resumed
// once the component is gone.
struct Walker : engine::Component {
    std::vector<std::string> steps;
    bool flag = false;
    Routine game_wait() {
        steps.push_back("begin");
        co_await engine::wait_seconds(1.0f);
        steps.push_back("after 1s");
        co_await engine::next_frame();
        steps.push_back("next frame");
    }
    Routine real_wait() {
        co_await engine::wait_real_seconds(0.5f);
        steps.push_back("real");
    }
    Routine wait_flag() {
        // Waits as long as the predicate is true, hence the negation: the routine goes on once the
        // flag is set.
        co_await engine::wait_while([this] { return !flag; });
        steps.push_back("flag");
    }
    // The pointer is taken by value, so the coroutine keeps its own share of the operation alive
    // while it waits.
    Routine wait_op(std::shared_ptr<const engine::AsyncOperation> op) {
        co_await engine::wait_until(op);
        steps.push_back("op done");
    }
};

// An operation that finishes when the test says so, with no thread or timing involved.
struct ManualOp : engine::AsyncOperation {
    bool done = false;
    bool is_done() const override { return done; }
    float progress() const override { return done ? 1.0f : 0.0f; }
};

}  // namespace

class Routines : public ::testing::Test {
protected:
    void SetUp() override { engine::log::set_stderr_enabled(false); }
    Engine eng;
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeInGameTime) {
    auto* w = eng.create_object("w")->add_component<Walker>();
    w->start_routine(w->game_wait());
    EXPECT_EQ(w->steps, (std::vector<std::string>{"begin"}));
    // 59 frames is about 0.983 s, just short of the wait. Frame 60 completes the second, and frame
    // 61 serves the wait for the next frame.
    for (int i = 0; i < 59; ++i) eng.step_frame();
    EXPECT_EQ(w->steps.size(), 1u);
    eng.step_frame();
    EXPECT_EQ(w->steps.size(), 2u);
    eng.step_frame();
    EXPECT_EQ(w->steps.back(), "next frame");
}

TEST_F(Routines, GameWaitsStandStillAtTimeScaleZeroButRealWaitsGoOn) {
    auto* w = eng.create_object("w")->add_component<Walker>();
    eng.time().time_scale = 0.0f;
    w->start_routine(w->game_wait());
    w->start_routine(w->real_wait());
    // 120 frames are 2 s of real time, well past the 0.5 s wait, while game time has not moved at
    // all.
    for (int i = 0; i < 120; ++i) eng.step_frame();
    EXPECT_EQ(w->steps, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(Routines, StopWithTheirObjectOnDestroyAndDeactivation) {
    auto* w = eng.create_object("w")->add_component<Walker>();
    w->start_routine(w->game_wait());
    // Switching the object off ends the routine after "begin", and two seconds of frames must not
    // bring it back.
    w->game_object().set_active(false);
    for (int i = 0; i < 120; ++i) eng.step_frame();
    EXPECT_EQ(w->steps.size(), 1u);

    auto* w2 = eng.create_object("w2")->add_component<Walker>();
    w2->start_routine(w2->game_wait());
    eng.destroy(&w2->game_object());
    for (int i = 0; i < 120; ++i) eng.step_frame();  // ASan would catch a resumed frame
    // Zero covers both halves of the test: neither the deactivated object's routine nor the
    // destroyed one's is still held.
    EXPECT_EQ(eng.scheduler().routine_count(), 0u);
}

TEST_F(Routines, WaitOnPredicatesAndBackgroundOperations) {
    auto* w = eng.create_object("w")->add_component<Walker>();
    auto op = std::make_shared<ManualOp>();
    w->start_routine(w->wait_flag());
    w->start_routine(w->wait_op(op));
    eng.step_frame();
    EXPECT_TRUE(w->steps.empty());
    // Both conditions change between two frames, so one step has to resume both routines.
    w->flag = true;
    op->done = true;
    eng.step_frame();
    EXPECT_EQ(w->steps.size(), 2u);
}

TEST_F(Routines, StopRoutineByHandle) {
    auto* w = eng.create_object("w")->add_component<Walker>();
    auto h = w->start_routine(w->game_wait());
    w->stop_routine(h);
    for (int i = 0; i < 120; ++i) eng.step_frame();
    EXPECT_EQ(w->steps.size(), 1u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithALine) {
    auto* w = eng.create_object("w")->add_component<Walker>();
    w->game_object().set_active(false);
    engine::log::Capture cap;
    // A refused start returns an invalid handle, which a caller can test, and logs one error.
    EXPECT_FALSE(w->start_routine(w->game_wait()).valid());
    EXPECT_EQ(cap.count(engine::log::Level::Error, "inactive"), 1);
}
