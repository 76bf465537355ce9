// The run controller: how an autoplayed level's end is recognised and reported.
#include <gtest/gtest.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/core/play_state.h"
#include "game/core/keys.h"
#include "game/demo/demo_run.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/level/GameManager.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_module.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace {

// Drives demo_run by hand against a small engine that holds one InGameGUI and an in-memory store
// with 42 coins. The tests call observe once for a frame, stepping the engine between calls where
// the clock matters, and read result or json_line afterwards. A run ends through the interface's
// flags, the play mode, or a limit on game time or frames. The kill counts and the play mode are
// static and outlive a test, so the play state is reset during setup.
class DemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        game::register_ui_types(engine::Registry::instance());
        game::reset_play_state();
        eng.set_store(&store);
        store.set_int("total_coins", 42);
        auto* g = eng.create_object("ingamegui");
        g->set_tag("ingamegui");
        gui = g->add_component<game::InGameGUI>();
        eng.step_frame();
    }
    // Declared before the engine, which is given a pointer to it, so it is destroyed after the
    // engine.
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    engine::Engine eng;
    game::InGameGUI* gui = nullptr;
};

TEST_F(DemoRunTest, ReportsTheEndTheInterfaceHeard) {
    struct Case {
        bool status;
        const char* result;
    };
    for (Case c : {Case{true, "victory"}, Case{false, "failure"}}) {
        game::demo_run run(7, 900.0, -1);
        // Counts as frame 1 with nothing ended; the next call is frame 2 and sees the end, hence
        // the 2 expected below.
        EXPECT_FALSE(run.observe(eng));
        game::GameManager::soldier_killed = 9;
        // The three vehicle counts are summed in the line: 1 + 2 + 3 = 6 vehicles_destroyed.
        game::GameManager::humvee_destroyed = 1;
        game::GameManager::heli_destroyed = 2;
        game::GameManager::drone_destroyed = 3;
        gui->is_game_ended = true;
        gui->game_status = c.status;
        EXPECT_TRUE(run.observe(eng));
        EXPECT_TRUE(run.observe(eng));  // stays over; frames stop counting
        EXPECT_EQ(run.result().frames, 2);
        EXPECT_EQ(run.result().result, c.result);
        char clock[32];
        std::snprintf(clock, sizeof clock, "%.3f", eng.time().time);
        const std::string want = std::string("{\"level\":7,\"result\":\"") + c.result +
                                 "\",\"frames\":2,\"game_seconds\":" + clock + ",\"wall_seconds\":1.250,\"soldiers_killed\":9,\"vehicles_destroyed\":6,\"coins_after\":42}";
        EXPECT_EQ(run.json_line(1.25), want);
        // Cleared so that the second case's first observe finds a level still in play.
        gui->is_game_ended = false;
    }
}

TEST_F(DemoRunTest, PlayModeOverEndsTheRunToo) {
    game::demo_run run(1, 900.0, -1);
    // is_game_ended stays false here, so the mode alone ends the run, and it is reported as a
    // failure.
    game::InGameGUI::Mode = game::InGameGUI::mode_over;
    EXPECT_TRUE(run.observe(eng));
    EXPECT_EQ(run.result().result, "failure");
}

TEST_F(DemoRunTest, TimesOutByGameClockOrFrames) {
    game::demo_run by_time(2, 0.5, -1);
    int frames = 0;
    // The cap of 1000 keeps the loop finite if the time limit is never noticed.
    while (!by_time.observe(eng) && frames < 1000) {
        eng.step_frame();
        ++frames;
    }
    EXPECT_EQ(by_time.result().result, "timeout");
    EXPECT_GE(by_time.result().game_seconds, 0.5);
    EXPECT_LT(frames, 40);

    // A frozen level (time scale 0) ends by the frame bound.
    eng.time().time_scale = 0.0f;
    // A limit of 1e9 seconds is out of reach and the clock stands still, so only the limit of 10
    // frames can end this loop.
    game::demo_run frozen(2, 1e9, 10);
    while (!frozen.observe(eng)) eng.step_frame();
    EXPECT_EQ(frozen.result().frames, 10);
    EXPECT_EQ(frozen.result().result, "timeout");

    // A level begun late in a long session has its own half second, not none.
    eng.time().time_scale = 1.0f;
    const double now = eng.time().time;
    ASSERT_GT(now, 0.5);
    // The fourth argument is the clock reading the run counts from; counted from zero, the 0.5 s
    // would already be used up.
    game::demo_run late(2, 0.5, -1, now);
    EXPECT_FALSE(late.observe(eng));
    EXPECT_LT(late.result().game_seconds, 0.1);
}

TEST_F(DemoRunTest, LineIsOneJsonObject) {
    game::demo_run run(30, 900.0, -1);
    // Neither limit is reached, yet the line reads "timeout": that is also the result of a run
    // that has not ended.
    run.observe(eng);
    const std::string line = run.json_line(0.0);
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("\"result\":\"timeout\""), std::string::npos);
    EXPECT_NE(line.find("\"coins_after\":42"), std::string::npos);
}

TEST_F(DemoRunTest, ATimeoutNamesTheEnemiesStillUp) {
    // A type-2 soldier held at its attack point, a vehicle, and a body that no longer counts.
    auto* point = eng.create_object("attack_point_3");
    point->transform().set_position({4, 0, 5});
    auto* soldier = eng.create_object("soldier \"two\"");
    soldier->set_tag("enemy_soldier");
    soldier->transform().set_position({4, 0, 5});
    auto* attacker = soldier->add_component<game::enemy_attacking_1>();
    eng.create_object("car")->set_tag("Enemy");
    eng.create_object("body")->set_tag("dead_soldier");
    eng.step_frame();
    // Set after the frame was stepped, so nothing that runs in that frame can change these values.
    attacker->target_transform = point;
    attacker->mover_pos_number = 3;
    attacker->is_running = true;

    game::demo_run unfinished(5, 900.0, -1);
    unfinished.observe(eng);
    EXPECT_EQ(unfinished.json_line(0.0).find("alive"), std::string::npos);  // only a run that timed out says

    // With a limit of 0.0 seconds the very first observe times out.
    game::demo_run run(5, 0.0, -1);
    ASSERT_TRUE(run.observe(eng));
    const auto line = nlohmann::json::parse(run.json_line(0.0));
    EXPECT_EQ(line["result"], "timeout");
    ASSERT_EQ(line["alive"].size(), 2u);
    const auto& first = line["alive"][0];
    EXPECT_EQ(first["name"], "soldier \"two\"");
    // rfind with position 0 tests for a prefix, so the state may carry more text after the point
    // number.
    EXPECT_EQ(first["state"].get<std::string>().rfind("attacking running point 3", 0), 0u) << first["state"];
    EXPECT_EQ(first["at"], nlohmann::json::parse("[4.0,0.0,5.0]"));
    EXPECT_EQ(first["point"], nlohmann::json::parse("[4.0,0.0,5.0]"));
    EXPECT_EQ(first["seen"], false);  // no view to see it from
    EXPECT_EQ(line["alive"][1]["name"], "car");
    EXPECT_EQ(line["alive"][1]["state"], "vehicle");
    EXPECT_FALSE(line["alive"][1].contains("point"));
}

}  // namespace
