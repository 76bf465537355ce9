/*
 * Steps an engine frame by frame and checks which callbacks its components get, in what order, and
 * what look-ups and handles report as objects are switched off, destroyed or carried over a scene
 * load. A probe component records its callbacks as strings, which the tests compare or filter by
 * name. Time advances by 1/60 s a frame and physics by 0.02 s steps, so the frame counts below are
 * chosen against those two numbers. The last test is separate and pins down the random number
 * ranges.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "support/probe.h"

using engine::Engine;
using engine::GameObject;

// A new engine is made for each test, so game time starts at zero and no objects are left over
// from another test.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        Probe::register_type();
    }
    Engine eng;
};

TEST_F(Lifecycle, CallsArriveInOrderAndStartPrecedesFirstUpdate) {
    GameObject* o = eng.create_object("a");
    auto* p = o->add_component<Probe>();
    // Awake and enable run inside add_component itself, while start waits for the next frame.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"awake", "on_enable"}));
    eng.step_frame();
    // One frame at 1/60 s has no physics step yet (0.02 s); the second has one.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"awake", "on_enable", "start", "update", "late_update"}));
    eng.step_frame();
    EXPECT_EQ(only(p->calls, "fixed_update").size(), 1u);
    eng.destroy(o);
    // The probe can still be read here because a destroyed object is freed at the end of a frame,
    // and no frame has run since.
    EXPECT_EQ(p->calls.back(), "on_destroy");
    EXPECT_EQ(p->calls[p->calls.size() - 2], "on_disable");
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    auto* p = eng.create_object("a")->add_component<Probe>();
    for (int i = 0; i < 60; ++i) eng.step_frame();
    EXPECT_EQ(only(p->calls, "fixed_update").size(), 50u);  // 1 s / 0.02 s
    eng.time().time_scale = 0.0f;
    p->calls.clear();
    for (int i = 0; i < 60; ++i) eng.step_frame();
    EXPECT_TRUE(only(p->calls, "fixed_update").empty());
    EXPECT_EQ(only(p->calls, "update").size(), 60u);  // frames go on
    // Game time stopped at the first 60 frames (1 s), while real time counted all 120 (2 s).
    EXPECT_NEAR(eng.time().time, 1.0, 1e-6);
    EXPECT_NEAR(eng.time().real_time, 2.0, 1e-6);
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    struct Spawner : engine::Component {
        Probe* made = nullptr;
        void update() override {
            // The guard limits this to one object. Without it each frame would make another, and
            // the pointer would lose the one under test.
            if (!made) made = engine().create_object("late")->add_component<Probe>();
        }
    };
    auto* s = eng.create_object("s")->add_component<Spawner>();
    eng.step_frame();
    ASSERT_NE(s->made, nullptr);
    // An object made in the middle of a frame gets no start and no update in that same frame.
    EXPECT_EQ(s->made->calls, (std::vector<std::string>{"awake", "on_enable"}));
    eng.step_frame();
    // The second frame reaches 0.033 s, so it includes one physics step. The size is asserted
    // first because the next line indexes the vector.
    ASSERT_GE(s->made->calls.size(), 4u);
    EXPECT_EQ(s->made->calls[2], "start");  // before its first fixed_update and update
    EXPECT_EQ(only(s->made->calls, "update").size(), 1u);
}

TEST_F(Lifecycle, DestroyNowLeavesLookUpsAtOnceAndHandlesReportGone) {
    GameObject* o = eng.create_object("soldier");
    o->set_tag("enemy_soldier");
    GameObject* child = eng.create_object("head", o);
    // Handles to the object, its child and its component are taken before the destroy. All three
    // must turn false at once, the child's because it goes with its parent.
    engine::ObjectRef ref(o), child_ref(child);
    auto* p = o->add_component<Probe>();
    engine::Ref<Probe> pref(p);
    EXPECT_EQ(eng.count_with_tag("enemy_soldier"), 1);
    eng.destroy(o);
    EXPECT_EQ(eng.count_with_tag("enemy_soldier"), 0);
    EXPECT_EQ(eng.find_with_tag("enemy_soldier"), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child_ref);
    EXPECT_FALSE(pref);
    EXPECT_TRUE(eng.find_objects_of_type<Probe>().empty());
    eng.step_frame();  // frees at the end of the frame
    // The handle must still answer after the memory has been released, not just while the object
    // waits to be freed.
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyAfterCountsGameTime) {
    GameObject* o = eng.create_object("x");
    engine::ObjectRef ref(o);
    eng.destroy(o, 0.5f);
    // 0.5 s is 30 frames, so after 29 (about 0.483 s) the object must still be there.
    for (int i = 0; i < 29; ++i) eng.step_frame();
    EXPECT_TRUE(ref);
    eng.time().time_scale = 0.0f;
    for (int i = 0; i < 100; ++i) eng.step_frame();
    EXPECT_TRUE(ref) << "a delayed destroy stands still at time scale 0";
    eng.time().time_scale = 1.0f;
    // The second frame is a margin: rounding in the summed time could leave frame 30 just short of
    // 0.5 s, but frame 31 is well past it.
    eng.step_frame();
    eng.step_frame();
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ActivationDrivesEnableDisableAndLookUps) {
    GameObject* parent = eng.create_object("p");
    GameObject* child = eng.create_object("c", parent);
    child->set_tag("enemy_soldier");
    auto* p = child->add_component<Probe>();
    parent->set_active(false);
    EXPECT_FALSE(child->active_in_hierarchy());
    // Switching off the parent leaves the child's own flag alone; just the combined state changes.
    // That is how the child comes back by itself when the parent is switched on again.
    EXPECT_TRUE(child->active_self());
    EXPECT_EQ(p->calls.back(), "on_disable");
    EXPECT_EQ(eng.count_with_tag("enemy_soldier"), 0);
    EXPECT_EQ(eng.find_objects_of_type<Probe>().size(), 0u);
    // The true argument includes inactive objects in the search.
    EXPECT_EQ(eng.find_objects_of_type<Probe>(true).size(), 1u);
    parent->set_active(true);
    EXPECT_EQ(p->calls.back(), "on_enable");
    EXPECT_EQ(eng.count_with_tag("enemy_soldier"), 1);
}

TEST_F(Lifecycle, AwakeWaitsForFirstActivation) {
    GameObject* o = eng.create_object("o");
    o->set_active(false);
    auto* p = o->add_component<Probe>();
    // A component added to an inactive object gets no callbacks until the object is first switched
    // on.
    EXPECT_TRUE(p->calls.empty());
    o->set_active(true);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"awake", "on_enable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdatesButStillHearsMessages) {
    GameObject* o = eng.create_object("o");
    auto* p = o->add_component<Probe>();
    eng.step_frame();
    p->set_enabled(false);
    p->calls.clear();
    eng.step_frame();
    EXPECT_TRUE(only(p->calls, "update").empty());
    // A switched-off controller (a wandering drone's) must still take its hits.
    EXPECT_EQ(o->send_message("hit"), 1);
    EXPECT_EQ(p->hits, 1);
    // An inactive object hears nothing.
    o->set_active(false);
    engine::log::Capture cap;
    EXPECT_EQ(o->send_message("hit"), 0);
    EXPECT_EQ(p->hits, 1);
    // A message that nobody takes leaves one error line with its name.
    EXPECT_EQ(cap.count(engine::log::Level::Error, "hit"), 1);
}

TEST_F(Lifecycle, TagLookUpsKeepCreationOrderAcrossRetagging) {
    std::vector<GameObject*> objs;
    for (int i = 0; i < 5; ++i) {
        objs.push_back(eng.create_object("o" + std::to_string(i)));
        objs.back()->set_tag("enemy_soldier");
    }
    // Takes the object out of the tag's list and puts it back. If the list followed the order of
    // tagging, the result would be o0, o2, o3, o4, o1.
    objs[1]->set_tag("dead_soldier");
    objs[1]->set_tag("enemy_soldier");
    auto all = eng.find_all_with_tag("enemy_soldier");
    ASSERT_EQ(all.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(all[size_t(i)], objs[size_t(i)]);
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneLoads) {
    ASSERT_TRUE(eng.load_scene_from_text("a", R"({"objects":[{"name":"level_thing"}]})"));
    GameObject* keep = eng.create_object("ads_obj");
    eng.create_object("child", keep);
    // Set on the parent alone; the child must survive the load along with it.
    keep->dont_destroy_on_load();
    engine::ObjectRef keep_ref(keep), level_ref(eng.find("level_thing"));
    ASSERT_TRUE(eng.load_scene_from_text("b", R"({"objects":[{"name":"other"}]})"));
    EXPECT_TRUE(keep_ref);
    EXPECT_NE(eng.find("/ads_obj/child"), nullptr);
    EXPECT_FALSE(level_ref);
    EXPECT_EQ(eng.active_scene(), "b");
}

TEST_F(Lifecycle, QuitReachesEveryComponent) {
    struct Q : engine::Component {
        bool quit = false;
        void on_application_quit() override { quit = true; }
    };
    auto* q = eng.create_object("q")->add_component<Q>();
    eng.step_frame();
    eng.quit();
    EXPECT_TRUE(q->quit);
    EXPECT_TRUE(eng.quit_requested());
}

TEST(Random, BoundsAsTheGameExpects) {
    engine::Random r(42);
    for (int i = 0; i < 2000; ++i) {
        // The integer range excludes its upper bound, so 0 to 3 gives 0, 1 or 2 and suits an
        // index. The float range may return its upper bound.
        int v = r.range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        float f = r.range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(7, 2), 7);
    // Equal seeds must give equal sequences.
    engine::Random a(9), b(9);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}
