/*
 * Loads scenes and templates into a live engine and checks what was built or, for bad input, which
 * error came out and what was left standing. Documents come from the fixture folder by name, as
 * inline JSON, or from files written to a temporary folder. Probe must be registered before a
 * document that uses it is loaded; its fields show what the loader filled in, and its calls list
 * shows which callbacks ran and in what order. A log Capture collects lines while it is in scope,
 * so where it is declared decides which errors a test counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/log.h"
#include "platform/scene/loader.h"
#include "support/probe.h"

using engine::Engine;
using engine::GameObject;

class Loader : public ::testing::Test {
protected:
    // gtest runs this after eng is constructed and before the test body, so the type is registered
    // in time for the first load though not for the engine's constructor.
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        Probe::register_type();
    }
    // A new fixture object is made for each test, so no scene or template carries over. The first
    // config value is the folder under which scenes/ and templates/ are looked up.
    Engine eng{engine::EngineConfig{SCENE_FIXTURES, 1, true}};
};

TEST_F(Loader, BuildsObjectsFieldsReferencesAndTemplates) {
    ASSERT_TRUE(eng.load_scene("arena"));
    GameObject* gui = eng.find_with_tag("ingamegui");
    ASSERT_NE(gui, nullptr);
    auto* p = gui->get_component<Probe>();
    EXPECT_EQ(p->label, "gui");
    // Stops the test here if the reference is empty, because the next lines dereference it.
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->path(), "/ingamegui/pause_panel");
    // The target is switched off and was still found, so references must resolve to inactive
    // objects too.
    EXPECT_FALSE(p->target->active_self());
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[1], glm::vec3(2, 0, 3));
    ASSERT_TRUE(p->spawn);

    // The two soldiers are s1 and s2 from the scene; the instance made below must raise the count
    // to 3.
    EXPECT_EQ(eng.count_with_tag("enemy_soldier"), 2);
    GameObject* s1 = eng.find("s1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->get_component<Probe>()->label, "sergeant");  // override on the template's component
    // One Probe, not two: an override has to change the component the template brought, not add
    // another beside it.
    EXPECT_EQ(s1->get_components<Probe>().size(), 1u);
    // A reference inside a template points at that instance's own child.
    EXPECT_EQ(s1->get_component<Probe>()->target.get(), eng.find("/s1/head"));
    EXPECT_EQ(eng.find("s2")->get_component<Probe>()->target.get(), eng.find("/s2/head"));
    EXPECT_EQ(eng.find("/s2/head")->transform().position(), glm::vec3(9, 1.7f, 0));

    GameObject* s3 = eng.instantiate(p->spawn, {1, 0, 1}, engine::euler_to_quat({0, 180, 0}));
    ASSERT_NE(s3, nullptr);
    EXPECT_EQ(eng.count_with_tag("enemy_soldier"), 3);
    // No frame has been stepped since instantiate, so awake must already have run by the time it
    // returned.
    EXPECT_EQ(s3->get_component<Probe>()->calls.front(), "awake");
}

// Loads each faulty document over a good scene and checks the return value, the number of errors,
// the wording and the surviving objects. A new kind of fault needs only a new row in the table.
TEST_F(Loader, EveryFaultIsOneErrorNamingFileObjectAndFieldAndLeavesNothingBehind) {
    struct Case {
        const char* json;
        // A piece of the message, not the whole of it; the file name is looked for separately.
        const char* expect;
    };
    // Faults in a field are reported at the object that holds it: in the target row that is /a/b,
    // not the missing /a/zz. In the points row [1,2] has two numbers where a vec3 takes three, and
    // the message gives its index, 0.
    const Case cases[] = {
        {R"({"objects":[{"name":"a","components":[{"type":"Nope"}]}]})", "/a: unknown component Nope"},
        {R"({"objects":[{"name":"a","components":[{"type":"Probe","nope":1}]}]})", "/a Probe.nope: unknown field"},
        {R"({"objects":[{"name":"a","components":[{"type":"Probe","hits":"many"}]}]})",
         "/a Probe.hits: expected int, got string"},
        {R"({"objects":[{"name":"a","children":[{"name":"b","components":[{"type":"Probe","target":"/a/zz"}]}]}]})",
         "/a/b Probe.target: no object at /a/zz"},
        {R"({"objects":[{"name":"a","components":[{"type":"Probe","spawn":"no_such"}]}]})", "no template named no_such"},
        {R"({"objects":[{"name":"a","components":[{"type":"Probe","points":[[1,2]]}]}]})", "item 0"},
        {R"({"objects":[{"name":"a","position":[1,2]}]})", "/a: position"},
        {R"({"objects":[{"name":"a","colour":1}]})", "unknown key \"colour\""},
        {R"({"objects":[{"name":"a"})", "malformed JSON"},
        {R"([1,2,3])", "expected {\"objects\""},
        {R"({"objects":[{"name":["x"]}]})", "name: expected a string"},  // found by the fuzzer
        {R"({"objects":[{"name":"a","persistent":"yes"}]})", "persistent: expected true or false"},
    };
    // Gives the failed loads a current scene to leave alone; without it the survivor checks would
    // prove nothing.
    ASSERT_TRUE(eng.load_scene_from_text("keep", R"({"objects":[{"name":"survivor"}]})"));
    for (const Case& c : cases) {
        // Made anew for each case, so the count of 1 below belongs to this document alone.
        engine::log::Capture cap;
        EXPECT_FALSE(eng.load_scene_from_text("bad", c.json)) << c.json;
        // Must be an ASSERT, since the next checks index the first line. They also expect the
        // error to be the first line captured, so a lower-level message logged ahead of it would
        // fail them.
        ASSERT_EQ(cap.count(engine::log::Level::Error), 1) << c.json;
        EXPECT_NE(cap.lines()[0].text.find(c.expect), std::string::npos) << cap.lines()[0].text;
        // The text came from memory, yet the error names a file: the scene name "bad" gives
        // bad.json.
        EXPECT_NE(cap.lines()[0].text.find("bad.json"), std::string::npos) << cap.lines()[0].text;
        // The current scene stays, and nothing of the bad one is left.
        EXPECT_NE(eng.find("survivor"), nullptr);
        // Objects named in the table's roots are called a, so finding one would mean a half-built
        // tree was left in the engine.
        EXPECT_EQ(eng.find("a"), nullptr);
        EXPECT_EQ(eng.active_scene(), "keep");
    }
}

// A component loaded with enabled false gets awake, but neither start nor update until it is
// switched on.
TEST_F(Loader, ComponentsCanStartSwitchedOff) {
    ASSERT_TRUE(eng.load_scene_from_text("off", R"({"objects":[{"name":"a","components":[{"type":"Probe","enabled":false}]}]})"));
    auto* p = eng.find("a")->get_component<Probe>();
    EXPECT_FALSE(p->enabled());
    // Compares the whole list, so any further callback during loading would fail here.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"awake"}));
    eng.step_frame();
    EXPECT_TRUE(only(p->calls, "update").empty());
    p->set_enabled(true);
    eng.step_frame();
    // Exactly one start over both frames: it waits for the first frame after enabling and is not
    // repeated.
    EXPECT_EQ(only(p->calls, "start").size(), 1u);
    // The number 1 is not accepted as true; enabled has to be a JSON boolean.
    EXPECT_FALSE(eng.load_scene_from_text("bad", R"({"objects":[{"name":"a","components":[{"type":"Probe","enabled":1}]}]})"));
}

TEST_F(Loader, MissingSceneAndBadNamesAreErrors) {
    engine::log::Capture cap;
    EXPECT_FALSE(eng.load_scene("nowhere"));
    EXPECT_FALSE(eng.load_scene("../etc/passwd"));
    EXPECT_EQ(cap.count(engine::log::Level::Error), 2);
    // Seen from the templates folder this path leads to the arena scene, which exists, so the null
    // does not come from a missing file. It follows the count above so that anything it logs is
    // not included in the 2.
    EXPECT_EQ(eng.load_template("../scenes/arena"), nullptr);
}

TEST_F(Loader, BackgroundLoadHoldsAtPointNineUntilActivationIsAllowed) {
    ASSERT_TRUE(eng.load_scene_from_text("menu", R"({"objects":[{"name":"menu_thing"}]})"));
    auto op = eng.load_scene_async("arena");
    // Has to be cleared before the first frame is stepped, or the new scene could take over during
    // the loop.
    op->allow_activation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    // Ten frames give the load ample time to finish; progress must then rest at 0.9 with the old
    // scene still in place.
    for (int i = 0; i < 10; ++i) eng.step_frame();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->is_done());
    EXPECT_NE(eng.find("menu_thing"), nullptr);
    op->allow_activation = true;
    // A single frame after permission is given must complete the swap: the operation is done, the
    // old objects are gone and the new ones can be found.
    eng.step_frame();
    EXPECT_TRUE(op->is_done());
    EXPECT_EQ(eng.active_scene(), "arena");
    EXPECT_EQ(eng.find("menu_thing"), nullptr);
    EXPECT_NE(eng.find_with_tag("ingamegui"), nullptr);
}

TEST_F(Loader, LoadRequestedInsideAFrameHappensAtItsEnd) {
    struct Loader1 : engine::Component {
        void update() override {
            // The request comes from a component of the scene being replaced, and done is written
            // after the call returns. Swapping scenes at once would destroy this object while its
            // update is still running.
            if (!done) engine().load_scene("arena");
            done = true;
        }
        bool done = false;
    };
    ASSERT_TRUE(eng.load_scene_from_text("menu", R"({"objects":[]})"));
    eng.create_object("l")->add_component<Loader1>();
    eng.step_frame();
    EXPECT_EQ(eng.active_scene(), "arena");
}

TEST_F(Loader, ConsoleValuesFromText) {
    ASSERT_TRUE(eng.load_scene("arena"));
    engine::Value v;
    std::string err;
    // The type passed in decides how the text is read: three numbers for a vec3 here, an object
    // path for a reference below.
    ASSERT_TRUE(engine::loader::value_from_text(eng, engine::Codec<glm::vec3>::type(), "1,2,3", v, err)) << err;
    EXPECT_EQ(v.as_vec3(), glm::vec3(1, 2, 3));
    // The path is looked up among the live objects, which is why arena is loaded first.
    ASSERT_TRUE(engine::loader::value_from_text(eng, engine::Codec<engine::ObjectRef>::type(), "/s1/head", v, err));
    EXPECT_EQ(v.as_object(), eng.find("/s1/head"));
    EXPECT_FALSE(engine::loader::value_from_text(eng, engine::Codec<int>::type(), "abc", v, err));
}

// A template that places itself, directly or through another, and a tree past
// the depth limit are each one error naming the chain; the current scene stays.
TEST_F(Loader, TemplateCyclesAndDeepTreesAreOneErrorNamingTheChain) {
    ASSERT_TRUE(eng.load_scene("arena"));
    struct Case {
        const char* scene;
        // The chain starts at the template that repeats and ends when it comes round again, as in
        // loop_a -> loop_b -> loop_a.
        std::string line;
    };
    const Case cases[] = {
        {"self_loop", "template \"self_loop\" includes itself: self_loop -> self_loop"},
        {"template_loop", "template \"loop_a\" includes itself: loop_a -> loop_b -> loop_a"},
    };
    for (const Case& c : cases) {
        engine::log::Capture cap;
        EXPECT_FALSE(eng.load_scene(c.scene));
        // Counts lines of every level, so a cycle may not add even a warning to its one error.
        ASSERT_EQ(cap.lines().size(), 1u) << c.scene;
        // The file named is the scene that was asked for, not the template in which the cycle
        // closes.
        EXPECT_NE(cap.lines()[0].text.find(std::string("scenes/") + c.scene + ".json"), std::string::npos)
            << cap.lines()[0].text;
        EXPECT_NE(cap.lines()[0].text.find(c.line), std::string::npos) << cap.lines()[0].text;
        EXPECT_NE(eng.find_with_tag("ingamegui"), nullptr) << "the current scene stays";
    }

    // 20,000 objects each inside the last; and one just inside the limit builds.
    auto nested = [](int depth) {
        // Opens depth objects and then closes them all. For depth 2 the text is {"objects":
        // [{"name": "n", "children": [{"name": "n", "children": []}]}]}.
        std::string text = "{\"objects\": [";
        for (int i = 0; i < depth; ++i) text += "{\"name\": \"n\", \"children\": [";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text + "]}";
    };
    std::vector<GameObject*> created;
    std::string error;
    // Calls the loader directly, so the message comes back in error instead of being read from the
    // log.
    EXPECT_FALSE(engine::loader::build_scene(eng, "deep.json", nested(20000), created, error));
    EXPECT_EQ(error.rfind("deep.json: /n/n/n", 0), 0u) << error.substr(0, 300);
    EXPECT_NE(error.find(": objects nest deeper than 100 levels"), std::string::npos) << error.substr(0, 300);
    // The full path of the deepest object would take 40,000 characters, two for each of 20,000
    // levels, so this bound keeps the whole path out of the message.
    EXPECT_LT(error.size(), 400u);
    EXPECT_TRUE(created.empty());
    // The limit itself is allowed; only a deeper tree is refused.
    ASSERT_TRUE(engine::loader::build_scene(eng, "deep.json", nested(engine::loader::kMaxDepth), created, error))
        << error.substr(0, 300);
    // The list holds nested objects as well as roots, one for each level.
    EXPECT_EQ(created.size(), size_t(engine::loader::kMaxDepth));
    // build_scene hands back objects that are not yet activated, and its caller has to finish the
    // job.
    eng.activate_new_objects(created);
}

// A large template (a level's environment, the in-game interface) is kept
// packed and unpacked for each instance: every instance gets the whole tree,
// its fields and its references to its own children, exactly as a small one.
TEST_F(Loader, LargeTemplatesBuildWholeInstancesEachTime) {
    // The target path starts at the template's own root, field, and leads to the last of the 300
    // children added below.
    std::string text = R"({"name": "field", "components": [{"type": "Probe", "label": "big", "hits": 7,
        "target": "/field/post_299", "points": [[1.5, 0, -2.25], [0.1, 0.2, 0.3]]}], "children": [)";
    for (int i = 0; i < 300; ++i)
        text += (i ? "," : "") + std::string(R"({"name": "post_)") + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i) + R"(, 0.5, 0], "components": [{"type": "Probe", "label": "post )" +
                std::to_string(i) + R"(, a label long enough to make the file large"}]})";
    text += "]}";
    ASSERT_GT(text.size(), 32u * 1024u);
    std::string error;
    const engine::TemplateRef big = engine::loader::parse_template(eng, "field", "field.json", text, error);
    ASSERT_NE(big, nullptr) << error;
    // The second round shows that building one instance does not use up or alter the packed
    // template.
    for (int round = 0; round < 2; ++round) {
        GameObject* o = eng.instantiate(big);
        ASSERT_NE(o, nullptr) << round;
        auto* p = o->get_component<Probe>();
        EXPECT_EQ(p->label, "big");
        EXPECT_EQ(p->hits, 7);
        ASSERT_EQ(p->points.size(), 2u);
        // 1.5 and -2.25 are exact in binary, so comparing with == is sound.
        EXPECT_EQ(p->points[0], glm::vec3(1.5f, 0.0f, -2.25f));
        ASSERT_EQ(o->transform().children().size(), 300u);
        ASSERT_TRUE(p->target);
        // In the second round two objects share the path /field/post_299. Comparing addresses
        // proves the reference leads to this instance's child and not the first one's.
        EXPECT_EQ(p->target.get(), &o->transform().children().back()->game_object());
        EXPECT_EQ(p->target->get_component<Probe>()->label, "post 299, a label long enough to make the file large");
        EXPECT_EQ(p->target->transform().local_position(), glm::vec3(299.0f, 0.5f, 0.0f));
    }
}

// A large template file named by a field is read when first placed, not when
// the scene loads (the game's scene names all thirty environments and places
// one): what it holds then is what is built, and a file that turns out
// malformed fails that placement with the error a load would have given.
TEST(LargeTemplateFiles, AreReadWhenFirstPlaced) {
    namespace fs = std::filesystem;
    engine::log::set_stderr_enabled(false);
    Probe::register_type();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("longshot_templates_" + std::to_string(::getpid()));
    fs::create_directories(dir / "templates");
    fs::create_directories(dir / "scenes");
    // The tail goes after the closing brace, so "," yields a complete document followed by a stray
    // comma, which is malformed.
    const auto big = [](const std::string& label, const std::string& tail) {
        std::string text = R"({"name": "field", "components": [{"type": "Probe", "label": ")" + label + R"("}], "children": [)";
        for (int i = 0; i < 800; ++i)
            text += (i ? "," : "") + std::string(R"({"name": "post_)") + std::to_string(i) + R"(", "position": [)" +
                    std::to_string(i) + ", 0, 0]}";
        return text + "]}" + tail;
    };
    // The temporary stream is destroyed at the end of the statement, so the file is written out
    // and closed before its size is read or the engine opens it.
    std::ofstream(dir / "templates/field.json") << big("as loaded", "");
    std::ofstream(dir / "templates/broken.json") << big("broken", ",");
    // Below this size the test would not reach the deferred reading. Checking broken.json covers
    // field.json too: "broken" and the comma are 7 characters against 9 in "as loaded", and the
    // rest is the same.
    ASSERT_GE(fs::file_size(dir / "templates/broken.json"), engine::loader::kLargeTemplateBytes);
    std::ofstream(dir / "scenes/fields.json") << R"({"objects": [
        {"name": "a", "components": [{"type": "Probe", "spawn": "field"}]},
        {"name": "b", "components": [{"type": "Probe", "spawn": "broken"}]}]})";
    {
        Engine eng{engine::EngineConfig{dir.string(), 1, true}};
        engine::log::Capture log;
        // Succeeds although broken.json is malformed, because nothing has placed that template
        // yet.
        ASSERT_TRUE(eng.load_scene("fields"));
        // Changed after the scene load and before the first placement, so the label tells which of
        // the two read the file.
        std::ofstream(dir / "templates/field.json", std::ios::trunc) << big("as placed", "");
        for (int round = 0; round < 2; ++round) {
            GameObject* o = eng.instantiate(eng.find("a")->get_component<Probe>()->spawn);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->get_component<Probe>()->label, "as placed");
            EXPECT_EQ(o->transform().children().size(), 800u);
            EXPECT_EQ(eng.instantiate(eng.find("b")->get_component<Probe>()->spawn), nullptr);
        }
        // One error per round: a failed placement fails again, with the same message, when it is
        // repeated. The next line rules out errors of any other kind.
        EXPECT_EQ(log.count(engine::log::Level::Error, "broken.json: malformed JSON"), 2);
        EXPECT_EQ(log.count(engine::log::Level::Error), 2);
    }
    fs::remove_all(dir);
}
