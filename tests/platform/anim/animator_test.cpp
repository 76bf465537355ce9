// The animator: parameters drive transitions; state name, tag and normalised time;
// exit times, cross-fades, held last frames, speed, triggers, layers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fake_model.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"

using namespace engine::anim;
using anim_test::FakeModel;

namespace {

constexpr const char* kSoldier = R"({
  "parameters": [
    {"name": "walking", "type": "bool"},
    {"name": "crouch", "type": "bool"},
    {"name": "mover_speed", "type": "float", "default": 0.1},
    {"name": "die", "type": "trigger"},
    {"name": "variant", "type": "int"}
  ],
  "clips": [
    {"name": "idle", "wrap": "loop", "tracks": [{"part": "body", "rotation": [[0, 0, 0, 0], [1, 0, 10, 0]]}]},
    {"name": "walk", "wrap": "loop", "tracks": [{"part": "body", "position": [[0, 0, 0, 0], [1, 1, 0, 0]]}]},
    {"name": "crouch_down", "length": 0.5, "tracks": [{"part": "body", "position": [[0, 0, 0, 0], [0.5, 0, -0.5, 0]]}]},
    {"name": "fire", "tracks": [{"part": "body/arm", "position": [[0, 0, 0, 0], [1, 0, 0, 1]]}]},
    {"name": "fall", "wrap": "clamp", "tracks": [{"part": "body", "position": [[0, 0, 0, 0], [1, 0, -1, 0]]}]}
  ],
  "layers": [{
    "name": "base",
    "states": [
      {"name": "idle", "tag": "idle_tag", "clip": "idle", "transitions": [
        {"to": "walk", "conditions": [["walking", "==", true]], "duration": 0.25},
        {"to": "crouch", "conditions": [["crouch", "==", true]]},
        {"to": "variant_b", "conditions": [["variant", "==", 2]]}]},
      {"name": "walk", "tag": "move_tag", "clip": "walk", "transitions": [
        {"to": "idle", "conditions": [["walking", "!=", true]]},
        {"to": "run", "conditions": [["mover_speed", ">", 0.5]]}]},
      {"name": "run", "tag": "move_tag", "clip": "walk", "speed": 2, "transitions": [
        {"to": "walk", "conditions": [["mover_speed", "<", 0.5]]}]},
      {"name": "crouch", "tag": "firing_stand_tag", "clip": "crouch_down", "transitions": [
        {"to": "fire", "exit_time": 1.0}]},
      {"name": "fire", "tag": "firing_stand_tag", "clip": "fire", "transitions": [
        {"to": "idle", "exit_time": 0.9, "conditions": [["crouch", "==", false]], "duration": 0.1}]},
      {"name": "variant_b", "tag": "idle_tag", "clip": "idle"},
      {"name": "dead", "tag": "dead_tag", "clip": "fall"}
    ],
    "any_state": [{"to": "dead", "conditions": [["die"]]}]
  }]})";

// Returns null when the text does not parse. The failure is recorded with the parser's message but
// does not stop the test, since the framework's fatal checks can't be used in a function that
// returns a value.
std::shared_ptr<const AnimatorController> controller(const char* json) {
    auto c = parse_controller(json, "test.controller.json");
    EXPECT_TRUE(c) << c.error;
    return c.value;
}

constexpr float kStep = 1.0f / 64.0f;  // adds up exactly in floats

// Runs a whole number of steps, rounded to the nearest, so the time is often not quite what was
// asked: 0.3 s is 19 steps (0.297 s) and 0.02 s is a single step (0.0156 s). Tests close to a
// limit depend on this.
void run(Animator& a, float seconds, float step = kStep) {
    for (long i = std::lround(seconds / step); i > 0; --i) a.update(step);
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::set_stderr_enabled(false); }
    // Built anew for each test and before SetUp runs, so it is always in its starting state.
    Animator soldier{controller(kSoldier)};
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(soldier.current_state_name(), "idle");
    EXPECT_TRUE(soldier.is_tag("idle_tag"));
    EXPECT_FLOAT_EQ(soldier.get_float("mover_speed"), 0.1f);
    EXPECT_FALSE(soldier.get_bool("walking"));
    EXPECT_EQ(soldier.layer_count(), 1);
    // A layer index past the end gives an empty name, not an error.
    EXPECT_EQ(soldier.current_state_name(3), "");
}

TEST_F(AnimatorTest, WalksThroughStatesOnParameterChanges) {
    struct Step {
        const char* what;
        std::function<void(Animator&)> act;
        float seconds;
        const char* state;
        const char* tag;
    };
    // One soldier goes through all rows, so each row starts where the one above ended and the
    // order matters. Walk gets 0.3 s to outlast its 0.25 s fade. Crouch leaves at the end of its
    // 0.5 s clip, and 0.52 s is 33 steps, or 0.516 s. Fire passes its exit time of 0.9 but waits
    // for crouch to be false; once it is, the 0.1 s fade fits into 0.2 s.
    const Step steps[] = {
        {"walk", [](Animator& a) { a.set_bool("walking", true); }, 0.3f, "walk", "move_tag"},
        {"run", [](Animator& a) { a.set_float("mover_speed", 0.8f); }, 0.02f, "run", "move_tag"},
        {"slow", [](Animator& a) { a.set_float("mover_speed", 0.2f); }, 0.02f, "walk", "move_tag"},
        {"stop", [](Animator& a) { a.set_bool("walking", false); }, 0.02f, "idle", "idle_tag"},
        {"crouch", [](Animator& a) { a.set_bool("crouch", true); }, 0.02f, "crouch", "firing_stand_tag"},
        {"crouch ends, fire", [](Animator&) {}, 0.52f, "fire", "firing_stand_tag"},
        {"fire holds while crouching", [](Animator&) {}, 2.0f, "fire", "firing_stand_tag"},
        {"stand up", [](Animator& a) { a.set_bool("crouch", false); }, 0.2f, "idle", "idle_tag"},
        {"variant", [](Animator& a) { a.set_integer("variant", 2); }, 0.02f, "variant_b", "idle_tag"},
        {"die", [](Animator& a) { a.set_trigger("die"); }, 0.02f, "dead", "dead_tag"},
    };
    for (const Step& s : steps) {
        s.act(soldier);
        run(soldier, s.seconds);
        EXPECT_EQ(soldier.current_state_name(), s.state) << s.what;
        EXPECT_EQ(soldier.current_state_tag(), s.tag) << s.what;
        EXPECT_TRUE(soldier.is_name(s.state)) << s.what;
    }
}

TEST_F(AnimatorTest, DuringACrossFadeTheCurrentStateIsTheOneBeingLeft) {
    FakeModel model({"body", "body/arm"});
    // Set before bind(), which takes the model's present pose as the rest pose. A value set later
    // would not count.
    model.at("body").rotation = euler_degrees({0, -10, 0});  // rest pose
    soldier.bind(model);
    run(soldier, 0.5f);
    soldier.set_bool("walking", true);
    // This update only starts the fade; none of the fade's time has passed yet.
    soldier.update(kStep);
    // The 0.25 s fade to walk has begun; the state is still idle.
    EXPECT_EQ(soldier.current_state_name(), "idle");
    EXPECT_TRUE(soldier.is_in_transition());
    EXPECT_EQ(soldier.next_state_name(), "walk");
    // Eight steps of 1/64 s, half of the 0.25 s fade.
    run(soldier, 0.125f);
    // Halfway. Walk moves the body to x = 0.125 at weight 1/2, the rest pose (x = 0) fills
    // the other half; idle turns it 5.15625 degrees at weight 1/2, the rest pose (-10) the other.
    const PartPose* body = soldier.pose().find("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(soldier.current_state_name(), "idle");
    EXPECT_NEAR(body->position.x, 0.0625f, 1e-5f);
    // Idle has played 32 + 1 + 8 = 41 steps, or 0.640625 s, at 10 degrees a second: 6.40625
    // degrees. Averaged with the rest pose's -10 that is about -1.8.
    EXPECT_NEAR(anim_test::angle_between(body->rotation, euler_degrees({0, (6.40625f - 10.0f) / 2, 0})), 0.0f, 0.01f);
    run(soldier, 0.125f);
    EXPECT_EQ(soldier.current_state_name(), "walk");
    EXPECT_FALSE(soldier.is_in_transition());
    EXPECT_EQ(soldier.next_state_name(), "");
    // The 16 steps since the fade began. Walk starts at zero when the fade does, not when it ends.
    EXPECT_FLOAT_EQ(soldier.normalized_time(), 0.25f);  // walk kept its time from the fade
}

TEST_F(AnimatorTest, NormalisedTimeCountsLoopsAndScalesWithStateSpeed) {
    run(soldier, 2.5f);
    // The clip loops every second, but the time is not wrapped: 2.5 means two full loops and a
    // half.
    EXPECT_FLOAT_EQ(soldier.normalized_time(), 2.5f);
    soldier.set_bool("walking", true);
    soldier.set_float("mover_speed", 0.8f);
    // Seventeen steps: the first starts the fade and the other sixteen finish it. The update that
    // ends the fade also tests walk's own transitions, so run is entered without a further step.
    run(soldier, 0.25f + kStep);  // fade to walk, then straight on to run
    ASSERT_EQ(soldier.current_state_name(), "run");
    const float before = soldier.normalized_time();
    run(soldier, 0.5f);
    // Half a second at speed 2 plays the whole 1 s clip once. The difference is taken because the
    // time already passed in run does not matter here.
    EXPECT_NEAR(soldier.normalized_time() - before, 1.0f, 1e-3f);  // speed 2
    // The clip's own length: the state's speed does not shorten it to 0.5.
    EXPECT_FLOAT_EQ(soldier.current_state_length(), 1.0f);
}

TEST_F(AnimatorTest, AStateWhoseClipEndsWithoutATransitionHoldsItsLastPose) {
    soldier.set_trigger("die");
    // Enters dead at time zero. The step's 0.02 s is not added to the new state, which is why
    // exactly 3.0 comes out below.
    soldier.update(0.02f);
    ASSERT_EQ(soldier.current_state_name(), "dead");
    run(soldier, 3.0f);
    EXPECT_EQ(soldier.current_state_name(), "dead");
    // Time goes on counting past the end of the 1 s clip, while the pose stays at the last key, y
    // = -1.
    EXPECT_FLOAT_EQ(soldier.normalized_time(), 3.0f);
    EXPECT_NEAR(soldier.pose().find("body")->position.y, -1.0f, 1e-5f);
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatTestsThem) {
    soldier.set_trigger("die");
    soldier.update(0.02f);
    EXPECT_EQ(soldier.current_state_name(), "dead");
    // The any-state transition does not lead back into dead again, and the trigger is spent.
    soldier.play("idle");
    soldier.update(0.02f);
    EXPECT_EQ(soldier.current_state_name(), "idle");
    soldier.set_trigger("die");
    // A trigger taken back before the next update leaves no trace.
    soldier.reset_trigger("die");
    soldier.update(0.02f);
    EXPECT_EQ(soldier.current_state_name(), "idle");
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeAndPose) {
    soldier.set_bool("walking", true);
    run(soldier, 0.5f);
    const float nt = soldier.normalized_time();
    const glm::vec3 pos = soldier.pose().find("body")->position;
    // Applies to the whole animator. The updates below still pass real steps, which must come to
    // nothing.
    soldier.set_speed(0.0f);
    run(soldier, 1.0f);
    EXPECT_FLOAT_EQ(soldier.normalized_time(), nt);
    EXPECT_EQ(soldier.pose().find("body")->position, pos);
    soldier.set_speed(1.0f);
    run(soldier, 0.125f);
    // Exactly the 0.125 s since the speed was restored: the frozen second is not made up for.
    EXPECT_FLOAT_EQ(soldier.normalized_time(), nt + 0.125f);
}

TEST_F(AnimatorTest, AFrozenCrossFadeStandsStill) {
    soldier.set_bool("walking", true);
    soldier.update(0.02f);
    soldier.set_speed(0.0f);
    // Four times the length of the fade. It would be over by now if fades ran on unscaled time.
    run(soldier, 1.0f);
    EXPECT_TRUE(soldier.is_in_transition());
    EXPECT_EQ(soldier.current_state_name(), "idle");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    engine::log::Capture capture;
    // Game code sets parameters every frame, so the same mistake is repeated here to show that
    // each name is reported only once.
    for (int i = 0; i < 3; ++i) {
        soldier.set_bool("scared_run", true);
        // The name exists but is a float; it keeps its default of 0.1 and is not turned into 1.
        soldier.set_bool("mover_speed", true);
    }
    EXPECT_FALSE(soldier.get_bool("scared_run"));
    EXPECT_FLOAT_EQ(soldier.get_float("mover_speed"), 0.1f);
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "'scared_run'"), 1);
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "'mover_speed' is a float, not a bool"), 1);
    // An unknown state is refused with false, and the present state goes on.
    EXPECT_FALSE(soldier.play("no_such_state"));
    EXPECT_EQ(soldier.current_state_name(), "idle");
}

TEST_F(AnimatorTest, SameInputsGiveTheSamePose) {
    // Both animators share one controller, so the test also shows that parameters and time are
    // kept per animator and not in the controller.
    Animator other(soldier.controller_ptr());
    for (Animator* a : {&soldier, &other}) {
        a->set_bool("walking", true);
        run(*a, 0.37f, 1.0f / 60.0f);
        // The second part goes from walk through idle and crouch to fire, where it stays because
        // crouch is still true. The comparison therefore covers a fade, an exit time and direct
        // switches.
        a->set_bool("crouch", true);
        a->set_bool("walking", false);
        run(*a, 1.3f, 1.0f / 60.0f);
    }
    EXPECT_EQ(soldier.current_state_name(), other.current_state_name());
    // Exact equality on purpose: the same steps in the same order have to give the same bits, not
    // merely close values.
    EXPECT_EQ(soldier.normalized_time(), other.normalized_time());
    for (std::size_t i = 0; i < soldier.pose().values().size(); ++i) {
        EXPECT_EQ(soldier.pose().values()[i].position, other.pose().values()[i].position);
        EXPECT_EQ(soldier.pose().values()[i].rotation, other.pose().values()[i].rotation);
    }
}

TEST_F(AnimatorTest, AppliesThePoseToTheModelsParts) {
    FakeModel model({"body", "body/arm"});
    // An offset of its own, set before bind(), so that an arm reset to zero would be noticed.
    model.at("body/arm").position = {0, 2, 0};
    soldier.bind(model);
    soldier.set_bool("walking", true);
    run(soldier, 0.5f);
    soldier.apply(model);
    EXPECT_GT(model.at("body").position.x, 0.1f);
    // Only fire animates the arm. A part the present state doesn't move is not written at all, not
    // even with its rest value, so other code can place it.
    EXPECT_EQ(model.at("body/arm").writes, 0);  // walking does not move the arm
    EXPECT_EQ(model.at("body/arm").position, glm::vec3(0, 2, 0));
}

TEST_F(AnimatorTest, BindingWarnsAboutMissingParts) {
    engine::log::Capture capture;
    FakeModel model({"body"});
    // There is no bind() before this: apply() on a model not seen before reports missing parts
    // too. The arm belongs to fire while the soldier is in idle, so the check covers parts the
    // present clip does not use.
    soldier.apply(model);
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "no part 'body/arm'"), 1);
}

// --- exit times -------------------------------------------------------------

namespace {

// Made for exit times. Patrol loops and needs a condition as well, look plays once and leaves by
// time alone, and empty has no clip at all. The any-state transition may restart look while look
// is playing.
constexpr const char* kExit = R"({
  "parameters": [{"name": "look", "type": "bool"}, {"name": "again", "type": "trigger"}],
  "clips": [
    {"name": "loop1", "wrap": "loop", "length": 1},
    {"name": "once1", "length": 1}
  ],
  "layers": [{
    "default_state": "patrol",
    "states": [
      {"name": "patrol", "clip": "loop1", "transitions": [
        {"to": "look", "exit_time": 0.5, "conditions": [["look", "==", true]]}]},
      {"name": "look", "clip": "once1", "transitions": [
        {"to": "patrol", "exit_time": 0.75}]},
      {"name": "empty", "transitions": [{"to": "patrol", "exit_time": 0}]}
    ],
    "any_state": [{"to": "look", "conditions": [["again"]], "can_transition_to_self": true}]
  }]})";

}  // namespace

TEST_F(AnimatorTest, AnExitTimeOnALoopComesRoundOncePerLoop) {
    Animator a(controller(kExit));
    // 45 steps, or 0.703 s.
    run(a, 0.7f);
    a.set_bool("look", true);  // past 0.5 in this loop: wait for the next one
    // 49 more steps make 94, or 1.469: still short of 1.5, where the exit time comes round in the
    // second loop.
    run(a, 0.76f);
    EXPECT_EQ(a.current_state_name(), "patrol");
    // Four steps more reach 1.531, past the exit, and the condition is true this time.
    run(a, 0.06f);
    EXPECT_EQ(a.current_state_name(), "look");
}

TEST_F(AnimatorTest, AnExitTimeWithoutConditionsLeavesOnTime) {
    Animator a(controller(kExit));
    a.play("look");
    // 47 steps, or 0.734 s, just short of the exit at 0.75.
    run(a, 0.74f);
    EXPECT_EQ(a.current_state_name(), "look");
    // One step more gives 48/64, exactly 0.75. Reaching the exit time is enough; it need not be
    // passed.
    run(a, 0.02f);
    EXPECT_EQ(a.current_state_name(), "patrol");
    EXPECT_NEAR(a.normalized_time(), 0.0f, 1e-6f);
}

TEST_F(AnimatorTest, AnExitTimeOfZeroLeavesAtOnce) {
    Animator a(controller(kExit));
    a.play("empty");
    // With no clip the state has no length to measure, yet an exit time of 0 counts as reached on
    // the first update.
    a.update(0.02f);
    EXPECT_EQ(a.current_state_name(), "patrol");
}

TEST_F(AnimatorTest, AnAnyStateTransitionMayRestartItsOwnState) {
    Animator a(controller(kExit));
    a.play("look");
    // Stops at 0.5, before look's own exit at 0.75, so that only the trigger can cause a change.
    run(a, 0.5f);
    a.set_trigger("again");
    a.update(0.02f);
    EXPECT_EQ(a.current_state_name(), "look");
    // The name is the same with or without a restart; only the time, zero instead of about 0.52,
    // shows that it happened.
    EXPECT_NEAR(a.normalized_time(), 0.0f, 1e-6f);
}

// --- layers -----------------------------------------------------------------

TEST_F(AnimatorTest, AnOverrideLayerBlendsOverThePartsItAnimates) {
    // Both layers animate the arm, but only the lower one moves the hips. Each track has a single
    // key, so the poses are constant and only the layer weight decides the result.
    Animator a(controller(R"({
      "parameters": [{"name": "aim", "type": "float", "default": 1}],
      "clips": [
        {"name": "legs", "length": 1, "tracks": [{"part": "hips", "position": [[0, 1, 0, 0]]}, {"part": "arm", "position": [[0, 1, 0, 0]]}]},
        {"name": "arms", "length": 1, "tracks": [{"part": "arm", "position": [[0, 0, 3, 0]]}]}],
      "layers": [
        {"states": [{"name": "base", "clip": "legs"}]},
        {"name": "upper", "weight": 0.5, "states": [{"name": "aiming", "tag": "aim_tag", "clip": "arms", "speed_parameter": "aim"}]}]})"));
    a.update(0.02f);
    EXPECT_EQ(a.current_state_tag(1), "aim_tag");
    // The upper layer has no track for the hips, so its weight does not pull them toward anything.
    EXPECT_EQ(a.pose().find("hips")->position, glm::vec3(1, 0, 0));
    // Half of (1, 0, 0) and half of (0, 3, 0). At weight 1 below, the lower layer's x is gone
    // entirely.
    EXPECT_NEAR(glm::distance(a.pose().find("arm")->position, glm::vec3(0.5f, 1.5f, 0)), 0.0f, 1e-5f);
    a.set_layer_weight(1, 1.0f);
    a.update(0.02f);
    EXPECT_NEAR(glm::distance(a.pose().find("arm")->position, glm::vec3(0, 3, 0)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(a.layer_weight(0), 1.0f);
    a.set_float("aim", 0.5f);  // the layer's state plays at half speed
    const float before = a.normalized_time(1);
    a.update(0.2f);
    // The step of 0.2 s at speed 0.5 gives 0.1 in a clip of 1 s. The parameter is read while
    // playing, so a change takes effect without entering the state again.
    EXPECT_NEAR(a.normalized_time(1) - before, 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, TheTwoStateFadeAgreesWithTheGeneralBlend) {
    // The same states once alone (two-clip fast path) and once under an idle extra
    // layer (general weighted blend): the poses must match through a cross-fade.
    const std::string base = kSoldier;
    std::string layered = base;
    // Must match the end of kSoldier to the letter, line break and indent included. The check
    // below stops the test if that text has been edited and no longer matches.
    const std::string anchor = R"("any_state": [{"to": "dead", "conditions": [["die"]]}]
  }])";
    const auto at = layered.find(anchor);
    ASSERT_NE(at, std::string::npos);
    // Closes the first layer and adds a second with weight 0 and a state without a clip. It can't
    // change the pose; it only makes the animator have two layers.
    layered.replace(at, anchor.size(), R"("any_state": [{"to": "dead", "conditions": [["die"]]}]
  }, {"name": "extra", "weight": 0, "states": [{"name": "none"}]}])");
    Animator layered_soldier(controller(layered.c_str()));
    FakeModel m1({"body", "body/arm"}), m2({"body", "body/arm"});
    for (FakeModel* m : {&m1, &m2}) {
        // A rest pose away from zero, because walk has no rotation and idle no position. The rest
        // pose fills those gaps during the fade, and with zeros a difference in how the two ways
        // do it could go unseen.
        m->at("body").position = {0, 2, 0};
        m->at("body").rotation = euler_degrees({0, 30, 0});
    }
    soldier.bind(m1);
    layered_soldier.bind(m2);
    for (Animator* a : {&soldier, &layered_soldier}) {
        a->set_bool("walking", true);
        // Starts the fade in both, so the loop below begins at its first moment.
        a->update(kStep);
    }
    // Twenty steps are 0.3125 s: sixteen inside the 0.25 s fade and four after it, so the handover
    // to walk alone is compared too.
    for (int i = 0; i < 20; ++i) {
        soldier.update(kStep);
        layered_soldier.update(kStep);
        const PartPose* p1 = soldier.pose().find("body");
        const PartPose* p2 = layered_soldier.pose().find("body");
        EXPECT_NEAR(glm::distance(p1->position, p2->position), 0.0f, 1e-5f) << i;
        EXPECT_LT(anim_test::angle_between(p1->rotation, p2->rotation), 0.01f) << i;
    }
}
