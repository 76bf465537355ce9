// The shipped soldiers as they fight: wired to walk right up to their points
// and to fire from a muzzle, they patrol, and once alarmed they reach their
// firing and attack positions and wound the player.
#include <limits>
#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "content_fixture.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/enemies/movement/enemy_movement1.h"
#include "game/enemies/movement/enemy_movement2.h"
#include "game/enemies/movement/firing_stand_shots.h"
#include "game/level/game_starter.h"
#include "game/player/player_damage_controller.h"
#include "platform/anim/animator_component.h"
#include "platform/nav/nav_mesh_agent.h"

namespace content_test {
namespace {

// Follows the soldiers of one level through patrol, alarm and fight. The first test checks wiring
// without starting the game; the other two start it, step simulated time frame by frame and watch
// the soldiers' public state for the moment they stop or fire. Soldiers are told apart by the
// components they carry, so all<T>() serves both to pick out a type and to count it.
constexpr int kLevel = 3;          // first soldiers: two type-1, one type-2, one standing shooter
constexpr float kArrival = 0.2f;   // how near the movement takes a point as reached, units
// Turns seconds into step() counts: 90 * kFps is 5400 frames.
constexpr int kFps = 60;

/// Whether `part` is `root` or lies below it.
bool within(const engine::GameObject* part, const engine::GameObject* root) {
    // Climbs from the part through its parents. The root itself counts as within, and a null part
    // gives false because the loop never begins.
    for (const engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent())
        if (&t->game_object() == root) return true;
    return false;
}

class SoldierFight : public ContentTest {
protected:
    // Returns void because gtest's ASSERT macros need that in a helper.
    void start_level() {
        ASSERT_TRUE(load_level(kLevel));
        step(1);
        auto* starter = eng->find_object_of_type<game::game_starter>();
        ASSERT_NE(starter, nullptr);
        starter->start_the_game();
        step(2);
    }
    template <class T>
    std::vector<T*> all() {
        // Holds raw pointers, good only as long as the soldiers they belong to exist.
        std::vector<T*> out;
        for (engine::GameObject* s : eng->find_all_with_tag("enemy_soldier"))
            if (auto* c = s->get_component<T>()) out.push_back(c);
        return out;
    }
    game::player_damage_controller* player_health() {
        engine::GameObject* p = eng->find_with_tag("Player");
        return p ? p->get_component<game::player_damage_controller>() : nullptr;
    }
};

TEST_F(SoldierFight, SoldiersWalkRightUpToTheirPointsAndFireFromTheirOwnMuzzle) {
    ASSERT_TRUE(load_level(kLevel));
    step(1);
    int agents = 0;
    for (auto* agent : all<engine::nav::NavMeshAgent>()) {
        ++agents;
        // An agent that stops further out than kArrival would never count its point as reached:
        // stopping 0.5 short can't come within 0.2.
        EXPECT_LT(agent->stopping_distance, kArrival) << agent->game_object().path();
    }
    // At least the two type-1 soldiers and the type-2 one must have an agent.
    EXPECT_GE(agents, 3);

    auto type1 = all<game::enemy_movement1>();
    ASSERT_EQ(type1.size(), 2u);
    for (auto* m : type1) {
        auto* shots = m->game_object().get_component<game::firing_stand_shots>();
        ASSERT_NE(shots, nullptr) << m->game_object().path();
        EXPECT_TRUE(shots->bullet_prefab);
        // The muzzle has to be part of this very soldier; one belonging to another soldier or to a
        // template would fail.
        EXPECT_TRUE(shots->bullet_fire_pos && within(shots->bullet_fire_pos.get(), &m->game_object()));
    }
    auto attackers = all<game::enemy_attacking_1>();
    ASSERT_EQ(attackers.size(), 1u);
    for (auto* a : attackers) {
        const engine::GameObject* soldier = &a->game_object();
        EXPECT_TRUE(a->bullet_prefab);
        EXPECT_TRUE(a->bullet_fire_pos && within(a->bullet_fire_pos.get(), soldier));
        // Asserted, since the object is dereferenced two lines further on.
        ASSERT_TRUE(a->animtor_obj);
        EXPECT_TRUE(within(a->animtor_obj.get(), soldier));
        EXPECT_NE(a->animtor_obj->get_component<engine::anim::AnimatorComponent>(), nullptr)
            << "the model that turns to the player carries the animator";
    }
    EXPECT_EQ(problems(), "");
}

TEST_F(SoldierFight, TypeTwoSoldiersPatrolFromWanderPointToWanderPoint) {
    start_level();
    auto wanderers = all<game::enemy_movement2>();
    ASSERT_EQ(wanderers.size(), 1u);
    game::enemy_movement2* w = wanderers[0];
    ASSERT_TRUE(w->is_normal_moving);
    // Each stop is at the point walked to; the points are drawn at random (the
    // same one may come twice), so over a minute and a half it sees several.
    std::set<const engine::GameObject*> stood_at;
    int stops = 0;
    // Starts true to match the assertion above, so the first halt is seen as a change.
    bool was_moving = true;
    for (int frame = 0; frame < 90 * kFps; ++frame) {
        step(1);
        // Catches only the frame in which walking turns to standing, so a pause of many frames is
        // one stop: moving, moving, still, still, moving counts 1.
        if (was_moving && !w->is_normal_moving) {
            ++stops;
            ASSERT_TRUE(w->target_transform);
            EXPECT_LT(glm::distance(w->transform().position(), w->target_transform->transform().position()),
                      kArrival);
            // A set keeps each point once, so two visits to the same point raise stops but not its
            // size.
            stood_at.insert(w->target_transform.get());
        }
        was_moving = w->is_normal_moving;
    }
    EXPECT_GE(stops, 2);
    EXPECT_GE(stood_at.size(), 2u);
    EXPECT_EQ(problems(), "");
}

TEST_F(SoldierFight, AlarmedSoldiersReachTheirPositionsAndWoundThePlayer) {
    start_level();
    // Five simulated seconds, 300 frames, in which the player must take no damage.
    step(5 * kFps);
    auto* health = player_health();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->overall_damage, 0.0f) << "nobody fires before the alarm";
    health->alarm_enemies();

    auto stands = all<game::firing_stand_shots>();
    auto attackers = all<game::enemy_attacking_1>();
    ASSERT_EQ(stands.size(), 2u);
    ASSERT_EQ(attackers.size(), 1u);
    // True only when both standing shooters and the attacker have fired and the player has been
    // hurt, so the loop below ends as soon as there is nothing left to wait for.
    auto everyone_fired = [&] {
        for (auto* s : stands)
            if (s->bullet_count == 0) return false;
        return attackers[0]->bullet_count > 0 && health->overall_damage > 0.0f;
    };
    bool attacker_arrived = false;
    for (int frame = 0; frame < 60 * kFps && !everyone_fired(); ++frame) {
        step(1);
        game::enemy_attacking_1* a = attackers[0];
        // Looks at the attacker on the first frame its bullet count is above zero, and only then,
        // because it must be at its position when it opens fire.
        if (!attacker_arrived && a->bullet_count > 0) {
            attacker_arrived = true;
            ASSERT_TRUE(a->target_transform);
            // The limit is 0.25, slightly wider than arrival itself, because the distance is taken
            // at the first shot and not on reaching the point.
            EXPECT_LT(glm::distance(a->transform().position(), a->target_transform->transform().position()),
                      kArrival + 0.05f);
        }
    }
    // The loop may also have ended by running out its 3600 frames; these checks then tell which
    // soldier or effect was missing.
    for (auto* s : stands) EXPECT_GT(s->bullet_count, 0) << s->game_object().path() << " never fired";
    EXPECT_GT(attackers[0]->bullet_count, 0) << "the type-2 soldier never fired";
    EXPECT_GT(health->overall_damage, 0.0f);
    // The loop stops at the first wound once everyone has fired, and by then the player must be
    // hurt but alive.
    EXPECT_FALSE(health->is_player_dead);
    EXPECT_EQ(problems(), "");
}

// A crowd of the shipped soldiers in the last level (twenty more packed in a
// tight block in the field), alarmed at once: running to their firing positions across each
// other's paths and standing there, no two bodies ever overlap, and they fire.
TEST_F(SoldierFight, ACrowdOfSoldiersNeverWalksThroughItself) {
    ASSERT_TRUE(load_level(30));
    step(1);
    if (auto* starter = eng->find_object_of_type<game::game_starter>()) starter->start_the_game();
    const engine::TemplateRef soldier = eng->load_template("soldier_type_1");
    ASSERT_TRUE(soldier);
    for (int i = 0; i < 20; ++i)
        eng->instantiate(soldier, glm::vec3(float(i % 5) * 1.2f, 0.0f, 60.0f + float(i / 5) * 1.2f),
                         glm::quat(1, 0, 0, 0));
    step(2);
    auto* health = player_health();
    ASSERT_NE(health, nullptr);
    health->alarm_enemies();
    auto agents = all<engine::nav::NavMeshAgent>();
    ASSERT_GE(agents.size(), 20u);
    float closest = std::numeric_limits<float>::infinity();
    std::string pair;
    for (int frame = 0; frame < 30 * kFps; ++frame) {
        health->overall_damage = 0.0f;  // the player stays alive, the fight goes on
        step(1);
        for (size_t i = 0; i < agents.size(); ++i)
            for (size_t j = i + 1; j < agents.size(); ++j) {
                if (!agents[i]->is_on_navmesh() || !agents[j]->is_on_navmesh()) continue;
                const glm::vec3 a = agents[i]->transform().position(), b = agents[j]->transform().position();
                const float d = glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
                if (d < closest) {
                    closest = d;
                    pair = agents[i]->game_object().path() + " and " + agents[j]->game_object().path();
                }
            }
    }
    // Two bodies of radius 0.4 touch at 0.8; the crowd's collision pass alone,
    // without steering, lets them sink further in than this.
    EXPECT_GE(closest, 0.775f) << pair;
    int fired = 0;
    for (auto* s : all<game::firing_stand_shots>()) fired += s->bullet_count > 0;
    EXPECT_GE(fired, 10);
    EXPECT_EQ(problems(), "");
}

}  // namespace
}  // namespace content_test
