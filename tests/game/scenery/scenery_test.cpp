// Scene dressing: the preset modes and their fog rules, the scene stripping,
// and the prop behaviours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/play_state.h"
#include "game/level/GameManager.h"
#include "game/level/level_module.h"
#include "game/scenery/level_look.h"
#include "game/scenery/scenery_module.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"

namespace {

using engine::render::LightComponent;
using engine::render::MeshRenderer;
using engine::render::RenderSettings;

// The scene's designed sky, ambient light and fog, before any preset.
const char* kDesignedSettings = R"({"name":"settings","components":[{"type":"RenderSettings","skybox":"designed_sky",
  "ambient_color":[0.5,0.5,0.5,0.5],"fog_color":[0.25,0.25,0.25,0.25],"fog_density":0.01}]})";

// These repeat the ambient_color entries in load_env in the same order, so preset 0 is red, 1 is
// green and 2 is blue. Change both together.
const glm::vec4 kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1);

// Builds small scenes from JSON text, lets them start in a stepped frame and reads the outcome
// from the scene's own objects. A test calls boot first, since there is no engine before that,
// then sets the static level number and loads the scene. The level number must be in place before
// the first frame, because the presets are chosen by it. The accessors look their object up by
// path on each call, so they keep working after a second boot.
class SceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        game::register_level_types(r);
        game::register_scenery_types(r);
        engine::physics::register_physics_types(r);
        engine::render::register_render_types(r);
        game::reset_play_state();
    }
    void boot(uint64_t seed = 1) {
        // The old engine is destroyed before the new one is built. Assigning straight over it
        // would construct the second engine while the first still exists, which matters for tests
        // that boot twice.
        eng.reset();
        engine::EngineConfig cfg;
        cfg.seed = seed;
        eng = std::make_unique<engine::Engine>(cfg);
    }
    /// A level scene with the presets (red, green, blue; the green one has no sky).
    void load_env(const std::string& mode, const std::string& table, int random_after_no, bool should_not_fog,
                  const std::string& fog = "0") {
        // The mode, table and fog arguments are pasted in as raw JSON, so they must be valid
        // there: a number such as 2, or an array such as [0,2,1].
        std::string json = std::string(R"({"objects":[)") + kDesignedSettings + R"(,
          {"name":"sun","components":[{"type":"Light","colour":[1,1,1,1]}]},
          {"name":"env","tag":"env","components":[{"type":"array_start_pos","should_not_fog":)" +
                           std::string(should_not_fog ? "true" : "false") + R"(}]},
          {"name":"meta","components":[{"type":"env_start_meta","skyboxes":["sky_red","","sky_blue"],
            "ambient_color":[[1,0,0,1],[0,1,0,1],[0,0,1,1]],"public_seq_array":)" +
                           table + R"(,"random_after_no":)" + std::to_string(random_after_no) +
                           R"(,"start_effects_type":)" + mode + R"(,"fog_value":)" + fog +
                           R"(,"dir_light":"/sun"}]}]})";
        // A failed assertion here leaves only this helper, not the test that called it. The test
        // then carries on with a scene that has not run its frame, so later failures may be mere
        // consequences.
        ASSERT_TRUE(eng->load_scene_from_text("t", json));
        eng->step_frame();
    }
    RenderSettings* rs() { return eng->find("/settings")->get_component<RenderSettings>(); }
    LightComponent* sun() { return eng->find("/sun")->get_component<LightComponent>(); }
    game::level_look* meta() { return eng->find("/meta")->get_component<game::level_look>(); }
    /// The preset a fresh engine with `seed` draws at random.
    static int random_preset(uint64_t seed) { return engine::Random(seed).range(0, 3); }
    /// A seed whose random preset is not `p`.
    static uint64_t seed_avoiding(int p) {
        // The prediction uses a fresh generator, so it holds only while the preset is the first
        // number the engine draws. Avoiding p means a test that expects p from the table cannot
        // pass through the random fallback.
        uint64_t s = 1;
        while (random_preset(s) == p) ++s;
        return s;
    }

    std::unique_ptr<engine::Engine> eng;
};

}  // namespace

TEST_F(SceneryTest, PublicSeqTakesTheLevelsEntryAndIgnoresNoFog) {
    boot(seed_avoiding(2));
    game::GameManager::level_no = 1;
    // The level number indexes the table directly, counting from zero: level 1 in [0,2,1] gives
    // preset 2, the blue one.
    load_env("2", "[0,2,1]", 0, /*should_not_fog=*/true);
    EXPECT_EQ(meta()->chosen_preset(), 2);
    EXPECT_EQ(rs()->skybox, "sky_blue");
    EXPECT_EQ(rs()->ambient_light, kBlue);
    EXPECT_EQ(rs()->fog_colour, kBlue);
    // The density within the range is not fixed by the preset, so only its bounds are checked.
    EXPECT_GE(rs()->fog_density, 0.003f);
    EXPECT_LE(rs()->fog_density, 0.005f);
    EXPECT_EQ(sun()->colour, glm::vec4(1.0f));  // only random_after recolours the sun
}

TEST_F(SceneryTest, PublicSeqEntryMinusOneOrBeyondTheTableKeepsTheRandomPreset) {
    // Level 1 reads the entry -1 and level 5 lies past the two entries; both must fall back to the
    // random preset. Booting inside the loop restarts the generator, otherwise the second pass
    // would see a later draw.
    for (int level : {1, 5}) {
        boot(7);
        game::GameManager::level_no = level;
        load_env("2", "[0,-1]", 0, false);
        EXPECT_EQ(meta()->chosen_preset(), random_preset(7)) << level;
    }
}

TEST_F(SceneryTest, RandomAfterFollowsTheTableUpToItsLastLevelAndAlwaysRecoloursTheSun) {
    boot(seed_avoiding(0));
    // Level 2 equals random_after_no and still follows the table, whose entry 2 is preset 0. Level
    // 3 below also has an entry, but it is past the limit, so the random draw decides.
    game::GameManager::level_no = 2;
    load_env("1", "[1,1,0,0]", 2, false);
    EXPECT_EQ(meta()->chosen_preset(), 0);
    EXPECT_EQ(sun()->colour, kRed);

    boot(9);
    game::GameManager::level_no = 3;  // beyond random_after_no
    load_env("1", "[1,1,0,0]", 2, false);
    int p = random_preset(9);
    EXPECT_EQ(meta()->chosen_preset(), p);
    const glm::vec4 colours[] = {kRed, kGreen, kBlue};
    EXPECT_EQ(sun()->colour, colours[p]);
    EXPECT_EQ(rs()->fog_colour, colours[p]);
}

TEST_F(SceneryTest, RandomModesHonourNoFog) {
    // In mode 1, level 1 is already past a random_after_no of 0, so both modes end up with a
    // random preset. Honouring the flag pins the density to the bottom of its range, 0.003.
    for (const char* mode : {"0", "1"}) {
        boot(3);
        game::GameManager::level_no = 1;
        load_env(mode, "[]", 0, /*should_not_fog=*/true);
        EXPECT_FLOAT_EQ(rs()->fog_density, 0.003f) << mode;
    }
}

TEST_F(SceneryTest, PresetWithoutSkyChangesOnlyAmbientFogAndSun) {
    boot(seed_avoiding(1));
    game::GameManager::level_no = 0;  // corrected to 1 by nobody here: stays 0
    // Level 0 takes the entry 1, the green preset, whose sky name is empty. An empty name means
    // the scene's own sky stays, while the other settings still change.
    load_env("1", "[1]", 5, false);
    EXPECT_EQ(meta()->chosen_preset(), 1);
    EXPECT_EQ(rs()->skybox, "designed_sky");
    EXPECT_EQ(rs()->ambient_light, kGreen);
    EXPECT_EQ(rs()->fog_colour, kGreen);
    EXPECT_EQ(sun()->colour, kGreen);
}

TEST_F(SceneryTest, NoFogLeavesTheDesignedFog) {
    boot(4);
    game::GameManager::level_no = 1;
    load_env("0", "[]", 0, false, "1");
    EXPECT_EQ(rs()->fog_colour, glm::vec4(0.25f));
    EXPECT_FLOAT_EQ(rs()->fog_density, 0.01f);
    // Applying the fog again by hand must respect the same setting, not just the first run at
    // start.
    meta()->fog_settings();
    EXPECT_FLOAT_EQ(rs()->fog_density, 0.01f);
}

TEST_F(SceneryTest, SeqChangesNothing) {
    boot(4);
    load_env("3", "[2,2]", 0, false);
    EXPECT_EQ(rs()->skybox, "designed_sky");
    EXPECT_EQ(rs()->ambient_light, glm::vec4(0.5f));
    EXPECT_FLOAT_EQ(rs()->fog_density, 0.01f);
}

TEST_F(SceneryTest, EmptyPresetListsAreHarmless) {
    boot(4);
    // The entry for level 0 is 5, which points past preset lists that are empty here, and there is
    // no sun either. The component has to get through its start without indexing any of them.
    ASSERT_TRUE(eng->load_scene_from_text("t", std::string(R"({"objects":[)") + kDesignedSettings + R"(,
      {"name":"meta","components":[{"type":"env_start_meta","public_seq_array":[5],"start_effects_type":2}]}]})"));
    game::GameManager::level_no = 0;
    eng->step_frame();
    EXPECT_EQ(rs()->skybox, "designed_sky");
}

TEST_F(SceneryTest, TonerSwitchesShadowsOffAndRemovesMeshColliders) {
    boot();
    // Each object lacks something: the rock has no collider and the ground no renderer. The two
    // clean-ups therefore have to work independently, and the ground's box collider shows that
    // only mesh colliders go.
    ASSERT_TRUE(eng->load_scene_from_text("t", R"({"objects":[
      {"name":"house","components":[{"type":"MeshRenderer"},{"type":"MeshCollider"}]},
      {"name":"rock","components":[{"type":"MeshRenderer"}]},
      {"name":"ground","components":[{"type":"MeshCollider"},{"type":"BoxCollider"}]},
      {"name":"toner","components":[{"type":"env_component_toner"}]}]})"));
    eng->step_frame();
    for (const char* o : {"/house", "/rock"}) {
        auto* mr = eng->find(o)->get_component<MeshRenderer>();
        EXPECT_FALSE(mr->cast_shadows) << o;
        EXPECT_FALSE(mr->receive_shadows) << o;
    }
    EXPECT_EQ(eng->find("/house")->get_component("MeshCollider"), nullptr);
    EXPECT_EQ(eng->find("/ground")->get_component("MeshCollider"), nullptr);
    EXPECT_NE(eng->find("/ground")->get_component("BoxCollider"), nullptr);
}

TEST_F(SceneryTest, RotateTurnsAboutItsOwnAxisOrLogsABadAxis) {
    boot();
    ASSERT_TRUE(eng->load_scene_from_text("t", R"({"objects":[
      {"name":"fan","components":[{"type":"rotate","speed":30}]},
      {"name":"bad","components":[{"type":"rotate","rotate_along":"w"}]}]})"));
    engine::log::Capture cap;
    // Sixty frames are one second, so a speed of 30 turns the fan by 30 degrees and its forward x
    // becomes sin 30, or 0.5. The bad axis is reported in each frame, hence 60 messages, and that
    // object never turns.
    for (int i = 0; i < 60; ++i) eng->step_frame();
    glm::vec3 fwd = eng->find("/fan")->transform().forward();
    EXPECT_NEAR(fwd.x, std::sin(glm::radians(30.0f)), 1e-3f);
    EXPECT_EQ(eng->find("/bad")->transform().forward(), glm::vec3(0, 0, 1));
    EXPECT_EQ(cap.count(engine::log::Level::Info, "please! check your cordinate for rotating for bad"), 60);
}

TEST_F(SceneryTest, DetachersMakeTheirObjectARootInPlace) {
    boot();
    ASSERT_TRUE(eng->load_scene_from_text("t", R"({"objects":[
      {"name":"holder","position":[5,0,0],"children":[
        {"name":"a","position":[1,0,0],"components":[{"type":"remove_parent"}]},
        {"name":"b","position":[0,2,0],"components":[{"type":"disbale_parent"}]}]}]})"));
    eng->step_frame();
    for (const char* name : {"a", "b"}) {
        engine::GameObject* o = eng->find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->transform().parent(), nullptr);
    }
    // World positions must survive the detaching: the holder at x 5 plus the local x 1 gives 6.
    // Keeping the local position instead would move the object to x 1.
    EXPECT_EQ(eng->find("a")->transform().position(), glm::vec3(6, 0, 0));
    EXPECT_EQ(eng->find("b")->transform().position(), glm::vec3(5, 2, 0));
}

TEST_F(SceneryTest, DebrisIsPushedApartAndUpwards) {
    boot();
    // Only this test installs physics, because the pushed parts must gain real velocities. Gravity
    // is off for them, so their vertical speed comes from the burst alone.
    engine::physics::install_physics(*eng);
    ASSERT_TRUE(eng->load_scene_from_text("t", R"({"objects":[
      {"name":"p1","position":[2,1,0],"components":[{"type":"BoxCollider"},{"type":"Rigidbody","use_gravity":false}]},
      {"name":"p2","position":[-3,1,0],"components":[{"type":"BoxCollider"},{"type":"Rigidbody","use_gravity":false}]},
      {"name":"burst","components":[{"type":"upperja","parts":["/p1","/p2"]}]}]})"));
    for (int i = 0; i < 3; ++i) eng->step_frame();
    glm::vec3 v1 = eng->find("/p1")->get_component<engine::physics::Rigidbody>()->velocity();
    glm::vec3 v2 = eng->find("/p2")->get_component<engine::physics::Rigidbody>()->velocity();
    EXPECT_GT(v1.x, 0.0f);
    EXPECT_LT(v2.x, 0.0f);
    // The first part lies 2 units to the side and 1 up, so a purely outward push would give it
    // half as much speed upwards as sideways. More upwards than sideways shows that a lift is
    // added.
    EXPECT_GT(v1.y, v1.x);
}
