// What a player sees of the shipped templates beyond the rules of play: the
// helicopter's turning rotors, the tutorial's arrow, and a long fight that
// leaves no pile of bodies and effects behind.
#include "../content/content_fixture.h"

#include "game/enemies/body_sink.h"
#include "game/level/hint_mover.h"
#include "game/level/level_messages.h"
#include "game/scenery/pointer_arrow.h"
#include "platform/core/transform.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/render/tracer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <set>

namespace content_test {
namespace {

// Loads the real first level and spawns shipped templates into it, then steps frames and looks at
// the resulting objects. SetUp leaves the level running at normal speed, so its own waves go on
// beside whatever a test adds. Tests that count things therefore compare with a baseline taken at
// their start or allow a margin.
class ShippedEffects : public ContentTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, as the level is loaded into what it prepares. A
        // failed assertion in SetUp keeps the test body from running.
        ContentTest::SetUp();
        ASSERT_TRUE(load_level(1));
        eng->time().time_scale = 1.0f;  // past the start panel
        step(2);
    }
    engine::GameObject* spawn(const char* tmpl, glm::vec3 at) {
        return eng->instantiate(eng->load_template(tmpl), at, glm::quat(1, 0, 0, 0));
    }
    int tagged(const char* tag) { return int(eng->find_all_with_tag(tag).size()); }
};

// The angle between two rotations, degrees.
float turned(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them: 0.707
    // gives 2 x 45 = 90 degrees. The absolute value is needed because q and -q are the same
    // rotation, and the cap at 1 keeps rounding from turning acos into NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(ShippedEffects, TheHelicoptersRotorsTurnFrameByFrame) {
    engine::GameObject* heli = spawn("vehicle_helicopter", {0, 40, 150});
    ASSERT_NE(heli, nullptr);
    step(1);
    for (const char* part : {"visual/rotor", "visual/tail_rotor"}) {
        engine::Transform* rotor = heli->transform().find(part);
        ASSERT_NE(rotor, nullptr) << part;
        auto* drawn = heli->transform().find("visual")->game_object().get_component<engine::render::MeshRenderer>();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->part("rotor"), &heli->transform().find("visual/rotor")->game_object())
            << "the model draws its rotor where the turning object is";
        glm::quat before = rotor->local_rotation();
        // Each frame is compared with the one before, so a rotor that jumps once and then stops
        // fails. More than 5 degrees a frame means over 300 degrees a second.
        for (int i = 0; i < 3; ++i) {
            step(1);
            const glm::quat now = rotor->local_rotation();
            EXPECT_GT(turned(before, now), 5.0f) << part << " frame " << i;
            before = now;
        }
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(ShippedEffects, TheTutorialPointerIsAnArrowOverItsSoldierPointingDown) {
    engine::GameObject* tut = eng->find_with_tag("tut_manager");
    ASSERT_NE(tut, nullptr);
    tut->send(game::msg::custom_start);
    const auto pointers = eng->find_objects_of_type<game::hint_mover>();
    ASSERT_FALSE(pointers.empty()) << "level 1 points at its soldiers";
    step(20);
    engine::GameObject* camera = eng->main_camera();
    ASSERT_NE(camera, nullptr);
    int checked = 0;
    // The pointers are looked up again because some may have gone during the 20 frames. The
    // counter makes the test fail if none are left, instead of passing with an empty loop.
    for (game::hint_mover* p : eng->find_objects_of_type<game::hint_mover>()) {
        engine::GameObject& root = p->game_object();
        EXPECT_EQ(root.get_component<engine::render::BillboardComponent>(), nullptr) << "no bar";
        engine::Transform* arrow = root.transform().find("arrow");
        ASSERT_NE(arrow, nullptr);
        ASSERT_NE(arrow->game_object().get_component<game::pointer_arrow>(), nullptr);
        auto* look = arrow->game_object().get_component<engine::render::MeshRenderer>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->model, "hint_arrow");
        ASSERT_NE(look->definition(), nullptr);
        // Its lowest part is the head, a cone turned tip-down.
        const auto& parts = look->definition()->parts;
        auto head = std::find_if(parts.begin(), parts.end(), [](const auto& q) { return q.name == "head"; });
        ASSERT_NE(head, parts.end());
        EXPECT_EQ(engine::render::shape_name(head->primitive.shape), "cone");
        EXPECT_NEAR(std::abs(head->rotation.x), 180.0f, 1e-3f);
        // Offsets are part centres, not edges, so another part may sit up to 0.25 below the head's
        // offset and still count as not lower.
        for (const auto& q : parts) EXPECT_GE(q.offset.y, head->offset.y - 0.25f) << q.name;

        // It hangs just over the point that flies to the soldier, upright whatever
        // the pointer's own spin, and grows with the distance so it keeps its size on screen.
        const glm::vec3 below = root.transform().position(), at = arrow->position();
        EXPECT_NEAR(at.x, below.x, 1e-3f);
        EXPECT_NEAR(at.z, below.z, 1e-3f);
        EXPECT_GT(at.y, below.y);
        const glm::vec3 up = arrow->rotation() * glm::vec3(0, 1, 0);
        // 0.999 allows a tilt of about 2.5 degrees. The object itself stays upright; the arrow
        // points down because its head is turned over within the model.
        EXPECT_GT(up.y, 0.999f) << "points straight down";
        const float dist = glm::length(below - camera->transform().position());
        // The scale is 0.05 per unit of distance, so an arrow 60 units away is drawn at 3. The
        // lower limit takes over when the camera is closer than 1 unit.
        EXPECT_NEAR(arrow->lossy_scale().x, std::max(0.05f, 0.05f * dist), 0.05f);
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(ShippedEffects, ALongFightLeavesNoPileOfBodiesOrEffects) {
    // Sixty kills, one every 1.5 s, each with its blood and, every third, a
    // blast, a player's shot and an enemy's shot: bodies sink away, effects go.
    const std::set<std::string> effects = {"blood_effect", "blood_spray", "blast_effect", "barrel_blast_effect", "rocket_impact_effect",
                                           "bullet_impact_effect"};
    auto count_effects = [&] {
        int n = 0;
        for (engine::GameObject* o : eng->root_objects())
            for (const std::string& e : effects) n += o->name().rfind(e, 0) == 0;
        // This matches name beginnings, so an instance with a suffix still counts. None of the
        // listed names begins with another, so no object is counted twice.
        return n;
    };
    auto* render = eng->system<engine::render::RenderSystem>();
    ASSERT_NE(render, nullptr);
    const int bodies_at_start = tagged("dead_soldier");
    int most_bodies = 0, most_effects = 0;
    size_t most_particles = 0, most_objects = 0;
    const size_t objects_at_start = eng->object_count();
    for (int kill = 0; kill < 60; ++kill) {
        // The places step through 7 columns and 5 rows and repeat only after 35 kills, over 50 s
        // later, when the earlier body there has long sunk.
        const glm::vec3 at(float(kill % 7) * 4.0f - 12.0f, 0.0f, 60.0f + float(kill % 5) * 5.0f);
        engine::GameObject* s = spawn("soldier_type_2", at);
        ASSERT_NE(s, nullptr);
        // The soldier gets one frame to start before the deadly damage is sent.
        step(1);
        s->send_message("damage_is", engine::Value(1000.0f));
        if (kill % 3 == 0) {
            spawn("blast_effect", at);
            spawn("bullet_impact_effect", at);
        }
        // The peaks are taken in each of the 90 frames, as an effect could appear and vanish
        // between two kills.
        for (int f = 0; f < 90; ++f) {
            step(1);
            most_bodies = std::max(most_bodies, tagged("dead_soldier") - bodies_at_start);
            most_effects = std::max(most_effects, count_effects());
            most_particles = std::max(most_particles, render->particles().alive());
            most_objects = std::max(most_objects, eng->object_count());
        }
    }
    EXPECT_EQ(manager_static("soldier_killed"), 60);
    // A body lasts 11 s: at one kill per 1.5 s, at most 8 lie at once.
    EXPECT_LE(most_bodies, 8);
    EXPECT_GE(most_bodies, 5) << "bodies do lie a while";
    EXPECT_LE(most_effects, 8);
    EXPECT_LT(most_particles, 1500u);
    // Twelve seconds outlast the 11 s of the last body, so nothing from the fight may remain.
    step(60 * 12);
    EXPECT_EQ(tagged("dead_soldier"), bodies_at_start) << "every body has sunk away";
    EXPECT_EQ(count_effects(), 0);
    // The level's own waves come and go meanwhile; the fight adds nothing that stays.
    EXPECT_LT(eng->object_count(), objects_at_start + 200) << "most at once: " << most_objects;
}

TEST_F(ShippedEffects, ABodySinksOutOfSightBeforeItGoes) {
    engine::GameObject* body = spawn("dead_body_type_1", {0, 0, 50});
    ASSERT_NE(body, nullptr);
    engine::ObjectRef ref(body);
    auto* sink = body->get_component<game::body_sink>();
    ASSERT_NE(sink, nullptr);
    // The times come from the component itself, so retuning the template does not break the test.
    // Stopping 5 frames short of the stay catches the body just before it starts to sink.
    step(int(sink->stay * 60.0f) - 5);
    EXPECT_NEAR(body->transform().position().y, 0.0f, 1e-4f) << "lies as it fell";
    step(int(sink->sink_time * 60.0f * 0.9f));
    EXPECT_LT(body->transform().position().y, -0.8f * sink->depth);
    // After 90 percent of the sinking time, the rest plus the 5 frames held back earlier are still
    // to come. Thirty frames cover that for a sinking time of up to about 4 s.
    step(30);
    EXPECT_FALSE(ref) << "gone once sunk";
}

TEST_F(ShippedEffects, AHelicoptersWreckFallsWhereItWasHitAndBurns) {
    engine::GameObject* wreck = spawn("heli_wreck", {0, 30, 120});
    ASSERT_NE(wreck, nullptr);
    engine::Transform* fire = wreck->transform().find("fire");
    ASSERT_NE(fire, nullptr);
    auto* flames = fire->game_object().get_component<engine::render::ParticleEffect>();
    ASSERT_NE(flames, nullptr);
    EXPECT_EQ(flames->effect, "fire");
    EXPECT_GT(flames->repeat_interval, 0.0f) << "burns on";
    // Two seconds are enough for the wreck to drop more than 10 units from its height of 30; one
    // that hung still would fail.
    step(120);
    EXPECT_LT(wreck->transform().position().y, 20.0f) << "no wreck hangs in the air";
    EXPECT_EQ(errors(), "");
}

TEST_F(ShippedEffects, ShotsCarryTracersAndTheirFlash) {
    for (const char* round : {"player_bullet", "player_rocket", "enemy_bullet", "enemy_rocket"}) {
        engine::TemplateRef t = eng->load_template(round);
        ASSERT_TRUE(t) << round;
        engine::GameObject* o = eng->instantiate(t, glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
        ASSERT_NE(o, nullptr) << round;
        auto* tracer = o->get_component<engine::render::Tracer>();
        ASSERT_NE(tracer, nullptr) << round;
        EXPECT_FALSE(tracer->flash.empty()) << round;
        EXPECT_GE(tracer->min_pixels, 2.0f) << round << " reads far off";
        // Each round is destroyed before a frame is stepped, so it never flies or hits anything.
        // Only what the template carries is checked.
        eng->destroy(o);
    }
    step(1);
}

}  // namespace
}  // namespace content_test
