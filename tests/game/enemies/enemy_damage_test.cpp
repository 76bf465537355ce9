// Animated soldiers: hits, the health bar, death and the dead body, blasts,
// the type-2 reactions and the alarm.
#include "game/enemies/enemy_damage.h"

#include "enemy_fixture.h"
#include "game/enemies/change_textures.h"
#include "game/enemies/enemy_damage_manager.h"

using engine::GameObject;
using game::enemy_damage;

namespace {

// Sends enemy_damage the messages that hits, blasts and the alarm deliver, and checks what it
// changes on the soldier and tells its neighbours. A hit lowers health, redraws the bar and leaves
// blood; the one that brings health to zero or below retags the soldier, counts the kill and puts
// a separate body in its place. All this happens inside send_message, so most tests look at the
// results without stepping a frame. Destroyed objects are still read until the next step_frame,
// and the loops step one between cases to clear them away.
class EnemyDamage : public EnemyFixture {
  protected:
    // Returns null for a soldier without a bar, so callers can assert before they use it.
    GameObject* fg_of(GameObject* soldier) {
        return soldier->transform().find("bar/fg")
                   ? &soldier->transform().find("bar/fg")->game_object()
                   : nullptr;
    }
};

TEST_F(EnemyDamage, HitsLowerTruncatedHealthAndRedrawTheBar) {
    struct Case {
        std::vector<float> hits;
        int health;
        float bar;  // foreground scale x
    };
    // Each hit is truncated on its own before it is subtracted: three of 10.5 cost 10 each and
    // leave 70, where their sum of 31.5 would leave less.
    const Case cases[] = {
        {{25.0f}, 75, 0.75f},
        {{99.9f}, 1, 0.01f},  // truncated toward zero
        {{10.5f, 10.5f, 10.5f}, 70, 0.70f},
        {{0.4f}, 100, 1.0f},  // nothing left after truncation
    };
    for (const Case& c : cases) {
        GameObject* s = spawn("soldier");
        auto* d = s->get_component<enemy_damage>();
        for (float h : c.hits) s->send_message("damage_is", h);
        EXPECT_EQ(d->health_value, c.health);
        EXPECT_FALSE(d->is_dead);
        GameObject* fg = fg_of(s);
        ASSERT_NE(fg, nullptr);
        EXPECT_NEAR(fg->transform().local_scale().x, c.bar, 1e-5f);
        // The foreground slides left as it shrinks: at 75 health the scale is 0.75 and x is -1.5 *
        // 0.25 = -0.375.
        EXPECT_NEAR(fg->transform().local_position().x, -1.5f * (1.0f - c.bar), 1e-5f);
        // Every hit leaves blood, even the one of 0.4 that costs no health.
        EXPECT_EQ(eng.count_with_tag("blood"), int(c.hits.size()));
        for (GameObject* b : eng.find_all_with_tag("blood")) eng.destroy(b);
        eng.destroy(s);
        eng.step_frame();
    }
}

TEST_F(EnemyDamage, DeathRetagsCountsAndLeavesABodyInTheSameUniform) {
    auto* gui = add_gui();
    auto* voice = add_voice();
    GameObject* s = spawn("soldier", {3, 0, 8}, {0, 40, 0});
    eng.step_frame();  // first frame: the model picks its uniform
    auto* d = s->get_component<enemy_damage>();
    auto* model = &s->transform().find("model")->game_object();
    std::string uniform = model->get_component<engine::render::MeshRenderer>()->texture;
    ASSERT_FALSE(uniform.empty());
    // text_no is the index of the chosen uniform, and it must match what the renderer shows for
    // the body to be dressed alike.
    EXPECT_EQ(model->get_component<game::change_textures>()->textures[size_t(d->text_no)], uniform);

    // Leaves exactly 1 health, so the next hit of 1.0 lands on zero, which already counts as dead.
    s->send_message("damage_is", 99.9f);
    EXPECT_EQ(stubs::Counters::soldier_killed, 0);
    s->send_message("damage_is", 1.0f);

    EXPECT_TRUE(d->is_dead);
    EXPECT_EQ(s->tag(), "dead_soldier");
    EXPECT_EQ(eng.find_with_tag("enemy_soldier"), nullptr);  // gone from searches in the same frame
    // Marked for destruction at once, but the object can still be read here because no frame has
    // been stepped since.
    EXPECT_TRUE(s->is_destroyed());
    EXPECT_EQ(stubs::Counters::soldier_killed, 1);
    EXPECT_EQ(gui->kills_shown, 1);
    EXPECT_EQ(voice->count("enemy_die_play"), 1);

    GameObject* body = eng.find_with_tag("dead_body");
    ASSERT_NE(body, nullptr);
    // The body takes over the place and heading the soldier was spawned with.
    EXPECT_NEAR(glm::distance(body->transform().position(), glm::vec3(3, 0, 8)), 0.0f, 1e-5f);
    EXPECT_NEAR(body->transform().euler_angles().y, 40.0f, 1e-3f);
    auto* body_model = &body->transform().find("model")->game_object();
    EXPECT_EQ(body_model->get_component<engine::render::MeshRenderer>()->texture, uniform);
    eng.step_frame();  // the body's own first frame keeps the uniform (not_random)
    EXPECT_EQ(body_model->get_component<engine::render::MeshRenderer>()->texture, uniform);
}

TEST_F(EnemyDamage, HitsAfterDeathAreIgnored) {
    add_gui();
    GameObject* s = spawn("soldier");
    auto* d = s->get_component<enemy_damage>();
    s->send_message("damage_is", 150.0f);
    ASSERT_TRUE(d->is_dead);
    int health = d->health_value;
    // Sent before any frame is stepped, while the destroyed soldier can still receive messages;
    // without the is_dead check it would count a second kill and leave a second body.
    s->send_message("damage_is", 30.0f);
    EXPECT_EQ(d->health_value, health);
    EXPECT_EQ(stubs::Counters::soldier_killed, 1);
    EXPECT_EQ(eng.count_with_tag("dead_body"), 1);
    EXPECT_EQ(eng.count_with_tag("blood"), 1);
}

TEST_F(EnemyDamage, BlastsKillInOneHitAndLeaveTheirEffect) {
    struct Case {
        const char* message;
        const char* effect;
    };
    for (const Case& c : {Case{"die_with_air_strike", "strike_blast"},
                          Case{"die_with_barrel_explosion", "barrel_blast"}}) {
        // The counters are static, so without this the second case would start with a kill already
        // counted.
        stubs::Counters::reset();
        GameObject* s = spawn("soldier", {1, 2, 3});
        auto* d = s->get_component<enemy_damage>();
        GameObject* fg = fg_of(s);
        s->send_message(c.message);
        // Both blasts take 1000 from full health: 100 - 1000 = -900.
        EXPECT_EQ(d->health_value, -900) << c.message;
        EXPECT_EQ(fg->transform().local_scale().x, 0.0f);  // negative health draws empty
        EXPECT_FLOAT_EQ(fg->transform().local_position().x, -1.5f);
        EXPECT_EQ(stubs::Counters::soldier_killed, 1);
        ASSERT_EQ(eng.count_with_tag(c.effect), 1);
        EXPECT_EQ(eng.find_with_tag(c.effect)->transform().position(), glm::vec3(1, 2, 3));
        // On a soldier already marked dead the effect still comes; nothing else happens.
        GameObject* marked = spawn("soldier", {4, 0, 0});
        // Set by hand, without a death, so the soldier keeps its tag and full health and any
        // further change must come from the message.
        marked->get_component<enemy_damage>()->is_dead = true;
        marked->send_message(c.message);
        EXPECT_EQ(eng.count_with_tag(c.effect), 2);
        EXPECT_EQ(marked->tag(), "enemy_soldier");
        EXPECT_EQ(marked->get_component<enemy_damage>()->health_value, 100);
        EXPECT_EQ(stubs::Counters::soldier_killed, 1);
        eng.destroy(marked);
        eng.step_frame();
    }
}

TEST_F(EnemyDamage, HeadShotHitsTheSoldierItBelongsTo) {
    GameObject* s = spawn("soldier");
    GameObject* head = eng.find_with_tag("head");
    ASSERT_NE(head, nullptr);
    // The head is a child of the soldier and has to be traced to its root, where the component
    // that takes damage sits.
    GameObject& root = head->transform().root()->game_object();
    EXPECT_EQ(&root, s);
    root.send_message("damage_is", 100.0f);
    EXPECT_EQ(s->tag(), "dead_soldier");
    EXPECT_EQ(eng.find_with_tag("head"), nullptr);  // goes with its soldier
}

TEST_F(EnemyDamage, TypeTwoSoldiersReactInTheirActivePhase) {
    GameObject* s = spawn("soldier");
    auto* wander = s->add_component<stubs::Movement2>();
    auto* attack = s->add_component<stubs::Attacker>();
    // Both type-2 components are present, and the enabled one decides which of them is told about
    // hits and stops.
    attack->set_enabled(false);
    s->send_message("damage_is", 10.0f);
    s->send_message("golden_shot_stop_navmesh_agent");
    EXPECT_EQ(wander->calls, (std::vector<std::string>{"hit_play_2", "stop_movement"}));
    EXPECT_TRUE(attack->calls.empty());

    wander->set_enabled(false);  // the soldier moved on to attacking
    attack->set_enabled(true);
    s->send_message("damage_is", 10.0f);
    s->send_message("golden_shot_stop_navmesh_agent");
    // Two hits of 10 left 80 health, so this one kills: the attacker is told to release its
    // position instead of playing another hit.
    s->send_message("damage_is", 100.0f);
    EXPECT_EQ(attack->calls,
              (std::vector<std::string>{"play_hit_2", "stop_movement", "release_position"}));
    EXPECT_EQ(wander->calls.size(), 2u);
}

TEST_F(EnemyDamage, AlarmStartsFiringAndScaredRunEvenBeforeTheFirstFrame) {
    GameObject* s = spawn("soldier");
    auto* m1 = s->add_component<stubs::Movement1>();
    m1->set_enabled(false);  // only its presence matters
    auto* m2 = s->add_component<stubs::Movement2>();
    // No frame has been stepped, so the alarm must find the movement components and the animator
    // without relying on any first-frame setup.
    s->send_message("start_shooting");  // as the spawner does, right after creating it
    EXPECT_EQ(m1->calls, (std::vector<std::string>{"start_firing"}));
    EXPECT_EQ(m2->calls, (std::vector<std::string>{"start_action"}));
    auto* animator = s->transform()
                         .find("model")
                         ->game_object()
                         .get_component<engine::anim::AnimatorComponent>();
    EXPECT_TRUE(animator->get_bool("scared_run"));
}

TEST_F(EnemyDamage, AloneWithoutHudVoiceOrMovementTheSoldierStillDies) {
    // Captures the log so that a missing neighbour which is merely reported as an error fails the
    // test as well.
    engine::log::Capture log;
    GameObject* s = spawn("soldier");
    s->send_message("start_shooting");
    s->send_message("golden_shot_stop_navmesh_agent");
    s->send_message("my_spawn_id", 4);
    s->send_message("damage_is", 100.0f);
    EXPECT_EQ(s->tag(), "dead_soldier");
    EXPECT_EQ(stubs::Counters::soldier_killed, 1);
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
}

TEST_F(EnemyDamage, TextureIndexOutOfRangeIsRefused) {
    engine::log::Capture log;
    GameObject* body = spawn("dead_body");
    auto* renderer =
        body->transform().find("model")->game_object().get_component<engine::render::MeshRenderer>();
    // 2 is the last valid index. 3 and -1 are refused with one warning each, and the renderer
    // keeps the texture it had.
    body->send_message("texture_is", 2);
    EXPECT_EQ(renderer->texture, "uniform_c");
    body->send_message("texture_is", 3);
    body->send_message("texture_is", -1);
    EXPECT_EQ(renderer->texture, "uniform_c");
    EXPECT_EQ(log.count(engine::log::Level::Warning, "change_tex"), 2);
}

TEST_F(EnemyDamage, DestructibleTargetCountsDownAndRemovesItself) {
    struct Case {
        std::vector<float> hits;
        float left;
        bool gone;
    };
    // Unlike a soldier's, this health is a float and hits are not truncated: 100 - 30.5 = 69.5.
    // Reaching exactly 0 removes the object, and an overshoot is kept as it is, 100 - 250 = -150.
    const Case cases[] = {
        {{30.5f}, 69.5f, false}, {{60.0f, 40.0f}, 0.0f, true}, {{250.0f}, -150.0f, true}};
    for (const Case& c : cases) {
        GameObject* o = eng.create_object("crate");
        auto* m = o->add_component<game::enemy_damage_manager>();
        for (float h : c.hits) o->send_message("damage_is", h);
        EXPECT_FLOAT_EQ(m->total_health, c.left);
        // Read before the frame is stepped, while the object and its component still exist.
        EXPECT_EQ(o->is_destroyed(), c.gone);
        eng.step_frame();
    }
}

}  // namespace
