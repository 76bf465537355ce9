// The shipped templates' sounds are placed in space: a helicopter to the
// camera's right is heard louder on the right, one to the left on the left, a
// far blast quieter than a near one, and the announcer stays centred.
#include <glm/geometric.hpp>

#include "content_fixture.h"
#include "game/level/game_starter.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"

namespace content_test {
namespace {

class WorldSound : public ContentTest {
protected:
    engine::audio::AudioSystem* audio() { return eng->system<engine::audio::AudioSystem>(); }
    engine::GameObject* place(const char* tmpl, glm::vec3 at) {
        return eng->instantiate(eng->load_template(tmpl), at, glm::quat(1, 0, 0, 0));
    }
    /// The voice of `object`'s looping or playing source after a frame.
    const engine::audio::Voice* voice_of(const engine::audio::ClipPtr& clip) {
        for (const auto& v : audio()->device().voices())
            if (v.clip == clip) return &v;
        return nullptr;
    }
};

TEST_F(WorldSound, VehiclesAndBlastsArePlacedTheAnnouncerIsNot) {
    ASSERT_TRUE(load_level(1));
    step(1);
    eng->find_object_of_type<game::game_starter>()->start_the_game();
    step(2);
    ASSERT_NE(audio(), nullptr);
    engine::GameObject* cam = eng->main_camera();
    const glm::vec3 eye = cam->transform().position();
    const glm::vec3 right = cam->transform().right();

    engine::GameObject* heli = place("vehicle_helicopter", eye + right * 40.0f);
    ASSERT_NE(heli, nullptr);
    auto* source = heli->get_component<engine::audio::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->spatial);
    step(1);
    const engine::audio::Voice* v = voice_of(source->clip);
    ASSERT_NE(v, nullptr) << "the helicopter's engine is not sounding";
    EXPECT_GT(v->right_gain(), v->left_gain() * 1.5f);

    heli->transform().set_position(eye - right * 40.0f);
    step(1);
    v = voice_of(source->clip);
    ASSERT_NE(v, nullptr);
    EXPECT_GT(v->left_gain(), v->right_gain() * 1.5f);

    // A blast at 20 units is louder than the same blast at 200.
    engine::GameObject* near_blast = place("blast_effect", eye + cam->transform().forward() * 20.0f);
    step(1);
    const auto near_clip = near_blast->get_component<engine::audio::AudioSource>()->clip;
    const float near_gain = voice_of(near_clip)->gain;
    eng->destroy(near_blast);
    step(1);
    place("blast_effect", eye + cam->transform().forward() * 200.0f);
    step(1);
    ASSERT_NE(voice_of(near_clip), nullptr);
    EXPECT_LT(voice_of(near_clip)->gain, near_gain * 0.5f);

    // The announcer (voice lines) is heard from the player's head, not placed.
    engine::GameObject* announcer = eng->find_with_tag("interactive_sound");
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(announcer->get_component<engine::audio::AudioSource>()->spatial);
}

}  // namespace
}  // namespace content_test
