// The input service through the engine: what components see during a frame.
#include "platform/core/engine.h"
#include "platform/input/input_module.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::input::TouchPhase;

namespace {

// Records the first touch each frame, as a look controller would read it.
struct TouchReader : Component {
    // Both lists grow together, one entry for each update that sees a touch, so index 1 is the
    // second such update and not the second frame.
    std::vector<TouchPhase> phases;
    std::vector<glm::vec2> deltas;
    void update() override {
        const auto& in = engine().system<input::InputSystem>()->state();
        if (in.touch_count() == 0) return;
        phases.push_back(in.touch(0).phase);
        deltas.push_back(in.touch(0).delta);
    }
};

}  // namespace

TEST(InputSystem, EventsFedBetweenFramesAreSeenAsFed) {
    Engine eng;
    auto& sys = input::install_input(eng);
    // Installing twice hands back the system already there, so a second caller cannot replace the
    // state others are using.
    EXPECT_EQ(&input::install_input(eng), &sys);
    auto* reader = eng.create_object("look")->add_component<TouchReader>();
    // Events go in before each step without a begin_frame, because the system starts the next
    // input frame itself. The five steps give four entries: after the one that shows Ended, the
    // touch is gone and nothing is recorded.
    sys.state().finger_down(0, {10, 10});
    eng.step_frame();
    sys.state().finger_move(0, {14, 10});
    eng.step_frame();
    eng.step_frame();
    sys.state().finger_up(0, {14, 10});
    eng.step_frame();
    eng.step_frame();
    const std::vector<TouchPhase> want = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended};
    EXPECT_EQ(reader->phases, want);
    EXPECT_EQ(reader->deltas[1], glm::vec2(4, 0));
}

TEST(InputSystem, ScriptedDragTurnsAsAFingerWould) {
    Engine eng;
    auto& sys = input::install_input(eng);
    auto* reader = eng.create_object("look")->add_component<TouchReader>();
    sys.state().inject_drag(-30, 12);
    // The drag fills three of these five frames; the others have no touch and must add nothing to
    // the lists.
    for (int i = 0; i < 5; ++i) eng.step_frame();
    const std::vector<TouchPhase> want = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    EXPECT_EQ(reader->phases, want);
    EXPECT_EQ(reader->deltas[1], glm::vec2(-30, 12));
    EXPECT_FALSE(sys.state().drag_pending());
}

TEST(InputSystem, AWindowFedStateIsLeftToTheWindow) {
    Engine eng;
    auto& sys = input::install_input(eng);
    // From here step_frame no longer starts input frames, so whoever feeds the state must call
    // begin_frame, or phases stay as they are.
    sys.set_fed_by_window(true);
    sys.state().finger_down(0, {1, 1});
    eng.step_frame();
    eng.step_frame();
    // Nobody started a new input frame, so the touch is still "began".
    EXPECT_EQ(sys.state().touch(0).phase, TouchPhase::Began);
}
