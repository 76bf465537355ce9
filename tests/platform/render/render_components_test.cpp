// The render components through the engine, headless: what a frame would draw.
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/render/tracer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

namespace {

// Draw items follow the order of the renderers here (crate, gun, soldier), and tests index the
// list by that order, so adding or moving a renderer shifts their indices. The gun's layer 8
// matches the weapon camera's culling_mask: 1 << 8 is 256. Only "view" carries the MainCamera tag.
const char* kScene = R"({"objects": [
  {"name": "view", "tag": "MainCamera", "position": [0, 2, -10],
   "components": [{"type": "Camera", "field_of_view": 50, "far_clip_plane": 500}]},
  {"name": "weapon_view", "components": [{"type": "Camera", "depth": 1, "clear_flags": "depth", "culling_mask": 256,
                                          "draw_effects": false}]},
  {"name": "sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "colour": [1, 0.5, 0.25, 1], "intensity": 0.8}]},
  {"name": "settings", "components": [{"type": "RenderSettings", "fog_density": 0.01, "fog_colour": "#336699",
                                       "ambient_light": [0.2, 0.3, 0.4, 1], "shadows": false}]},
  {"name": "crate", "position": [3, 0, 5], "components": [{"type": "MeshRenderer", "model": "crate", "colour": [1, 0, 0, 1]}]},
  {"name": "gun", "layer": 8, "components": [{"type": "MeshRenderer", "model": "fp_auto_gun", "cast_shadows": false}]},
  {"name": "soldier", "position": [0, 0, 20], "components": [
     {"type": "MeshRenderer", "model": "soldier", "spawn_parts": true, "texture": "camo_desert"},
     {"type": "HealthBar", "fill": 0.5}]},
  {"name": "smoke", "position": [1, 0, 1], "components": [{"type": "ParticleEffect", "effect": "smoke"}]}
]})";

// Gives each test a new engine with kScene loaded and stepped once. frame and list are reused
// between build_frame calls, which must refill them and not append, since sizes are compared after
// a second build. rs points at what install_render returned and is not freed here.
struct RenderScene : ::testing::Test {
    Engine eng;
    RenderSystem* rs = nullptr;
    Frame frame;
    RenderList list;

    void SetUp() override {
        log::set_stderr_enabled(false);
        // Component types have to be known before scene text that names them is loaded. The
        // registry is one shared instance, so repeated registration by later tests has to be
        // harmless.
        register_render_types(Registry::instance());
        rs = &install_render(eng);
        ASSERT_TRUE(eng.load_scene_from_text("t", kScene));
        eng.step_frame();
    }
    // Builds a new frame, then counts the items that share a bit with the argument.
    // DrawItem::layer holds a bit, not a layer number: layer 0 is 1u, layer 8 is 1u << 8. The list
    // stays filled for the caller to read afterwards.
    int items_at_layer(uint32_t bits) {
        rs->build_frame(frame, list);
        int n = 0;
        for (const DrawItem& i : list.items) n += (i.layer & bits) != 0;
        return n;
    }
    GameObject* obj(const char* path) { return eng.find(path); }
};

}  // namespace

TEST_F(RenderScene, CamerasFollowTheirObjectsInDepthOrder) {
    rs->build_frame(frame, list);
    ASSERT_EQ(frame.cameras.size(), 2u);
    const Camera& view = frame.cameras[0].depth == 0 ? frame.cameras[0] : frame.cameras[1];
    EXPECT_EQ(view.position, glm::vec3(0, 2, -10));
    EXPECT_FLOAT_EQ(view.fov_y, 50.0f);
    EXPECT_FLOAT_EQ(view.far_plane, 500.0f);
    const Camera& weapon = frame.cameras[0].depth == 1 ? frame.cameras[0] : frame.cameras[1];
    EXPECT_EQ(weapon.clear, Clear::DepthOnly);
    EXPECT_EQ(weapon.culling_mask, 256u);
    EXPECT_FALSE(weapon.effects);

    obj("weapon_view")->set_active(false);
    rs->build_frame(frame, list);
    EXPECT_EQ(frame.cameras.size(), 1u);
}

TEST_F(RenderScene, AWholeWindowCameraAboveTheViewTakesItOverUntilItGoes) {
    // A kill camera that paints the whole window at a higher depth: the view
    // and the weapon camera stacked on it would only be painted over.
    GameObject* kill_cam = eng.create_object("kill_cam");
    kill_cam->transform().set_position({5, 1, 30});
    // No step runs between these changes and the build, so the new component is read as it stands.
    // Its depth 2 is above the others' 0 and 1, and with the default viewport and clear flags it
    // leaves one camera of three.
    kill_cam->add_component<CameraComponent>()->depth = 2;
    rs->build_frame(frame, list);
    ASSERT_EQ(frame.cameras.size(), 1u);
    EXPECT_EQ(frame.cameras[0].position, glm::vec3(5, 1, 30));

    // A camera over only part of the window, or one that keeps the picture, hides nothing.
    kill_cam->get_component<CameraComponent>()->viewport = {0.7f, 0.7f, 0.3f, 0.3f};
    rs->build_frame(frame, list);
    EXPECT_EQ(frame.cameras.size(), 3u);

    eng.destroy(kill_cam);
    eng.step_frame();
    rs->build_frame(frame, list);
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].position, glm::vec3(0, 2, -10));  // the view again
}

TEST_F(RenderScene, RenderersDrawEveryPartOnTheirObjectsLayer) {
    const ModelDef* crate = rs->model("crate");
    const ModelDef* gun = rs->model("fp_auto_gun");
    const ModelDef* soldier = rs->model("soldier");
    ASSERT_TRUE(crate && gun && soldier);
    EXPECT_EQ(items_at_layer(1u), static_cast<int>(crate->parts.size() + soldier->parts.size()));
    EXPECT_EQ(items_at_layer(1u << 8), static_cast<int>(gun->parts.size()));
    // The crate's only part stands at its object, lifted by its rest offset, tinted red.
    const DrawItem& first = list.items.front();
    // The list still holds the frame from the last items_at_layer call, and the crate is the first
    // renderer in the scene. Its object stands at y 0, so the 0.5 comes from the model.
    EXPECT_NEAR(first.model[3].x, 3.0f, 1e-5f);
    EXPECT_NEAR(first.model[3].y, 0.5f, 1e-5f);
    EXPECT_EQ(first.colour, glm::vec4(1, 0, 0, 1));

    obj("crate")->get_component<MeshRenderer>()->set_enabled(false);
    EXPECT_EQ(items_at_layer(1u), static_cast<int>(soldier->parts.size()));
}

TEST_F(RenderScene, SpawnedPartsAreChildObjectsThatMoveTheirPieces) {
    auto* r = obj("soldier")->get_component<MeshRenderer>();
    GameObject* arm = eng.find("/soldier/hips/torso/upper_arm_l");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(r->part("upper_arm_l"), arm);
    EXPECT_EQ(r->part("tail"), nullptr);

    const int index = r->definition()->part_index("lower_arm_l");
    // Soldier items follow the crate's and the gun's, in sign-in order.
    const size_t first = 1 + rs->model("fp_auto_gun")->parts.size();
    auto lower_arm_z = [&] {
        rs->build_frame(frame, list);
        return list.items[first + static_cast<size_t>(index)].model[3].z;
    };
    const float before = lower_arm_z();
    // This quaternion constructor takes w first, so the value is the identity. The upper arm is
    // turned but the lower arm is measured, so the change has to travel through the parent. The
    // check needs a model whose arm rests at some other angle.
    arm->transform().set_local_rotation(glm::quat(1, 0, 0, 0));  // arm hangs straight down
    EXPECT_NE(lower_arm_z(), before);

    // A hidden part is not drawn (and neither are the parts hanging from it).
    const size_t all = list.items.size();
    arm->set_active(false);
    rs->build_frame(frame, list);
    EXPECT_EQ(list.items.size(), all - 3);  // upper arm, lower arm, hand
}

TEST_F(RenderScene, EnvironmentComesFromSettingsAndTheSun) {
    const Environment env = rs->environment();
    EXPECT_FLOAT_EQ(env.fog_density, 0.01f);
    EXPECT_NEAR(env.fog_colour.b, 0x99 / 255.0f, 1e-6f);
    EXPECT_EQ(env.ambient, glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_FALSE(env.shadows);
    // Colour and intensity stay apart: the 0.8 is not multiplied into the colour, and the scene's
    // alpha is dropped.
    EXPECT_EQ(env.sun_colour, glm::vec3(1, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(env.sun_intensity, 0.8f);
    const glm::vec3 fwd = obj("sun")->transform().forward();
    EXPECT_NEAR(glm::dot(glm::normalize(env.sun_direction), fwd), 1.0f, 1e-5f);

    // The game changes the scene's settings at run time (environment presets).
    RenderSettings::current(eng)->fog_density = 0.002f;
    // The environment is asked for again without a step, so it has to reflect the live settings
    // component, not values kept from loading.
    EXPECT_FLOAT_EQ(rs->environment().fog_density, 0.002f);
}

TEST_F(RenderScene, HealthBarsAndParticlesReachTheList) {
    rs->build_frame(frame, list);
    ASSERT_EQ(list.billboards.size(), 1u);
    EXPECT_FLOAT_EQ(list.billboards[0].fill, 0.5f);
    EXPECT_NEAR(list.billboards[0].position.y, 2.2f, 1e-5f);
    obj("soldier")->send_message("set_fill", Value(0.25f));
    rs->build_frame(frame, list);
    EXPECT_FLOAT_EQ(list.billboards[0].fill, 0.25f);

    EXPECT_GT(list.particles.size(), 0u);
    // These 300 steps let the smoke run out. The "play" message below then has to fill the list
    // without another step.
    for (int i = 0; i < 60 * 5; ++i) eng.step_frame();
    rs->build_frame(frame, list);
    EXPECT_EQ(list.particles.size(), 0u);  // smoke played once and faded
    obj("smoke")->send_message("play");
    rs->build_frame(frame, list);
    EXPECT_GT(list.particles.size(), 0u);
}

TEST_F(RenderScene, ParticlesStandStillWhileTheGameIsPaused) {
    rs->build_frame(frame, list);
    const glm::vec3 p = list.particles.at(0).position;
    eng.time().time_scale = 0.0f;
    for (int i = 0; i < 10; ++i) eng.step_frame();
    rs->build_frame(frame, list);
    // The comparison is exact, so at time scale 0 the ten steps may not move the particle even by
    // a rounding error.
    EXPECT_EQ(list.particles.at(0).position, p);
}

TEST_F(RenderScene, ScreenRayThroughTheCentreLooksForward) {
    glm::vec3 origin, dir;
    ASSERT_TRUE(rs->screen_ray({640, 360}, origin, dir));
    EXPECT_NEAR(dir.z, 1.0f, 1e-5f);
    // The camera stands at z -10 and the ray starts on its near plane, 0.3 ahead, which gives
    // -9.7. A centre of (640, 360) implies a screen of 1280 by 720, with y counted upward.
    EXPECT_NEAR(origin.z, -10.0f + 0.3f, 1e-4f);
    // The top edge of the screen is half the vertical field of view up.
    ASSERT_TRUE(rs->screen_ray({640, 720}, origin, dir));
    // The camera looks along +Z, so atan2(y, z) is the ray's elevation: half of the 50 degree
    // field of view is 25.
    EXPECT_NEAR(glm::degrees(std::atan2(dir.y, dir.z)), 25.0f, 1e-3f);
    obj("view")->set_tag("Untagged");
    // The ray needs a camera tagged MainCamera; the weapon camera is still in the scene but does
    // not stand in for it.
    EXPECT_FALSE(rs->screen_ray({640, 360}, origin, dir));
}

TEST(RenderComponents, BadModelsAndEffectsAreReportedOnce) {
    log::set_stderr_enabled(false);
    // The capture starts before the scene loads, so errors from loading, stepping and building all
    // count. Two objects share one missing model to show that it is logged once. The load itself
    // succeeds, because an unknown name is logged and does not fail the scene.
    log::Capture cap;
    Engine eng;
    register_render_types(Registry::instance());
    RenderSystem& rs = install_render(eng);
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects": [
      {"name": "a", "components": [{"type": "MeshRenderer", "model": "no_such_model"}]},
      {"name": "b", "components": [{"type": "MeshRenderer", "model": "no_such_model"}]},
      {"name": "c", "components": [{"type": "MeshRenderer", "model": "../secrets"}]},
      {"name": "d", "components": [{"type": "ParticleEffect", "effect": "confetti"}]},
      {"name": "e", "components": [{"type": "Camera", "clear_flags": "sky"}]}
    ]})"));
    eng.step_frame();
    Frame f;
    RenderList l;
    rs.build_frame(f, l);
    EXPECT_TRUE(l.items.empty());
    EXPECT_EQ(cap.count(log::Level::Error, "no_such_model"), 1);
    EXPECT_EQ(cap.count(log::Level::Error, "must be a plain file name"), 1);
    EXPECT_EQ(cap.count(log::Level::Error, "unknown effect \"confetti\""), 1);
    EXPECT_EQ(cap.count(log::Level::Error, "clear_flags \"sky\""), 1);
    std::string err;
    EXPECT_FALSE(rs.request_screenshot("/tmp/x.png", &err));
    EXPECT_NE(err.find("need a window"), std::string::npos);
}

TEST(RenderComponents, ATracerStreaksBehindItsObjectAndFlashesOnceWhereItSetOff) {
    log::set_stderr_enabled(false);
    log::Capture cap;
    Engine eng;
    register_render_types(Registry::instance());
    RenderSystem& rs = install_render(eng);
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects": [
      {"name": "round", "position": [0, 1, 0], "components": [
         {"type": "Tracer", "length": 5, "width": 0.05, "min_pixels": 3, "flash": "muzzle_flash"}]},
      {"name": "bad", "components": [{"type": "Tracer", "flash": "confetti"}]}
    ]})"));
    eng.step_frame();
    Frame f;
    RenderList l;
    rs.build_frame(f, l);
    EXPECT_TRUE(l.streaks.empty()) << "nothing to draw before it moves";
    EXPECT_EQ(rs.particles().alive(), 0u);

    GameObject* round = eng.find("/round");
    round->transform().set_position({0, 1, 2});
    eng.step_frame();
    rs.build_frame(f, l);
    ASSERT_EQ(l.streaks.size(), 1u);
    EXPECT_EQ(l.streaks[0].head, glm::vec3(0, 1, 2));
    // The round has flown 2, less than its length of 5, so the tail stays where it set off, at z
    // 0. In the next move the head reaches 40 and the full length applies: 40 - 5 = 35.
    EXPECT_EQ(l.streaks[0].tail, glm::vec3(0, 1, 0)) << "no longer than it has flown";
    EXPECT_FLOAT_EQ(l.streaks[0].min_pixels, 3.0f);
    const size_t flash = rs.particles().alive();
    EXPECT_GT(flash, 0u) << "the muzzle flash";

    round->transform().set_position({0, 1, 40});
    eng.step_frame();
    rs.build_frame(f, l);
    ASSERT_EQ(l.streaks.size(), 1u);
    EXPECT_NEAR(l.streaks[0].tail.z, 35.0f, 1e-4f) << "capped at its length";
    // The count may fall as flash particles die during the step, but a second flash would raise
    // it.
    EXPECT_LE(rs.particles().alive(), flash) << "one flash only";
    EXPECT_EQ(cap.count(log::Level::Error, "unknown flash effect \"confetti\""), 0) << "the bad one never moved";

    // The flash name is reported when the tracer sets off, not when it loads, so this first move
    // is what brings the error.
    eng.find("/bad")->transform().set_position({1, 0, 0});
    eng.step_frame();
    EXPECT_EQ(cap.count(log::Level::Error, "unknown flash effect \"confetti\""), 1);

    eng.destroy(round);
    eng.destroy(eng.find("/bad"));
    eng.step_frame();
    EXPECT_EQ(rs.tracers(), 0u);
    rs.build_frame(f, l);
    EXPECT_TRUE(l.streaks.empty());
}

TEST(RenderComponents, WrongFieldTypesFailTheSceneLoad) {
    log::set_stderr_enabled(false);
    log::Capture cap;
    Engine eng;
    register_render_types(Registry::instance());
    install_render(eng);
    // A value of the wrong JSON type stops the load, unlike an unknown model or effect name, and
    // the log has to name the field.
    EXPECT_FALSE(eng.load_scene_from_text("t", R"({"objects": [
      {"name": "a", "components": [{"type": "MeshRenderer", "model": 5}]}]})"));
    EXPECT_TRUE(cap.contains("model"));
}
