// The player's health: the protection window and heavy hits, death, the
// medical kit, the bird death sequence, the damage flash and the alarm.
#include "player_fixture.h"

#include <cmath>
#include <limits>

#include "game/level/array_start_pos.h"
#include "game/player/player_messages.h"

using engine::GameObject;
using game::player_damage_controller;

namespace {

// Sends damage, healing and kill messages to a player built by the fixture and checks the results:
// the running damage total, the death flag, the HUD's reports, the overlay and the log. A test
// must call build_level before it touches health, gui or overlay, which are null until then. The
// tests move time on with run and step_frame, so the gap between two hits is known. At 60 frames a
// second run(1.2f) is 72 frames, just past the 1.15 s window of level 1.
class PlayerDamage : public PlayerFixture {};

TEST_F(PlayerDamage, ProtectionWindowShrinksWithTheLevel) {
    // The expected values follow 1.2 - 0.05 * level with a floor of 0.3. Level 17 gives 0.35 and
    // level 18 exactly 0.3, while level 20 would give 0.2 and is held at 0.3.
    const std::pair<int, float> cases[] = {{1, 1.15f}, {2, 1.1f},  {17, 0.35f},
                                           {18, 0.3f}, {20, 0.3f}, {0, 1.2f}};
    for (auto [level, window] : cases)
        EXPECT_NEAR(player_damage_controller::protection_window(level), window, 1e-5f);
    // The component must pick up the level number by itself during the build and derive the same
    // window from it.
    build_level(20);
    EXPECT_EQ(health->level_no, 20);
    EXPECT_NEAR(health->healed_time, 0.3f, 1e-5f);
}

TEST_F(PlayerDamage, LightHitsInTheWindowAreRefusedHeavyHitsLand) {
    struct Hit {
        float after;  // seconds since the previous hit
        float damage;
    };
    // The total expected at the end shows which hits landed, since a refused hit adds nothing.
    struct Case {
        std::vector<Hit> hits;
        float damage;
    };
    const Case cases[] = {
        {{{0, 10}, {0.5f, 10}}, 10},  // second light hit inside the window
        {{{0, 15}, {0.5f, 15}}, 30},  // heavy hits land inside it
        {{{0, 10}, {1.2f, 10}}, 20},  // the window (1.15 s on level 1) is over
        {{{0, 15}, {0.5f, 10}}, 15},
        {{{0, 11.9f}, {0.5f, 12}}, 23.9f},        // 12 is already heavy
        {{{0, 15}, {1.0f, 15}, {0.5f, 10}}, 30},  // the second heavy hit restarted the window
    };
    for (const Case& c : cases) {
        build_level(1);
        for (const Hit& h : c.hits) {
            // A gap of 0 runs no frame, so the first hit arrives straight after the build.
            run(h.after);
            player->send(game::msg::make_damage, h.damage);
        }
        EXPECT_NEAR(health->overall_damage, c.damage, 1e-4f);
        // The engine lives through all the cases, so the objects of one build are removed before
        // the next. Otherwise a lookup by tag could find the old HUD or camera.
        for (GameObject* o : {player, overlay, camera, eng.find_with_tag("ingamegui")})
            eng.destroy(o);
        eng.step_frame();
    }
}

TEST_F(PlayerDamage, DeathAtAHundredEndsTheLevelOnce) {
    build_level(1);
    // 99.5 stays just under the limit and is reported as 99, so neither the death check nor the
    // report rounds up.
    player->send(game::msg::make_damage, 99.5f);
    EXPECT_FALSE(health->is_player_dead);
    // 0.6 is a light hit and would be refused inside the window, so the window has to run out
    // first. The total then becomes 100.1.
    run(1.2f);
    player->send(game::msg::make_damage, 0.6f);
    EXPECT_TRUE(health->is_player_dead);
    EXPECT_EQ(gui->health_reports, (std::vector<int>{0, 99, 100}));
    EXPECT_EQ(gui->player_dead_count, 1);
    EXPECT_EQ(sounds->count("play_player_killed_sound"), 1);
    EXPECT_TRUE(
        overlay->get_component<engine::ui::ScreenTexture>()->enabled());  // shown on the killing hit too

    // With the window over again, only the death itself can explain why both the heavy and the
    // light hit are refused.
    run(1.2f);
    player->send(game::msg::make_damage, 50.0f);
    player->send(game::msg::make_damage, 5.0f);
    EXPECT_NEAR(health->overall_damage, 100.1f, 1e-4f);
    EXPECT_EQ(gui->player_dead_count, 1);
    EXPECT_EQ(gui->health_reports.size(), 3u);
}

TEST_F(PlayerDamage, HealthReportsCarryTheTruncatedDamage) {
    build_level(1);
    player->send(game::msg::make_damage, 37.9f);
    // The leading 0 is already reported by the frame that build_level steps.
    EXPECT_EQ(gui->health_reports, (std::vector<int>{0, 37}));
}

TEST_F(PlayerDamage, BadDamageIsRefusedAndChangesNothing) {
    build_level(1);
    // Capturing starts after the build, so the count below covers just the two bad values.
    engine::log::Capture log;
    player->send(game::msg::make_damage, std::numeric_limits<float>::quiet_NaN());
    player->send(game::msg::make_damage, std::numeric_limits<float>::infinity());
    EXPECT_EQ(health->overall_damage, 0.0f);
    EXPECT_TRUE(health->can_damage);
    EXPECT_EQ(log.count(engine::log::Level::Warning, "make_damage"), 2);
    // This light hit lands only if the refused values did not open a protection window. An
    // infinite total would also have killed the player.
    player->send(game::msg::make_damage, 5.0f);
    EXPECT_EQ(health->overall_damage, 5.0f);
}

TEST_F(PlayerDamage, MedicalKitAfterDeathHealsTheCountButNotTheOutcome) {
    build_level(1);
    player->send(game::msg::make_damage, 60.0f);
    // The kit clears the whole total, here from 60 to 0, and reports the new value to the HUD.
    player->send_message("use_medic_kit");
    EXPECT_EQ(health->overall_damage, 0.0f);
    EXPECT_EQ(gui->health_reports.back(), 0);

    run(1.2f);
    player->send(game::msg::make_damage, 120.0f);
    ASSERT_TRUE(health->is_player_dead);
    // Healing and death are separate state: the kit resets the total to 0 and reports it, but the
    // death flag stays set.
    player->send_message("use_medic_kit");
    EXPECT_EQ(health->overall_damage, 0.0f);
    EXPECT_EQ(gui->health_reports.back(), 0);
    EXPECT_TRUE(health->is_player_dead);
    run(1.2f);
    // 20 is heavy and the window is over, so it would land on a living player. The total stays at
    // 0 because the death flag decides, not the total.
    player->send(game::msg::make_damage, 20.0f);
    EXPECT_EQ(health->overall_damage, 0.0f);
    EXPECT_EQ(gui->player_dead_count, 1);
}

TEST_F(PlayerDamage, FlashShowsOnAHitFadesAndResetsAfterTheWindow) {
    build_level(1);
    auto* tex = overlay->get_component<engine::ui::ScreenTexture>();
    EXPECT_FALSE(tex->enabled());
    // These match the colour build_level gave the overlay, and the reset below restores the same
    // three values.
    EXPECT_FLOAT_EQ(health->r, 0.8f);
    EXPECT_FLOAT_EQ(health->g, 0.1f);
    EXPECT_FLOAT_EQ(health->b, 0.1f);

    player->send(game::msg::make_damage, 5.0f);
    EXPECT_TRUE(tex->enabled());
    eng.step_frame();
    // The fade starts from the overlay's own alpha of 0.6 and keeps 95% per frame: 0.57, then
    // 0.5415.
    EXPECT_NEAR(tex->colour.a, 0.6f * 0.95f, 1e-5f);
    eng.step_frame();
    EXPECT_NEAR(tex->colour.a, 0.6f * 0.95f * 0.95f, 1e-5f);
    run(1.2f);
    EXPECT_FALSE(tex->enabled());
    // The reset leaves alpha at 1, not at the 0.6 it started with, so the next flash begins at
    // full strength.
    EXPECT_EQ(tex->colour, glm::vec4(0.8f, 0.1f, 0.1f, 1.0f));
    EXPECT_TRUE(health->can_damage);

    player->send(game::msg::make_damage, 5.0f);
    eng.time().time_scale = 0.0f;  // paused
    // A frame with time stopped makes the overlay fully transparent, even in the middle of a
    // flash.
    eng.step_frame();
    EXPECT_EQ(tex->colour.a, 0.0f);

    // The first hit after a pause (or the level's start freeze) still flashes.
    eng.time().time_scale = 1.0f;
    run(1.2f);
    eng.time().time_scale = 0.0f;
    eng.step_frame();
    EXPECT_EQ(tex->colour.a, 0.0f);
    eng.time().time_scale = 1.0f;
    // No frame runs between the hit and the check, so the hit itself must lift alpha from 0 back
    // to 1. Otherwise the overlay would be enabled but invisible.
    player->send(game::msg::make_damage, 5.0f);
    EXPECT_TRUE(tex->enabled());
    EXPECT_FLOAT_EQ(tex->colour.a, 1.0f);
}

TEST_F(PlayerDamage, BirdAttackDropsABodyAtTheStartAndKills) {
    build_level(1);
    GameObject* env = eng.create_object("env");
    env->set_tag("env");
    GameObject* start = eng.create_object("player_start", env);
    // The start point differs from the player's own position, so the check on the body tells which
    // of the two was used.
    start->transform().set_position({7, 0, 3});
    env->add_component<game::array_start_pos>()->player_start_pos = start;
    player->transform().set_rotation(engine::euler_to_quat({0, 30, 0}));
    GameObject* cracks = eng.create_object("scraths");
    cracks->set_active(false);
    GameObject* panel = eng.create_object("ingame_panel");
    health->scraths = cracks;
    health->ingame_panel = panel;

    player->send(game::msg::kill_the_player);
    EXPECT_TRUE(cracks->active_self());
    EXPECT_FALSE(panel->active_self());
    run(0.2f);
    EXPECT_EQ(eng.count_with_tag("ragdoll"), 0);
    // The template is set only after 0.2 s. The body still appears within the next 0.1 s, so the
    // sequence reads this field when it drops the body, not when the message arrives.
    health->ragdol_player = eng.load_template("ragdoll");
    run(0.1f);
    GameObject* body = eng.find_with_tag("ragdoll");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().position(), glm::vec3(7, 0, 3));
    // The place comes from the level's start point, but the heading comes from the player.
    EXPECT_NEAR(body->transform().euler_angles().y, 30.0f, 1e-3f);
    EXPECT_FALSE(health->is_player_dead);
    // Death comes later than the body: not yet at 0.3 s, but by 1.5 s after the message.
    run(1.2f);
    EXPECT_TRUE(health->is_player_dead);
    EXPECT_EQ(gui->player_dead_count, 1);

    // Again on a player already dead: a second body, nothing else.
    float damage = health->overall_damage;
    player->send(game::msg::kill_the_player);
    // 1.5 s covers the whole sequence, so a second death report would have arrived by now.
    run(1.5f);
    EXPECT_EQ(eng.count_with_tag("ragdoll"), 2);
    EXPECT_EQ(health->overall_damage, damage);
    EXPECT_EQ(gui->player_dead_count, 1);
}

TEST_F(PlayerDamage, BirdAttackWithoutALevelRecordUsesThePlayersPlace) {
    build_level(1);
    // There is no env object here, so the body has to fall back to the player's position.
    player->transform().set_position({1, 2, 3});
    health->ragdol_player = eng.load_template("ragdoll");
    player->send(game::msg::kill_the_player);
    run(1.5f);
    ASSERT_NE(eng.find_with_tag("ragdoll"), nullptr);
    EXPECT_EQ(eng.find_with_tag("ragdoll")->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(health->is_player_dead);
}

TEST_F(PlayerDamage, FirstHitOnASoldierAlarmsEverySoldierOnce) {
    build_level(1);
    std::vector<stubs::Alarmable*> alive;
    for (const char* name : {"a", "b", "c"}) {
        GameObject* s = eng.create_object(name);
        s->set_tag("enemy_soldier");
        alive.push_back(s->add_component<stubs::Alarmable>());
    }
    // Only the tag sets this one apart, as it could answer the message just like the living ones.
    GameObject* dead = eng.create_object("dead");
    dead->set_tag("dead_soldier");
    auto* corpse = dead->add_component<stubs::Alarmable>();
    GameObject* deaf = eng.create_object("deaf");  // answers nothing: no error line
    deaf->set_tag("enemy_soldier");

    engine::log::Capture log;
    health->alarm_enemies();
    // Both calls run without a frame between them. A count of 1 per soldier shows that the alarm
    // goes out once.
    health->alarm_enemies();
    for (auto* s : alive) EXPECT_EQ(s->count("start_shooting"), 1);
    EXPECT_TRUE(corpse->calls.empty());
    EXPECT_TRUE(health->flag_alarmed);
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
}

}  // namespace
