// The wave spawner: when waves start, where soldiers appear, the vehicles
// after each wave, the last-wave flag, the rocket allowance and bad tables.
// Also the timed Spawner and a whole level from start button to victory.
#include "game/level/Spawner.h"
#include "game/level/enemy_spawner.h"
#include "game/level/game_starter.h"
#include "game/level/play_mode.h"
#include "platform/render/render_components.h"
#include "stubs.h"

using game::enemy_spawner;
using game::GameManager;
using test::Recorder;

namespace {

/// A level scene with four soldier points, two helicopter and two armoured-car
/// points, three drone points, and a spawner with the given fields.
std::string spawner_scene(const std::string& fields, bool with_gui = true) {
    // This object carries both the interface and the GameManager, so leaving it out removes both
    // from the scene. The text ends in a comma because the env object follows it in the array.
    std::string gui = with_gui ? R"({"name":"ingamegui","tag":"ingamegui",
        "components":[{"type":"InGameGUI"},{"type":"GameManager"}]},)"
                               : "";
    // `fields` goes in last, after a comma, so it must hold at least one field. The points in each
    // group have different x values, which lets a test tell from a position which point was used.
    return R"({"objects":[)" + gui + R"(
     {"name":"env","tag":"env","components":[{"type":"array_start_pos",
        "array_enemy_pos":["/env/p0","/env/p1","/env/p2","/env/p3"]}],
      "children":[{"name":"p0","position":[0,0,20]},{"name":"p1","position":[1,0,20]},
                  {"name":"p2","position":[2,0,20]},{"name":"p3","position":[3,0,20]}]},
     {"name":"hp","tag":"heli_spawn_pos","components":[{"type":"class_of_trans","trasn":["/hp/a","/hp/b"]}],
      "children":[{"name":"a","position":[0,30,0]},{"name":"b","position":[5,30,0]}]},
     {"name":"vp","tag":"humvee_spawn_pos","components":[{"type":"class_of_trans","trasn":["/vp/a","/vp/b"]}],
      "children":[{"name":"a","position":[-5,0,40]},{"name":"b","position":[5,0,40]}]},
     {"name":"dp","components":[{"type":"class_of_trans","trasn":["/dp/a","/dp/b","/dp/c"]}],
      "children":[{"name":"a","position":[0,10,0]},{"name":"b","position":[1,10,0]},{"name":"c","position":[2,10,0]}]},
     {"name":"voice","tag":"interactive_sound","components":[{"type":"Recorder"}]},
     {"name":"spawner","tag":"enemy_spawner","components":[{"type":"enemy_spawner",
        "enemy_soldier_prefab":"soldier","heli_prefab":"heli","humvee_prefab":"humvee","drone_prefab":"drone",
        "drone_start_pos":"/dp", )" + fields + R"(}]}]})";
}

}  // namespace

// Each test loads its own scene into the engine booted here and advances it by hand, one frame at
// a time. Messages to soldiers and vehicles are read back from the log shared by all Recorders.
class SpawnerTest : public test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The tables in these tests have two entries and are read by level number, so level 1
        // takes the second: "number_of_waves":[0,2] means two waves.
        GameManager::level_no = 1;
        boot();
    }
    enemy_spawner* sp() { return on<enemy_spawner>("spawner"); }
    // die() changes the tag at once, so a count of "enemy_soldier" drops without a frame being
    // stepped. It also adds one to soldier_killed for each soldier.
    void kill_all_soldiers() {
        for (auto* s : eng->find_all_with_tag("enemy_soldier")) s->get_component<Recorder>()->die();
    }
    // Counts logged lines that contain `part`, across all Recorders. "heli.my_spawn_id" counts
    // helicopters told their point, while "humvee." counts any message to an armoured car.
    int count(const std::string& part) { return int(all_matching(part).size()); }
    /// Steps until the current wave number changes (at most `limit` frames).
    void until_wave_done(int limit = 100) {
        // Running out of frames is not reported here, so the checks after the call must notice a
        // wave that did not finish.
        int w = sp()->current_wave;
        for (int i = 0; i < limit && sp()->current_wave == w; ++i) steps(1);
    }
};

TEST_F(SpawnerTest, RocketAllowanceIsTheLevelsVehiclesPlusSavedRockets) {
    // The saved rockets must be in the store before the load, since the allowance is already
    // worked out when load() returns.
    store.set_int("saved_missiles", 4);
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,1],"number_of_helis":[0,2],"number_of_humvees":[0,1],
                                      "number_of_drone":[0,0])")));
    // Two helicopters, one armoured car and four saved rockets: 2 + 1 + 4 = 7.
    EXPECT_EQ(enemy_spawner::max_rockets, 7);
    // Before the saved rockets; the interface reads it from the play state.
    EXPECT_EQ(game::play_state.total_level_rockets, 3);
}

TEST_F(SpawnerTest, RocketAllowanceFallsBackAndMissingPiecesAreLogged) {
    // Level 5 lies past the end of the two-entry tables below, so the allowance cannot be added up
    // and falls back to 3.
    GameManager::level_no = 5;
    // The capture has to exist before the load, because the messages are logged while the scene
    // loads.
    engine::log::Capture cap;
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,1],"number_of_helis":[0,2],"number_of_humvees":[0,1])",
                                   false)));
    EXPECT_EQ(enemy_spawner::max_rockets, 3);
    EXPECT_TRUE(cap.contains("problem is with the level number and array in enemy_spawner"));
    EXPECT_TRUE(cap.contains("enemy spawner::: issue in finding ingamegui script"));
    // A missing saved-rocket entry is created with the value 0, not just read as 0.
    EXPECT_TRUE(store.has_key("saved_missiles"));
    EXPECT_EQ(store.get_int("saved_missiles"), 0);
}

TEST_F(SpawnerTest, FirstWaveStartsOnTheFifthFrameOneSoldierPerFrame) {
    // Two waves of three soldiers. With a threshold of 0, no soldier may be alive when a wave
    // starts.
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,2],"max_number_of_waves":[0,3],"min_enemies":0,
        "number_of_helis":[0,0],"number_of_humvees":[0,0],"number_of_drone":[0,0])")));
    steps(4);
    EXPECT_FALSE(sp()->can_gen_enemies);
    // The fifth frame only opens the wave and plays its sound. The soldiers follow on frames 6, 7
    // and 8.
    steps(1);
    EXPECT_TRUE(sp()->can_gen_enemies);
    EXPECT_EQ(on<Recorder>("voice")->heard, std::vector<std::string>{"play_wave_sound"});
    for (int n = 1; n <= 3; ++n) {
        steps(1);
        EXPECT_EQ(eng->count_with_tag("enemy_soldier"), n);
    }
    // Finishing a wave takes a frame of its own: frame 9 finds all three soldiers made and moves
    // current_wave to 1.
    steps(1);
    EXPECT_EQ(sp()->current_wave, 1);
    EXPECT_FALSE(GameManager::waves_completed);
    // With min_enemies 0 the next wave waits for every soldier to die.
    steps(30);
    EXPECT_EQ(sp()->current_wave, 1);
    EXPECT_FALSE(sp()->can_gen_enemies);
    kill_all_soldiers();
    // One frame after the last death is enough to open the next wave.
    steps(1);
    EXPECT_TRUE(sp()->can_gen_enemies);
}

TEST_F(SpawnerTest, SoldiersAlreadyPlacedCountTowardTheThreshold) {
    // A wave may start once the number of living soldiers is at or below min_enemies, here 2.
    std::string scene = spawner_scene(R"("number_of_waves":[0,1],"max_number_of_waves":[0,1],"min_enemies":2,
        "number_of_helis":[0,0],"number_of_humvees":[0,0],"number_of_drone":[0,0])");
    ASSERT_TRUE(load(scene));
    // These three are made outside the spawner, before its first frame, and still hold the wave
    // back because they carry the same tag.
    for (int i = 0; i < 3; ++i) eng->instantiate(eng->load_template("soldier"), glm::vec3(0), glm::quat(1, 0, 0, 0));
    // Twenty frames are well past the fifth, when the first wave would otherwise open, so only the
    // soldier count is holding it.
    steps(20);
    EXPECT_FALSE(sp()->can_gen_enemies);
    EXPECT_EQ(sp()->current_wave, 0);
    // One death takes the count from 3 to 2, which meets the threshold.
    eng->find_with_tag("enemy_soldier")->get_component<Recorder>()->die();
    steps(1);
    EXPECT_TRUE(sp()->can_gen_enemies);
}

TEST_F(SpawnerTest, WaveSoldiersGoRoundTheSpawnPointsFromPointZero) {
    // A threshold of 100 is always met here, so the second wave does not wait for anyone to die.
    // Other tests use the same value for that reason.
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,2],"max_number_of_waves":[0,6],"min_enemies":100,
        "number_of_helis":[0,0],"number_of_humvees":[0,0],"number_of_drone":[0,0])")));
    until_wave_done();
    auto soldiers = eng->find_all_with_tag("enemy_soldier");
    ASSERT_EQ(soldiers.size(), 6u);
    // Four points for six soldiers: soldier i takes point i % 4, so the fifth and sixth return to
    // points 0 and 1.
    const int want[] = {0, 1, 2, 3, 0, 1};
    for (int i = 0; i < 6; ++i) {
        auto* r = soldiers[size_t(i)]->get_component<Recorder>();
        // The whole list is compared, so the order counts too: start_shooting comes before the
        // spawn id, and nothing else is sent.
        EXPECT_EQ(r->heard, (std::vector<std::string>{"start_shooting", "my_spawn_id:" + std::to_string(want[i])}));
        // Points p0 to p3 stand at x = 0 to 3, so x must equal the id the soldier was told.
        EXPECT_EQ(soldiers[size_t(i)]->transform().position(), glm::vec3(float(want[i]), 0, 20));
    }
    until_wave_done();
    soldiers = eng->find_all_with_tag("enemy_soldier");
    ASSERT_EQ(soldiers.size(), 12u);
    // The first wave stopped after point 1. The second starts again at point 0 instead of carrying
    // on at 2.
    EXPECT_EQ(soldiers[6]->get_component<Recorder>()->heard.back(), "my_spawn_id:0");
}

TEST_F(SpawnerTest, VehiclesFollowEachWaveAndTheRestComeAfterTheLast) {
    // Three waves of one soldier, with two helicopters and five drones to share out among them.
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,3],"max_number_of_waves":[0,1],"min_enemies":100,
        "number_of_helis":[0,2],"number_of_humvees":[0,0],"number_of_drone":[0,5])")));
    // Running totals after each wave. One of each kind comes per wave until its total is reached,
    // so the third wave adds no helicopter, while the drones go from 2 to 3 and then to 5 with the
    // two left over.
    const struct {
        int helis, drones;
    } after[] = {{1, 1}, {2, 2}, {2, 5}};
    for (auto want : after) {
        // Checked before the third wave as well, so the flag may not rise until the last wave is
        // done.
        EXPECT_FALSE(GameManager::waves_completed);
        until_wave_done();
        EXPECT_EQ(count("heli.my_spawn_id"), want.helis);
        EXPECT_EQ(count("drone.my_spawn_id"), want.drones);
        EXPECT_EQ(count("humvee."), 0);
    }
    EXPECT_TRUE(GameManager::waves_completed);
    // After the last wave: its own drone, then the two still owed.
    std::vector<std::string> vehicles;
    // Keeps the object name of each helicopter and drone line in the order logged. Each vehicle
    // hears one message, so each name stands for one vehicle.
    for (auto& l : Recorder::all())
        if (l.rfind("heli.", 0) == 0 || l.rfind("drone.", 0) == 0) vehicles.push_back(l.substr(0, l.find('.')));
    EXPECT_EQ(vehicles, (std::vector<std::string>{"heli", "drone", "heli", "drone", "drone", "drone", "drone"}));
    // Drones cycle through max_drone_start_pos points; 0 keeps them all at the first.
    EXPECT_EQ(all_matching("drone.my_spawn_id:0").size(), 5u);
    steps(10);
    EXPECT_TRUE(sp()->waves_completed);
    EXPECT_EQ(count("drone.my_spawn_id"), 5);  // nothing more once complete
}

TEST_F(SpawnerTest, VehicleSpawnPointsWrapAndArmouredCarsGetTheirOwnMessage) {
    // Three of each vehicle but only two points to use: the drones have three points, and
    // max_drone_start_pos limits them to the first two.
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,1],"max_number_of_waves":[0,1],"min_enemies":100,
        "number_of_helis":[0,3],"number_of_humvees":[0,3],"number_of_drone":[0,3],"max_drone_start_pos":2)")));
    // The starting points of helicopters and armoured cars vary, so they are read before the wave,
    // while they still hold the first point to be used.
    int h0 = sp()->ran_heli_start_pos, v0 = sp()->humvee_rand_pos;
    until_wave_done();
    auto ids = [&](const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& l : all_matching(prefix)) out.push_back(l.substr(l.find(':') + 1));
        return out;
    };
    // Three ids counting up from `start` and wrapping at `n`: start 1 with two points gives 1, 0,
    // 1.
    auto seq = [](int start, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) out.push_back(std::to_string((start + i) % n));
        return out;
    };
    EXPECT_EQ(ids("heli.my_spawn_id"), seq(h0, 2));
    EXPECT_EQ(ids("humvee.set_spawn_id"), seq(v0, 2));
    EXPECT_EQ(ids("drone.my_spawn_id"), seq(0, 2));
    // Armoured cars are told their point through set_spawn_id alone.
    EXPECT_EQ(count("humvee.my_spawn_id"), 0);
    // Helicopters appear at their points.
    auto helis = eng->find_all_with_tag("Enemy");
    // All three vehicle kinds share the "Enemy" tag: 3 + 3 + 3 = 9.
    EXPECT_EQ(helis.size(), 9u);
}

TEST_F(SpawnerTest, LevelWithNoWavesIsCompleteOnTheFirstFrame) {
    // The wave size is 5, so soldiers would show up if a wave were run by mistake.
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,0],"max_number_of_waves":[0,5],
        "number_of_helis":[0,0],"number_of_humvees":[0,0],"number_of_drone":[0,0])")));
    // With no wave to run, the level does not wait for the fifth frame.
    steps(1);
    EXPECT_TRUE(GameManager::waves_completed);
    EXPECT_TRUE(sp()->waves_completed);
    EXPECT_EQ(eng->count_with_tag("enemy_soldier"), 0);
}

TEST_F(SpawnerTest, ShortTablesAreLoggedAndReadSafely) {
    // Level 4 is past the end of every two-entry table below.
    GameManager::level_no = 4;
    engine::log::Capture cap;
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,3],"max_number_of_waves":[0,2],"min_enemies":100,
        "number_of_helis":[0,1],"number_of_humvees":[0,1],"number_of_drone":[0,1])")));
    steps(1);
    EXPECT_EQ(sp()->max_waves, 1);  // one wave, so the level can still be won
    // The wave size falls back to a number from 10 to 14.
    EXPECT_GE(sp()->max_of_wave, 10);
    EXPECT_LT(sp()->max_of_wave, 15);
    EXPECT_TRUE(cap.contains("maximum number of waves is not defined in aray"));
    // Several tables are too short for this level, yet the message appears once.
    EXPECT_EQ(cap.count(engine::log::Level::Info, "problem is with the level number and array in enemy_spawner"), 1);
    EXPECT_EQ(on<GameManager>("ingamegui")->max_heli, 0);
    // Forty frames cover the wait, up to 14 soldiers at one per frame and the frame that ends the
    // wave.
    steps(40);
    EXPECT_TRUE(GameManager::waves_completed);
    EXPECT_EQ(eng->count_with_tag("Enemy"), 0);
    EXPECT_EQ(eng->count_with_tag("enemy_soldier"), sp()->max_of_wave);
}

TEST_F(SpawnerTest, MissingVehicleTemplateMakesNothingButCountsIt) {
    // `fields` comes after the default "heli_prefab", so this null replaces it.
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,1],"max_number_of_waves":[0,1],"min_enemies":100,
        "heli_prefab":null,"number_of_helis":[0,2],"number_of_humvees":[0,0],"number_of_drone":[0,0])")));
    until_wave_done();
    // The count goes up even though no helicopter is made, so both are ticked off: one with the
    // wave and one left over after it.
    EXPECT_EQ(sp()->heli_generated, 2);
    EXPECT_EQ(eng->count_with_tag("Enemy"), 0);
}

TEST_F(SpawnerTest, ScheduledVehiclesComeAtTheirIntervals) {
    // The number of living soldiers cannot fall to -1, so no wave starts and the only vehicles are
    // the scheduled ones.
    ASSERT_TRUE(load(spawner_scene(R"("number_of_waves":[0,5],"max_number_of_waves":[0,0],"min_enemies":-1,
        "number_of_helis":[0,2],"number_of_humvees":[0,1],"number_of_drone":[0,0])")));
    steps(1);
    sp()->invoke_heli();
    sp()->invoke_humvees();
    // The two extra frames carry the clock just past 10 s, when the armoured car is due.
    // Helicopters come every 12 s.
    steps(60 * 10 + 2);  // 10 s
    EXPECT_EQ(count("humvee.set_spawn_id"), 1);
    EXPECT_EQ(count("heli.my_spawn_id"), 0);
    steps(60 * 2);  // 12 s
    EXPECT_EQ(count("heli.my_spawn_id"), 1);
    steps(60 * 12);  // 24 s
    EXPECT_EQ(count("heli.my_spawn_id"), 2);
    // Another armoured car would have been due at 20 s, but the level's total of one was already
    // reached.
    EXPECT_EQ(count("humvee.set_spawn_id"), 1);
}

TEST_F(SpawnerTest, TimedSpawnerKeepsAFewEnemiesAroundItself) {
    // The spawner stands at x = 10 with a radius of 3, so birds must appear with x from 7 up to
    // 13.
    ASSERT_TRUE(load(R"({"objects":[
        {"name":"birds"},
        {"name":"sp","position":[10,0,10],"components":[{"type":"MeshRenderer"},{"type":"Spawner","ObjectSpawn":"bird",
            "TimeSpawn":2,"ObjectCount":2,"Radiun":3,"parent":"/birds"}]}]})"));
    steps(1);
    EXPECT_FALSE(eng->find("/sp")->get_component<engine::render::MeshRenderer>()->enabled());  // an editor marker
    steps(59);  // 1 s: the clock has not reached 2 s yet
    EXPECT_EQ(eng->count_with_tag("Enemy"), 0);
    // This makes 121 frames, just over the 2 s of TimeSpawn, so exactly one bird is due.
    steps(61);
    ASSERT_EQ(eng->count_with_tag("Enemy"), 1);
    engine::GameObject* b = eng->find_with_tag("Enemy");
    glm::vec3 p = b->transform().position();
    EXPECT_GE(p.x, 7.0f);
    EXPECT_LT(p.x, 13.0f);
    // The spawner stands at height 0, so the bird's height is not taken from it.
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    EXPECT_EQ(b->transform().parent(), &eng->find("birds")->transform());
    float s = b->transform().local_scale().x;
    EXPECT_GE(s, 5.0f);
    EXPECT_LT(s, 20.0f);
    // The scale is a whole number, from 5 to 19.
    EXPECT_EQ(s, std::floor(s));
    // Ten more seconds leave time for five more birds at one every 2 s, but only one is added.
    steps(60 * 10);
    EXPECT_EQ(eng->count_with_tag("Enemy"), 2);  // held at ObjectCount
}

TEST_F(SpawnerTest, WholeLevelIsWonFourTenthsAfterTheLastKill) {
    // The scene holds no env object of its own: game_starter brings in env_a, the entry for level
    // 1 in env_array.
    ASSERT_TRUE(load(R"({"objects":[
     {"name":"ingamegui","tag":"ingamegui","components":[{"type":"InGameGUI"},{"type":"GameManager"}]},
     {"name":"setup","components":[{"type":"game_starter","prefabs_enemy_objs":["soldier","soldier_b","soldier_c"],
        "env_array":[null,"env_a"]}]},
     {"name":"voice","tag":"interactive_sound","components":[{"type":"Recorder"}]},
     {"name":"spawner","tag":"enemy_spawner","components":[{"type":"enemy_spawner","enemy_soldier_prefab":"soldier",
        "number_of_waves":[0,2],"max_number_of_waves":[0,2],"min_enemies":1,
        "number_of_helis":[0,0],"number_of_humvees":[0,0],"number_of_drone":[0,0]}]}]})"));
    auto* gui = on<test::StubGui>("ingamegui");
    steps(2);
    EXPECT_EQ(eng->count_with_tag("enemy_soldier"), 3);  // the first soldiers of env_a
    on<game::game_starter>("setup")->start_the_game();
    double last_kill = 0;
    // The frame limit ends the loop if the level is never won. The check on `ended` below then
    // fails.
    for (int frame = 0; frame < 2000 && gui->ended.empty(); ++frame) {
        // Killing only on every tenth frame leaves the spawner time to notice the deaths and open
        // the next wave.
        if (eng->count_with_tag("enemy_soldier") > 0 && frame % 10 == 0) {
            kill_all_soldiers();
            // Read before the next step, so it is the clock at the moment of the kill.
            last_kill = eng->time().time;
        }
        steps(1);
    }
    ASSERT_EQ(gui->ended.size(), 1u);
    EXPECT_TRUE(gui->ended[0]);
    // Three soldiers from env_a plus two waves of two make seven.
    EXPECT_EQ(GameManager::soldier_killed, 3 + 2 * 2);
    double delay = gui->ended_at[0] - last_kill;
    EXPECT_GE(delay, 0.4 - 1e-6);
    EXPECT_LE(delay, 0.4 + 7.0 / 60.0);  // at most six frames of victory check first
    EXPECT_TRUE(on<Recorder>("voice")->heard_it("play_mission_accomplished"));
}
