// Animation through the engine: "Animator" and "Animation" components from scene
// text, stepped in game time after the frame's updates, posing the objects' children.
#include <gtest/gtest.h>

#include "fake_model.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/animation_component.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"

using engine::anim::AnimationComponent;
using engine::anim::AnimatorComponent;

namespace {

// Runs animation components inside a real engine, from scene text to moved child objects. The
// fixture registers the component types, installs the animation system and loads this scene, then
// keeps raw pointers to the animator and the rifle's player. Tests set parameters or send
// operations, step frames, and read the outcome from the components, the transforms, the system's
// counts or the captured log. The expected times take a frame as 1/60 s of game time, so 24 frames
// are 0.4 s. Controller and clip names are relative to the engine's assets folder.
constexpr const char* kScene = R"({"objects": [
  {"name": "soldier", "tag": "enemy_soldier", "children": [
    {"name": "model", "components": [{"type": "Animator", "controller": "soldier.controller.json"}],
     "children": [{"name": "body", "position": [0, 1, 0]}]}]},
  {"name": "rifle", "components": [{"type": "Animation", "clip_files": ["gun_clips.json"], "clip": "Idle"}],
   "children": [{"name": "barrel", "position": [0, 0, 1]}]}
]})";

class AnimEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        // Types and system are set up before the load, because the scene names Animator and
        // Animation and its components start working with the system.
        engine::register_anim_types(engine::Registry::instance());
        system = &engine::install_anim(eng);
        ASSERT_TRUE(eng.load_scene_from_text("anim", kScene));
        model = eng.find("/soldier/model");
        ASSERT_TRUE(model);
        animator = model->get_component<AnimatorComponent>();
        ASSERT_TRUE(animator);
        rifle = eng.find("rifle")->get_component<AnimationComponent>();
        ASSERT_TRUE(rifle);
    }
    // The log switch is global to the process, so it is turned back on for the tests that follow.
    void TearDown() override { engine::log::set_stderr_enabled(true); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step_frame();
    }
    // Looks the child up on each call and gives its position relative to the model, so movement of
    // the soldier itself would not show here.
    glm::vec3 body() const { return model->transform().find("body")->local_position(); }

    engine::Engine eng{engine::EngineConfig{std::string(LONGSHOT_TEST_DATA_DIR) + "/platform/anim/data"}};
    engine::anim::AnimationSystem* system = nullptr;
    // These pointers are borrowed from the scene that SetUp loads. A test that loads another scene
    // or destroys the soldier has to look its objects up again.
    engine::GameObject* model = nullptr;
    AnimatorComponent* animator = nullptr;
    AnimationComponent* rifle = nullptr;
};

}  // namespace

TEST_F(AnimEngineTest, AnimatorWalksThroughStatesAndMovesTheModel) {
    EXPECT_EQ(system->animator_count(), 1);
    EXPECT_EQ(system->player_count(), 1);
    // The soldier's own component finds it the way game code does.
    EXPECT_EQ(eng.find("soldier")->get_component_in_children<AnimatorComponent>(), animator);
    frames(2);
    EXPECT_TRUE(animator->is_name("idle"));
    EXPECT_TRUE(animator->is_tag("idle_tag"));
    EXPECT_EQ(body(), glm::vec3(0, 1, 0));  // idle only turns the body
    animator->set_bool("walking", true);
    // One frame is enough for the state machine to act on the new parameter and enter walk.
    frames(1);
    EXPECT_TRUE(animator->is_tag("move_tag"));
    EXPECT_EQ(animator->state(), "walk");
    frames(23);  // 0.4 s of walking: z from 0 toward 1 over 0.8 s
    // Half of the 0.8 s clip gives z = 0.5. One frame is worth about 0.021, so the tolerance of
    // 0.03 allows the start to be off by a single frame.
    EXPECT_NEAR(body().z, 0.4f / 0.8f, 0.03f);
    EXPECT_EQ(animator->parameters(), "walking=true");
}

TEST_F(AnimEngineTest, TimeScaleZeroFreezesAnimation) {
    animator->set_bool("walking", true);
    frames(10);
    const float nt = animator->normalized_time();
    const glm::vec3 pos = body();
    // The rifle is sampled too, because Animation clips and Animator states are separate players
    // and both must stop with game time.
    const float rifle_nt = rifle->normalized_time("Idle");
    eng.time().time_scale = 0.0f;
    // At normal speed these 30 frames would be 0.5 s, moving the walk on by 0.625 of its length.
    frames(30);
    EXPECT_FLOAT_EQ(animator->normalized_time(), nt);
    EXPECT_EQ(body(), pos);
    EXPECT_FLOAT_EQ(rifle->normalized_time("Idle"), rifle_nt);
    eng.time().time_scale = 0.5f;
    frames(6);
    // Six frames at half speed are 6/60 * 0.5 = 0.05 s, which is 0.0625 of the 0.8 s walk.
    EXPECT_NEAR(animator->normalized_time() - nt, 0.05f / 0.8f, 1e-3f);
}

TEST_F(AnimEngineTest, AnimationPlaysItsDefaultClipAndAnswersMessages) {
    // Checked before any frame runs: the scene's clip field alone starts the playback.
    EXPECT_TRUE(rifle->is_playing("Idle"));
    frames(30);
    // Idle turns the rifle object itself, so the rotation is read from the component's own
    // transform.
    EXPECT_GT(glm::degrees(glm::angle(rifle->transform().local_rotation())), 5.0f);
    eng.find("rifle")->send_message("cross_fade", engine::Value(std::string("Shoot")));
    frames(3);
    EXPECT_TRUE(rifle->is_playing("Shoot"));
    frames(30);  // the fade is over and the 0.25 s shot has ended
    // With no name, is_playing asks about every clip, so this also shows that Idle did not come
    // back after the fade.
    EXPECT_FALSE(rifle->is_playing());
    EXPECT_NEAR(eng.find("/rifle/barrel")->transform().local_position().z, 1.0f, 1e-5f);  // back to its first frame
    EXPECT_FLOAT_EQ(rifle->length("Shoot"), 0.25f);
    eng.find("rifle")->send_message("play", engine::Value(std::string("Idle")));
    EXPECT_TRUE(rifle->is_playing("Idle"));
}

TEST_F(AnimEngineTest, DisabledComponentsStandStill) {
    animator->set_bool("walking", true);
    frames(5);
    const float nt = animator->normalized_time();
    animator->set_enabled(false);
    // The count covers enabled animators only and drops at once, without waiting for a frame.
    EXPECT_EQ(system->animator_count(), 0);
    frames(10);
    EXPECT_FLOAT_EQ(animator->normalized_time(), nt);
    animator->set_enabled(true);
    frames(1);
    // Shows that the clip resumes instead of restarting: nt is about 0.1 after five frames, while
    // a restarted walk would be near 0.02 after one.
    EXPECT_GT(animator->normalized_time(), nt);
}

TEST_F(AnimEngineTest, ADestroyedPartIsSkipped) {
    animator->set_bool("walking", true);
    frames(3);
    // Removes a part that the walk clip is moving at this moment, so the following frames have a
    // track with no object to pose.
    eng.destroy(eng.find("/soldier/model/body"));
    frames(5);  // no crash, and the state machine goes on
    EXPECT_TRUE(animator->is_tag("move_tag"));
    // The animator sits on a child of the soldier and goes with it. The fixture's model and
    // animator pointers must not be used from here on, so only the system is asked.
    eng.destroy(eng.find("soldier"));
    frames(2);
    EXPECT_EQ(system->animator_count(), 0);
}

TEST_F(AnimEngineTest, ACustomPoseTargetReceivesThePose) {
    anim_test::FakeModel parts({"body"});
    animator->set_pose_target(&parts);
    animator->set_bool("walking", true);
    frames(20);
    // Twenty frames are about 0.33 s, or z near 0.4, well clear of the 0.1 limit.
    EXPECT_GT(parts.at("body").position.z, 0.1f);
    // The target is a local that dies before the engine does, so the animator must let go of it
    // first.
    animator->set_pose_target(nullptr);
}

TEST_F(AnimEngineTest, BadControllerFilesAreReportedWithTheObjectAndField) {
    struct Case { const char* controller; const char* error; };
    // The cases fail at different depths: a file that is not there, a path that leaves the assets
    // folder, and a controller that is found but refers to a bad clip file. The last error names
    // the clip file and its field.
    const Case cases[] = {
        {"missing.controller.json", "Animator on \"/broken\": controller: "},
        {"../outside.json", "'../outside.json' must be a relative path inside the assets folder"},
        {"bad_clip_file.controller.json", "bad_clips.json: clips[0].length: must be greater than 0"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's message from satisfying the next.
        engine::log::Capture capture;
        const std::string scene = std::string(R"({"objects": [{"name": "broken", "components": [{"type": "Animator", "controller": ")") +
                                  c.controller + R"("}]}]})";
        // A bad controller does not fail the scene load; the component exists without a state
        // machine, and its queries give empty or false answers.
        ASSERT_TRUE(eng.load_scene_from_text("broken", scene));
        frames(2);
        EXPECT_TRUE(capture.contains(c.error)) << c.controller;
        auto* a = eng.find("broken")->get_component<AnimatorComponent>();
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->animator());
        EXPECT_EQ(a->state(), "");
        a->set_bool("walking", true);  // harmless
        EXPECT_FALSE(a->get_bool("walking"));
    }
}

TEST_F(AnimEngineTest, UnknownClipsInTheSceneAreReported) {
    engine::log::Capture capture;
    ASSERT_TRUE(eng.load_scene_from_text("clips", R"({"objects": [{"name": "g", "components": [
        {"type": "Animation", "clip_files": ["gun_clips.json", "nope.json"], "clips": ["Shoot", "Reload"], "clip": "Reload"}]}]})"));
    // The missing nope.json is reported, yet the clips from gun_clips.json are still usable.
    EXPECT_TRUE(capture.contains("Animation on \"/g\": clip_files: "));
    EXPECT_TRUE(capture.contains("Animation on \"/g\": clips: no clip 'Reload'"));
    auto* a = eng.find("g")->get_component<AnimationComponent>();
    // The clips field is a filter: gun_clips.json also holds Idle, but only listed clips that
    // exist are kept.
    EXPECT_EQ(a->player().clip_names(), std::vector<std::string>{"Shoot"});
    frames(2);
    // The default clip is the unknown Reload, so nothing starts; Shoot is not played in its place.
    EXPECT_FALSE(a->is_playing());
}

TEST_F(AnimEngineTest, FilesAreReadOncePerRun) {
    const auto& first = system->controller("soldier.controller.json");
    ASSERT_TRUE(first);
    ASSERT_TRUE(eng.load_scene_from_text("again", kScene));
    const auto* again = eng.find("/soldier/model")->get_component<AnimatorComponent>();
    // Equal addresses show that the new component shares the controller already read, rather than
    // an equal copy parsed again.
    EXPECT_EQ(&again->animator()->controller(), first.value.get());
}

TEST_F(AnimEngineTest, OperationsByNameTakeANameOrANameAndAValue) {
    using engine::Value;
    // Finds the operation in the component's type information, as a caller that knows only its
    // name would. An unknown name fails the test and yields an empty value instead of calling
    // through null.
    auto call = [](engine::Component* c, const char* op, const Value& arg = {}) {
        const engine::OperationInfo* info = c->type().operation(op);
        EXPECT_TRUE(info) << op;
        return info ? info->call(*c, arg) : Value{};
    };
    // Animator, as game code and the console reach it.
    call(animator, "set_bool", Value(Value::List{Value(std::string("walking")), Value(true)}));
    EXPECT_TRUE(call(animator, "get_bool", Value(std::string("walking"))).as_bool());
    frames(1);
    EXPECT_TRUE(call(animator, "is_tag", Value(std::string("move_tag"))).as_bool());
    EXPECT_TRUE(call(animator, "is_name", Value(std::string("walk"))).as_bool());
    call(animator, "cross_fade", Value(Value::List{Value(std::string("idle")), Value(0.5f)}));
    // The fade is under way as soon as the call returns; no frame has run in between.
    EXPECT_TRUE(animator->is_in_transition());
    // Animation.
    call(rifle, "cross_fade", Value(Value::List{Value(std::string("Shoot")), Value(0.05f)}));
    call(rifle, "set_speed", Value(Value::List{Value(std::string("Shoot")), Value(0.5f)}));
    EXPECT_TRUE(call(rifle, "is_playing", Value(std::string("Shoot"))).as_bool());
    EXPECT_FLOAT_EQ(rifle->speed("Shoot"), 0.5f);
    // Length is that of the clip itself: half speed leaves it at 0.25 s.
    EXPECT_FLOAT_EQ(call(rifle, "length", Value(std::string("Shoot"))).as_float(), 0.25f);
    call(rifle, "stop");
    EXPECT_FALSE(call(rifle, "is_playing").as_bool());
    // A wrong argument is a warning and nothing else.
    engine::log::Capture capture;
    call(animator, "set_bool", Value(std::string("walking")));
    call(rifle, "set_speed", Value(3));
    EXPECT_TRUE(capture.contains("Animator on \"/soldier/model\": set_bool expects [name, true|false]"));
    EXPECT_TRUE(capture.contains("Animation on \"/rifle\": set_speed expects [clip, speed]"));
    // The rejected call had no value, so walking keeps the true set at the start.
    EXPECT_TRUE(animator->get_bool("walking"));
}
