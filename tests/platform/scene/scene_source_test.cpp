// The engine reads scenes and templates only through the SceneSource it holds.
#include <gtest/gtest.h>

#include "platform/core/scene_source.h"
#include "platform/log/log.h"
#include "platform/scene/json_scene_source.h"
#include "support/probe.h"

using engine::Engine;
using engine::GameObject;

namespace {

/// A source with no files: a scene document is a list of object names, one a
/// line, and every template is one object named after the template.
struct ListSource : engine::SceneSource {
    // Records the building and loading calls in order. scene_file and read_scene are const and
    // leave no entry here.
    std::vector<std::string> calls;

    // The result only labels messages; no file of that name has to exist.
    std::string scene_file(const Engine&, std::string_view name) const override {
        return "list:" + std::string(name);
    }
    bool read_scene(const Engine&, std::string_view name, std::string& text) const override {
        // Returning false is how a source says it has no such scene; the engine then logs the
        // error, naming what scene_file returned.
        if (name != "two") return false;
        text = "first\nsecond";
        return true;
    }
    bool build_scene(Engine& eng, std::string_view file, std::string_view text, std::vector<GameObject*>& created,
                     std::string& error) override {
        calls.push_back("build_scene " + std::string(file));
        // On failure nothing has been created, and the error starts with the file label so that
        // the engine can log it as it is.
        if (text.empty()) {
            error = std::string(file) + ": empty";
            return false;
        }
        size_t at = 0;
        // For "first\nsecond", 12 characters long, the first pass takes 0 to 5 and moves at to 6.
        // The second finds no newline, so min turns npos into 12, and at becomes 13, which ends
        // the loop. Because of <=, a trailing newline would add one object with an empty name.
        while (at <= text.size()) {
            size_t end = std::min(text.find('\n', at), text.size());
            // Left unactivated and handed back through created, so that the engine decides when
            // awake runs.
            GameObject* o = eng.create_object_unactivated(std::string(text.substr(at, end - at)), nullptr);
            o->add_component<Probe>();
            created.push_back(o);
            at = end + 1;
        }
        return true;
    }
    std::shared_ptr<const engine::TemplateAsset> load_template(Engine&, std::string_view name,
                                                               std::string&) override {
        calls.push_back("load_template " + std::string(name));
        // Accepts every name and never fails, so a null template in these tests cannot come from
        // this source.
        return std::make_shared<engine::TemplateAsset>(std::string(name), "list:" + std::string(name));
    }
    GameObject* build_template(Engine& eng, const engine::TemplateAsset& tmpl, std::vector<GameObject*>& created,
                               std::string&) override {
        calls.push_back("build_template " + tmpl.name());
        GameObject* o = eng.create_object_unactivated(tmpl.name(), nullptr);
        o->add_component<Probe>();
        // The root is returned and also listed in created, since the engine activates what is in
        // the list.
        created.push_back(o);
        return o;
    }
};

class SceneSources : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        Probe::register_type();
    }
    Engine eng{engine::EngineConfig{SCENE_FIXTURES, 1, true}};
};

}  // namespace

TEST_F(SceneSources, TheEngineBuildsScenesAndTemplatesThroughTheSourceItHolds) {
    // Kept as a ListSource pointer so that its calls can be read after the engine has used it.
    auto source = std::make_shared<ListSource>();
    eng.set_scene_source(source);
    ASSERT_TRUE(eng.load_scene("two"));
    ASSERT_NE(eng.find("second"), nullptr);
    // The source never activates anything, so awake here shows the engine did it after the build.
    EXPECT_EQ(eng.find("first")->get_component<Probe>()->calls.front(), "awake");
    EXPECT_EQ(eng.active_scene(), "two");

    // Asked once per name; every instance is built by the source.
    engine::TemplateRef t = eng.load_template("crate");
    // The same pointer comes back, so the second request was answered without the source being
    // asked again.
    EXPECT_EQ(eng.load_template("crate"), t);
    // glm::quat takes w first, so this is the identity rotation.
    ASSERT_NE(eng.instantiate(t, {1, 2, 3}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(eng.find("crate")->transform().position(), glm::vec3(1, 2, 3));

    engine::log::Capture cap;
    EXPECT_FALSE(eng.load_scene("arena"));  // this source has no such scene, though the folder has
    EXPECT_TRUE(cap.contains("Scene 'arena' couldn't be loaded: no file list:arena"));
    // The text goes straight to build_scene without read_scene, under the label list:empty. The
    // check before the swap fails, so this load makes one build_scene call where the good scene
    // made two.
    EXPECT_FALSE(eng.load_scene_from_text("empty", ""));
    EXPECT_TRUE(cap.contains("list:empty: empty"));
    EXPECT_NE(eng.find("first"), nullptr);  // the current scene stays

    // The document is checked once before the current scene goes, then built.
    EXPECT_EQ(source->calls, (std::vector<std::string>{"build_scene list:two", "build_scene list:two",
                                                       "load_template crate", "build_template crate",
                                                       "build_scene list:empty"}));
}

TEST_F(SceneSources, WithNoSourceEveryLoadIsOneClearErrorAndTheSceneStays) {
    // Has to come before the source is removed, because loading from text needs one as well.
    ASSERT_TRUE(eng.load_scene_from_text("keep", R"({"objects":[{"name":"survivor"}]})"));
    eng.set_scene_source(nullptr);
    engine::log::Capture cap;
    EXPECT_FALSE(eng.load_scene("arena"));
    EXPECT_FALSE(eng.load_scene_from_text("x", R"({"objects":[]})"));
    EXPECT_EQ(eng.load_template("soldier"), nullptr);
    // An operation is returned even on failure. It is already done and failed before a frame is
    // stepped, so a caller waiting on it does not wait for ever.
    auto op = eng.load_scene_async("arena");
    EXPECT_TRUE(op->is_done());
    EXPECT_TRUE(op->failed());
    // One error for each of the four requests: the scene, the text, the template and the
    // background load. The next line shows there were no others.
    EXPECT_EQ(cap.count(engine::log::Level::Error, "No scene source installed"), 4);
    EXPECT_EQ(cap.count(engine::log::Level::Error), 4);
    // Gives a wrongly queued load the chance to take effect before the scene is checked.
    eng.step_frame();
    EXPECT_NE(eng.find("survivor"), nullptr);
    EXPECT_EQ(eng.active_scene(), "keep");
}

TEST_F(SceneSources, TheJsonSourceRefusesATemplateItDidNotRead) {
    // Built by hand with a name and a file label only, so it holds nothing the JSON loader parsed.
    auto foreign = std::make_shared<engine::TemplateAsset>("crate", "list:crate");
    engine::log::Capture cap;
    EXPECT_EQ(eng.instantiate(foreign), nullptr);
    EXPECT_TRUE(cap.contains("list:crate: not a template the JSON loader read"));
    // No scene was loaded in this test, so zero means the refused template left no object behind.
    EXPECT_EQ(eng.object_count(), 0u);
}

TEST(SceneSourceDefault, NewEnginesTakeTheInstalledDefault) {
    // Test programs link the JSON source as the default, as the program installs it.
    ASSERT_NE(dynamic_cast<engine::JsonSceneSource*>(Engine::default_scene_source().get()), nullptr);
    // The default is shared by the whole process, so it is saved here and put back below;
    // otherwise later tests would get the list source.
    auto saved = Engine::default_scene_source();
    auto list = std::make_shared<ListSource>();
    Engine::set_default_scene_source(list);
    {
        // An engine takes the default when it is constructed, so the new default has to be in
        // place before this line.
        Engine eng;
        EXPECT_EQ(eng.scene_source(), list.get());
    }
    Engine::set_default_scene_source(saved);
    Engine eng;
    EXPECT_EQ(eng.scene_source(), saved.get());
}
