// The shipped level's view rig, golden bullet, damage flash and blasts: scene
// "1" and the generated templates as the program loads them.
#include "content_fixture.h"

#include "game/core/play_state.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/vehicles/camera_shake.h"
#include "game/player/player_damage_controller.h"
#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/fade_in_out.h"
#include "game/player/weapon/golden_effect_controller.h"
#include "game/player/weapon/rocket_damage_controller.h"
#include "platform/anim/animation_component.h"
#include "platform/core/transform.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"

namespace content_test {
namespace {

// Loads level 1 afresh for each test, sets its clock running and hands over the main camera. The
// tests then poke one component or send one message, step a few frames and read back transforms,
// colours, tags or health.
class ViewAndBlasts : public ContentTest {
protected:
    // The base set-up runs first because everything after it uses eng. Time is set running
    // directly, without the starter, since a loaded level stands at time scale 0 and effects that
    // depend on game time would not advance. A failed assertion here makes the test body be
    // skipped, so tests can use camera without checking it.
    void SetUp() override {
        ContentTest::SetUp();
        ASSERT_TRUE(load_level(1));
        eng->time().time_scale = 1.0f;  // past the start panel
        step(2);
        camera = eng->find("/Player/view/main_camera");
        ASSERT_NE(camera, nullptr);
    }
    engine::GameObject* camera = nullptr;
};

TEST_F(ViewAndBlasts, TheKickPitchesThePivotAndTheBoltRollsTheCameraUnderIt) {
    auto* motor = eng->find("/Player")->get_component<game::FPSController>();
    ASSERT_NE(motor, nullptr);
    engine::GameObject* pivot = motor->FPSmain.get();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(motor->FPSCamera.get(), camera);
    EXPECT_EQ(camera->transform().parent(), &pivot->transform());
    EXPECT_TRUE(camera->compare_tag("MainCamera"));

    // Kick and roll are both set before the single step, so one frame has to carry them together.
    motor->Stun(10.0f);
    motor->localCameraRotationOffset = {0.0f, 0.0f, 20.0f};
    step(1);
    // Both hold at once: neither part of the rig overwrites the other.
    auto signed_deg = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    // Angles above 180 are read as negative turns: a pitch of 350 becomes -10 and passes the -5
    // limit, where the raw value would fail.
    const glm::vec3 pivot_angles = engine::quat_to_euler(pivot->transform().local_rotation());
    const glm::vec3 camera_angles = engine::quat_to_euler(camera->transform().local_rotation());
    EXPECT_LT(signed_deg(pivot_angles.x), -5.0f) << "the kick pitches the view up";
    EXPECT_GT(signed_deg(camera_angles.z), 5.0f) << "the bolt rolls the camera";
}

TEST_F(ViewAndBlasts, TheCameraShakesWhenSwitchedOnAndSettlesBack) {
    auto* shake = camera->get_component<game::camera_shake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_FALSE(shake->enabled()) << "waits switched off";
    // Taken before the shake is switched on. The last check compares with it exactly, so the shake
    // must put the camera back on this very position; a small leftover offset would fail.
    const glm::vec3 rest = camera->transform().local_position();
    shake->set_enabled(true);
    step(3);
    EXPECT_NE(camera->transform().local_position(), rest);
    step(60);
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(camera->transform().local_position(), rest);
}

TEST_F(ViewAndBlasts, AHitFlashesTheScreenEdgesRedAndTheFlashFades) {
    auto* health = eng->find_with_tag("Player")->get_component<game::player_damage_controller>();
    ASSERT_NE(health, nullptr);
    engine::GameObject* flash = health->damage_shower_texture.get();
    ASSERT_NE(flash, nullptr);
    auto* overlay = flash->get_component<engine::ui::ScreenTexture>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->texture, "damage_flash");
    EXPECT_FALSE(overlay->enabled()) << "hidden until a hit";

    health->make_damage(10.0f);
    // The overlay is switched on within make_damage itself, before any frame runs; its colour is
    // read one step later.
    EXPECT_TRUE(overlay->enabled());
    step(1);
    EXPECT_GT(overlay->colour.r, 0.5f);
    EXPECT_LT(overlay->colour.g, 0.2f);
    // The fade is judged against this first reading: 20 frames later, a third of a second, less
    // than half of it may remain.
    const float early = overlay->colour.a;
    EXPECT_GT(early, 0.8f) << "at full strength, though the level started frozen";
    step(20);
    EXPECT_LT(overlay->colour.a, early * 0.5f) << "fades";
    // With the earlier 1 and 20 steps this makes 81 frames, or 1.35 s since the hit.
    step(60);  // past the 1.15 s protection window of level 1
    EXPECT_FALSE(overlay->enabled());
}

TEST_F(ViewAndBlasts, TheGoldenBulletCarriesTheCameraThatFliesWithIt) {
    auto tpl = eng->load_template("golden_bullet");
    ASSERT_TRUE(tpl);
    engine::GameObject* gb = eng->instantiate(tpl, glm::vec3(0, 10, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(gb, nullptr);
    auto* ctrl = gb->get_component<game::golden_effect_controller>();
    ASSERT_NE(ctrl, nullptr);
    engine::GameObject* cam = ctrl->cam_object.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->transform().parent(), &gb->transform());
    auto* lens = cam->get_component<engine::render::CameraComponent>();
    ASSERT_NE(lens, nullptr);
    // The greater depth goes with the bullet's camera being the one drawn; the two checks below
    // require that the main camera gives way while both exist.
    EXPECT_GT(lens->depth, camera->get_component<engine::render::CameraComponent>()->depth);
    EXPECT_TRUE(lens->is_drawn());
    EXPECT_FALSE(camera->get_component<engine::render::CameraComponent>()->is_drawn());
    EXPECT_NE(gb->transform().find("visual"), nullptr) << "the bullet model the camera follows";
    auto* fade = gb->get_component<game::fade_in_out>();
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->render_to_fade.get(), nullptr);
    // Fully transparent before launch, so the glow measured later must come from the flight.
    EXPECT_FLOAT_EQ(fade->render_to_fade->get_component<engine::render::MeshRenderer>()->tint.a, 0.0f);
    // The target lies 60 units straight ahead of the spawn point, at the same height.
    gb->send_message("set_final_target", glm::vec3(0, 10, 60));
    step(1);
    EXPECT_NEAR(ctrl->time_of_lerper, 9.0f / 14.5f, 1e-4f) << "a 9 s clip";
    step(30);
    EXPECT_GT(fade->render_to_fade->get_component<engine::render::MeshRenderer>()->tint.a, 0.1f) << "the streak glows";
    game::reset_play_state();
    eng->time().time_scale = 1.0f;
}

TEST_F(ViewAndBlasts, ARocketBlastKillsCloseSoldiersAndWoundsFartherOnes) {
    auto soldiers = eng->find_all_with_tag("enemy_soldier");
    ASSERT_GE(soldiers.size(), 2u);
    engine::GameObject* near = soldiers[0];
    engine::GameObject* far = soldiers[1];
    const engine::ObjectRef near_ref(near);  // a killed soldier may be freed within the two steps
    // The blast is placed 3 units from the first soldier, and the second is moved to exactly 10
    // units from the blast. The distances are therefore fixed, whichever two soldiers the search
    // lists first.
    const glm::vec3 at = near->transform().position() + glm::vec3(3, 0, 0);
    far->transform().set_position(at + glm::vec3(0, 0, 10));
    auto* far_health = far->get_component<game::enemy_damage>();
    ASSERT_NE(far_health, nullptr);
    const int before = far_health->health_value;
    // A bare object with a name and a position stands in for the rocket; the blast is set off by
    // the message, which carries it as the argument.
    engine::GameObject* rocket = eng->create_object("rocket");
    rocket->transform().set_position(at);
    eng->find_with_tag("rocket_damage_controller")->send_message("rocket_hit", engine::Value(rocket));
    step(2);
    // Either outcome counts as killed: the object is gone, or it now bears the dead tag. The null
    // test comes first so that a freed soldier is never dereferenced.
    EXPECT_TRUE(!near_ref.get() || near_ref->compare_tag("dead_soldier"))
        << "within the kill radius";
    // Exactly 50 off also shows that the blast wounded this soldier once over the two steps.
    EXPECT_EQ(far_health->health_value, before - 50);
}

TEST_F(ViewAndBlasts, BlastEffectsClearThemselvesAway) {
    for (const char* name : {"blast_effect", "barrel_blast_effect", "blood_effect", "bullet_impact_effect"}) {
        // Held through an ObjectRef, which turns false once the object is destroyed; a plain
        // pointer could not show that.
        engine::ObjectRef fx(eng->instantiate(eng->load_template(name), glm::vec3(0), glm::quat(1, 0, 0, 0)));
        ASSERT_TRUE(fx) << name;
        // 245 frames, a little over 4 s, for each effect in turn; the five extra frames leave room
        // for the removal itself.
        step(4 * 60 + 5);  // at most 4 s: the explosions stay until their bang has sounded
        EXPECT_FALSE(fx) << name;
    }
}

}  // namespace
}  // namespace content_test
