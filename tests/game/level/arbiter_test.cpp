// The level-end arbiter: victory after the last wave, soldier and vehicle,
// failure on the player's death, and the 0.4 s report to the interface.
#include "game/core/play_state.h"
#include "game/level/game_starter.h"
#include "stubs.h"

using game::GameManager;
using test::Recorder;
using test::StubGui;

namespace {
// The arbiter and the stub interface that receives its report share one object. The recorder on
// the voice object keeps the messages it hears, so the tests can check which line was played and
// how often.
const char* kArbiterScene = R"({"objects":[
 {"name":"ingamegui","tag":"ingamegui","components":[{"type":"InGameGUI"},{"type":"GameManager"}]},
 {"name":"voice","tag":"interactive_sound","components":[{"type":"Recorder"}]}]})";
}

// Each test loads its scene, steps past the first frame, which clears the static counters, and
// only then sets the counters it needs. The accessors look the components up on each call, so they
// stay right after a second load.
class ArbiterTest : public test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        boot();
    }
    GameManager* gm() { return on<GameManager>("ingamegui"); }
    StubGui* gui() { return on<StubGui>("ingamegui"); }
    /// Frames until the arbiter decides (at most `limit`); -1 when it never does.
    int frames_until_end(int limit) {
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            // Returns on the very frame of the decision, so a caller can take the time from there.
            if (gm()->game_end_called) return i;
        }
        return -1;
    }
};

TEST_F(ArbiterTest, FirstFrameResetsTheLevelCounters) {
    // The counters are static and would carry the last level's results into the next one. They are
    // filled before the load to show that the first frame clears them.
    GameManager::humvee_destroyed = GameManager::heli_destroyed = GameManager::drone_destroyed = 4;
    GameManager::soldier_killed = 9;
    GameManager::waves_completed = true;
    GameManager::level_no = 3;
    ASSERT_TRUE(load(kArbiterScene));
    steps(1);
    EXPECT_EQ(GameManager::humvee_destroyed + GameManager::heli_destroyed + GameManager::drone_destroyed, 0);
    EXPECT_EQ(GameManager::soldier_killed, 0);
    EXPECT_FALSE(GameManager::waves_completed);
    EXPECT_EQ(GameManager::level_no, 3);  // the level number persists
}

TEST_F(ArbiterTest, VictoryOnTheSixthFrameAndReportedAfterFourTenths) {
    ASSERT_TRUE(load(kArbiterScene));
    steps(2);
    GameManager::waves_completed = true;
    // Counted from the frame after the waves were marked complete, so the check fixes the exact
    // delay and not only that victory comes.
    EXPECT_EQ(frames_until_end(20), 6);
    EXPECT_TRUE(gm()->is_game_end);
    EXPECT_TRUE(gm()->is_game_status);
    EXPECT_EQ(on<Recorder>("voice")->heard, std::vector<std::string>{"play_mission_accomplished"});
    // The engine clock has not moved since the decision, so this is the start of the 0.4 s.
    double decided = eng->time().time;
    EXPECT_TRUE(gui()->ended.empty());
    steps(30);  // 0.5 s
    ASSERT_EQ(gui()->ended.size(), 1u);
    EXPECT_TRUE(gui()->ended[0]);
    // The report can only go out on a frame, so it may be up to one frame, 1/60 s, away from 0.4.
    EXPECT_NEAR(gui()->ended_at[0] - decided, 0.4, 1.0 / 60.0 + 1e-6);
    steps(60);
    EXPECT_EQ(gui()->ended.size(), 1u);  // reported once
}

TEST_F(ArbiterTest, ALivingSoldierOrAnUndestroyedVehicleBlocksVictory) {
    ASSERT_TRUE(load(kArbiterScene));
    // The maxima say how many of each kind must be destroyed. They are set on the loaded
    // component, while the destroyed counts wait until after the first frame, which would zero
    // them.
    gm()->max_heli = 1;
    gm()->max_drone = 2;
    steps(1);
    GameManager::waves_completed = true;
    engine::GameObject* soldier = eng->create_object("s");
    soldier->set_tag("enemy_soldier");
    GameManager::heli_destroyed = 1;
    GameManager::drone_destroyed = 2;
    EXPECT_EQ(frames_until_end(30), -1);  // the soldier blocks
    eng->destroy(soldier);
    // The soldier goes and one drone comes back in the same step, so now only the drone can be
    // what blocks: 1 destroyed of 2.
    GameManager::drone_destroyed = 1;
    EXPECT_EQ(frames_until_end(30), -1);  // a drone is still flying
    GameManager::drone_destroyed = 2;
    EXPECT_NE(frames_until_end(6), -1);
    EXPECT_TRUE(gm()->is_game_status);
}

TEST_F(ArbiterTest, NoVictoryBeforeTheWavesAreComplete) {
    ASSERT_TRUE(load(kArbiterScene));
    EXPECT_EQ(frames_until_end(60), -1);
}

TEST_F(ArbiterTest, PlayerDeathReportsFailure) {
    ASSERT_TRUE(load(kArbiterScene));
    steps(1);
    // The message decides at once; no frame is stepped before the checks that follow.
    eng->find("ingamegui")->send_message("player_dead");
    EXPECT_TRUE(gm()->game_end_called);
    EXPECT_EQ(on<Recorder>("voice")->heard, std::vector<std::string>{"play_generic_mission_fail"});
    // Called by its registered name, the way code that does not know the class would ask.
    auto* op = gm()->type().operation("is_game_ended");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->call(*gm(), {}).as_bool());
    // 25 frames are 0.417 s, just past the delay of the report.
    steps(25);
    ASSERT_EQ(gui()->ended.size(), 1u);
    EXPECT_FALSE(gui()->ended[0]);
}

TEST_F(ArbiterTest, TheReportCarriesTheStatusWhenItIsSent) {
    // Death within 0.4 s of a victory turns it into failure...
    ASSERT_TRUE(load(kArbiterScene));
    steps(1);
    GameManager::waves_completed = true;
    ASSERT_NE(frames_until_end(6), -1);
    // 6 frames are 0.1 s, so the victory is decided but its report is still waiting.
    steps(6);
    eng->find("ingamegui")->send_message("player_dead");
    // Neither death may start a second end sequence. They only change the status that the waiting
    // report will read.
    eng->find("ingamegui")->send_message("player_dead");
    steps(30);
    ASSERT_EQ(gui()->ended.size(), 1u);
    EXPECT_FALSE(gui()->ended[0]);
    EXPECT_EQ(on<Recorder>("voice")->heard.size(), 1u);  // the end sequence ran once

    // ...and a victory found within 0.4 s of a death turns it into victory.
    game::reset_play_state();
    ASSERT_TRUE(load(kArbiterScene));
    steps(1);
    eng->find("ingamegui")->send_message("player_dead");
    // Victory is found about six frames later, 0.1 s into the wait, and flips the status. The
    // failure line has been spoken by then and stays the only one.
    GameManager::waves_completed = true;
    steps(30);
    ASSERT_EQ(gui()->ended.size(), 1u);
    EXPECT_TRUE(gui()->ended[0]);
    EXPECT_EQ(on<Recorder>("voice")->heard, std::vector<std::string>{"play_generic_mission_fail"});
}

TEST_F(ArbiterTest, MissingVoiceObjectIsSkipped) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"ingamegui","tag":"ingamegui",
        "components":[{"type":"InGameGUI"},{"type":"GameManager"}]}]})"));
    steps(1);
    // Opened after the load, so only what the end sequence logs is counted. The report must still
    // arrive although there is no object to speak the line.
    engine::log::Capture cap;
    eng->find("ingamegui")->send_message("player_dead");
    steps(30);
    EXPECT_EQ(cap.count(engine::log::Level::Error), 0);
    EXPECT_EQ(gui()->ended.size(), 1u);
}
