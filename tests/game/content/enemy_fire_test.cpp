// The shipped enemy fire and birds in the real level scene: bullets hit what
// their path crosses whatever the frame rate, buildings stop them, a rocket's
// direct hit deals its template damage, and on a bird level an alarmed bird
// dives, strikes and the level ends in failure at normal speed.
#include <glm/geometric.hpp>

#include "content_fixture.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/vehicles/bird_movement_1.h"
#include "game/enemies/vehicles/enemy_bullet_mover.h"
#include "game/level/game_starter.h"
#include "game/player/player_damage_controller.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_system.h"

namespace content_test {
namespace {

/// Test-only receiver on the player: every "make_damage" it is sent.
class HitProbe : public engine::Component {
public:
    std::vector<float> hits;
    void make_damage(float d) { hits.push_back(d); }
};

class EnemyFire : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        engine::Registry::instance().component<HitProbe>("content_hit_probe").op("make_damage", &HitProbe::make_damage);
    }
    /// Level `level` started as the start button starts it, with a probe on the player.
    HitProbe* start(int level) {
        EXPECT_TRUE(load_level(level));
        step(1);
        if (auto* starter = eng->find_object_of_type<game::game_starter>()) starter->start_the_game();
        player = eng->find_with_tag("Player");
        EXPECT_NE(player, nullptr);
        return player ? player->add_component<HitProbe>() : nullptr;
    }
    glm::vec3 camera() { return eng->main_camera()->transform().position(); }
    engine::GameObject* fire(const char* tmpl, glm::vec3 from, glm::vec3 at) {
        engine::GameObject* o = eng->instantiate(eng->load_template(tmpl), from, glm::quat(1, 0, 0, 0));
        if (o) o->get_component<game::enemy_bullet_mover>()->target = at;
        return o;
    }
    /// Whether the player's eye sees `point` (nothing solid in between).
    bool in_sight(glm::vec3 point) {
        auto* physics = eng->system<engine::physics::PhysicsSystem>();
        const glm::vec3 eye = camera();
        auto hit = physics->raycast({eye, point - eye}, glm::distance(eye, point) - 1.0f,
                                    engine::physics::LayerMask::all_except(8));
        return !hit;
    }
    /// Steps `seconds` of game time at `hz` frames a second.
    void run(float seconds, float hz) {
        for (int i = 0, n = int(seconds * hz); i < n; ++i) eng->step_frame(1.0f / hz);
    }
    engine::GameObject* player = nullptr;
};

// Bullets from far and near, aimed as soldiers aim (about the camera, every
// few at the player's feet): the same ones hit at 30 and at 144 frames a second.

TEST_F(EnemyFire, TheSameShotsHitTheSameAt30And144FramesASecond) {
    int hits[2] = {0, 0};
    const float rates[2] = {30.0f, 144.0f};
    for (int r = 0; r < 2; ++r) {
        if (r) {
            TearDown();
            SetUp();
        }
        HitProbe* probe = start(2);  // its soldiers fire only once alarmed
        ASSERT_NE(probe, nullptr);
        const glm::vec3 cam = camera();
        const glm::vec3 feet = player->transform().position();
        int fired = 0;
        for (float z : {40.0f, 80.0f, 110.0f, 150.0f}) {
            for (int dx = -2; dx < 2; ++dx) {
                for (float dy = -1.5f; dy <= 0.5f; dy += 0.25f) {
                    fire("enemy_bullet", {cam.x + 3.0f, 1.6f, z}, cam + glm::vec3(float(dx), dy, 0.0f));
                    ++fired;
                }
                fire("enemy_bullet", {cam.x - 3.0f, 1.6f, z}, feet);
                ++fired;
            }
            run(1.5f, rates[r]);  // the player's protection window lets the next volley count
        }
        hits[r] = int(probe->hits.size());
        EXPECT_EQ(eng->count_with_tag("enemy_bullet"), 0);
    }
    // One hit per volley counts at most for the health, but every touch is a message.
    EXPECT_GT(hits[0], 10);
    EXPECT_EQ(hits[0], hits[1]) << "30 Hz " << hits[0] << ", 144 Hz " << hits[1];
}

TEST_F(EnemyFire, AShooterBehindABuildingNeverWoundsThePlayerOneInTheOpenDoes) {
    HitProbe* probe = start(2);  // its soldiers fire only once alarmed
    ASSERT_NE(probe, nullptr);
    engine::GameObject* building = eng->find("/env_level_2/buildings/building_0");
    ASSERT_NE(building, nullptr);
    // Right behind the building, on the line from the player's eye through it.
    const glm::vec3 eye = camera();
    glm::vec3 b = building->transform().position();
    glm::vec3 dir = glm::normalize(glm::vec3(b.x - eye.x, 0.0f, b.z - eye.z));
    glm::vec3 hidden = b + dir * 10.0f;
    hidden.y = 0.0f;
    ASSERT_FALSE(in_sight(hidden + glm::vec3(0, 1.6f, 0))) << "the building hides the spot";
    // A spot as far off, aside of the building, in the open.
    glm::vec3 open = hidden;
    for (float dx : {20.0f, -20.0f, 30.0f, -30.0f, 40.0f, -40.0f}) {
        open = hidden + glm::vec3(dx, 0, 0);
        if (in_sight(open + glm::vec3(0, 1.6f, 0)) && in_sight(open + glm::vec3(0, 0.2f, 0))) break;
    }
    ASSERT_TRUE(in_sight(open + glm::vec3(0, 1.6f, 0)));

    struct Case {
        glm::vec3 at;
        bool wounds;
    } cases[] = {{hidden, false}, {open, true}};
    for (const Case& c : cases) {
        probe->hits.clear();
        engine::GameObject* s = eng->instantiate(eng->load_template("standing_shooter"), c.at, glm::quat(1, 0, 0, 0));
        ASSERT_NE(s, nullptr);
        auto* shooter = s->get_component<game::enemy_controller>();
        step(2);
        s->send_message("start_shooting");
        run(40.0f, 60.0f);
        EXPECT_GT(shooter->bullet_count, 10) << "it fires";
        EXPECT_EQ(!probe->hits.empty(), c.wounds) << shooter->bullet_count << " bullets, " << probe->hits.size()
                                                  << " hits";
        eng->destroy(s);
        step(1);
    }
}

TEST_F(EnemyFire, AnEnemyRocketsDirectHitDealsTwenty) {
    HitProbe* probe = start(14);
    ASSERT_NE(probe, nullptr);
    const glm::vec3 chest = player->transform().position() + glm::vec3(0, 0.9f, 0);
    fire("enemy_rocket", chest + glm::vec3(0, 15, 60), chest);
    step(60);
    ASSERT_EQ(probe->hits.size(), 1u);
    EXPECT_FLOAT_EQ(probe->hits[0], 20.0f);
}

TEST_F(EnemyFire, OnABirdLevelAnAlarmedBirdDivesStrikesAndTheLevelIsLostAtNormalSpeed) {
    ASSERT_TRUE(load_level(7));
    engine::GameObject* gui = eng->find_with_tag("ingamegui");
    ASSERT_NE(gui, nullptr);
    EndProbe* end = gui->add_component<EndProbe>();
    step(1);
    eng->find_object_of_type<game::game_starter>()->start_the_game();
    step(30);
    auto* health = eng->find_with_tag("Player")->get_component<game::player_damage_controller>();
    ASSERT_NE(health, nullptr);
    std::vector<game::bird_movement_1*> birds;
    for (engine::GameObject* o : eng->find_all_with_tag("enemy_soldier"))
        if (auto* b = o->get_component<game::bird_movement_1>()) birds.push_back(b);
    ASSERT_EQ(birds.size(), 2u) << "level 7's birds are alarmed with the soldiers";
    health->alarm_enemies();  // as the player's first hit on a soldier does
    for (auto* b : birds) EXPECT_TRUE(b->attack_mode);

    bool slowed = false;
    for (int i = 0; i < 120 * 60 && end->calls == 0; ++i) {
        step(1);
        slowed = slowed || eng->time().time_scale < 0.5f;
    }
    EXPECT_TRUE(slowed) << "the close attack runs in slow motion";
    ASSERT_EQ(end->calls, 1) << "the bird kills the player";
    EXPECT_FALSE(end->status);
    EXPECT_TRUE(health->is_player_dead);
    EXPECT_FLOAT_EQ(eng->time().time_scale, 1.0f) << "normal speed once the strike lands";
    EXPECT_TRUE(eng->find("/bird_cracks")->active_self()) << "cracks over the view";
    EXPECT_FALSE(eng->find("/ingamegui/hud")->active_self()) << "the in-play panel is gone";
    EXPECT_NE(eng->find("/player_body"), nullptr) << "the body lies at the post";
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace content_test
