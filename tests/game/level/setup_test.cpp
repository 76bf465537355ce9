// Level set-up: level number, environment, first soldiers, the freeze and
// the start of play.
#include "game/core/play_state.h"
#include "game/level/array_start_pos.h"
#include "game/level/game_starter.h"
#include "game/level/play_mode.h"
#include "platform/core/random.h"
#include "platform/ui/ui_components.h"
#include "stubs.h"

using game::game_starter;
using game::GameManager;
using game::play_mode;
using test::Recorder;

namespace {

// Entry 0 of the environment lists is empty, so the level number is the index: level 1 builds
// env_a at spot1 and level 2 builds env_b at spot2, which is turned by 90 degrees. The soldier
// templates do start at 0. The recorders stand in for the camera, voice, advertisement and
// tutorial objects and keep what they are sent.
const char* kLevelScene = R"({"objects":[
 {"name":"ingamegui","tag":"ingamegui","components":[{"type":"InGameGUI"},{"type":"GameManager"}]},
 {"name":"setup","components":[{"type":"game_starter",
     "prefabs_enemy_objs":["soldier","soldier_b","soldier_c"],
     "env_array":[null,"env_a","env_b"],
     "env_array_pos":[null,"/spot1","/spot2"],
     "level_show_text":"/panel/label","start_panel":"/panel","start_objs":["/hud",null]}]},
 {"name":"spot1","position":[100,0,0]},
 {"name":"spot2","position":[200,0,0],"rotation":[0,90,0]},
 {"name":"panel","children":[{"name":"label","components":[{"type":"Text"}]}]},
 {"name":"hud"},
 {"name":"Player","tag":"Player"},
 {"name":"cam","tag":"MainCamera","components":[{"type":"Recorder"}]},
 {"name":"voice","tag":"interactive_sound","components":[{"type":"Recorder"}]},
 {"name":"ads","tag":"ads_obj","components":[{"type":"Recorder"}]},
 {"name":"tut","tag":"tut_manager","components":[{"type":"Recorder"}]}
]})";

/// A seed whose first draw in [0, n) is `want`.
uint64_t seed_drawing(int n, int want) {
    for (uint64_t s = 1; s < 1000; ++s) {
        // A fresh generator for each seed, because only its first draw matters. This works as long
        // as the choice of the first spawn point is the first draw made while the level loads.
        engine::Random r(s);
        if (r.range(0, n) == want) return s;
    }
    // Reached only if none of the seeds 1 to 999 gives the wanted draw.
    return 0;
}

}  // namespace

// The set-up runs during the load, so the level number and the seed must be set before it. Many
// tests therefore check the result without stepping a frame; what happens afterwards begins with
// `start_the_game`.
class SetupTest : public test::LevelTest {};

TEST_F(SetupTest, FirstSoldiersFollowTheSpawnPointsFromTheRandomStart) {
    GameManager::level_no = 1;
    // The environment of level 1 has four points and the start is forced to 3. The soldiers then
    // take 3, (3 + 1) % 4 = 0 and 1, which tests the wrap at the end of the list.
    boot(seed_drawing(4, 3));
    ASSERT_TRUE(load(kLevelScene));
    auto soldiers = eng->find_all_with_tag("enemy_soldier");
    ASSERT_EQ(soldiers.size(), 3u);
    // env_a sits at (100, 0, 0); its points are at x 0..3, z 10.
    EXPECT_EQ(soldiers[0]->transform().position(), glm::vec3(103, 0, 10));
    EXPECT_EQ(soldiers[1]->transform().position(), glm::vec3(100, 0, 10));
    EXPECT_EQ(soldiers[2]->transform().position(), glm::vec3(101, 0, 10));
    EXPECT_EQ(soldiers[1]->name(), "soldier_c");
    EXPECT_EQ(soldiers[0]->get_component<Recorder>()->heard, std::vector<std::string>{"my_spawn_id:3"});
    EXPECT_TRUE(soldiers[1]->get_component<Recorder>()->heard.empty());  // only template 0 is told
    EXPECT_EQ(soldiers[2]->get_component<Recorder>()->heard, std::vector<std::string>{"my_spawn_id:1"});
    // The environment moved the player to its start point.
    EXPECT_EQ(eng->find("Player")->transform().position(), glm::vec3(105, 2, -3));
}

TEST_F(SetupTest, BadTemplateNumbersAreSkippedWithoutUsingASpawnPoint) {
    GameManager::level_no = 2;
    // Two points with the start at 1, so the order is 1 and then (1 + 1) % 2 = 0.
    boot(seed_drawing(2, 1));
    engine::log::Capture cap;
    ASSERT_TRUE(load(kLevelScene));
    EXPECT_EQ(cap.count(engine::log::Level::Info, "see your input regarding generation of the enemies"), 2);
    auto soldiers = eng->find_all_with_tag("enemy_soldier");
    ASSERT_EQ(soldiers.size(), 2u);
    // env_b is turned 90 degrees at (200, 0, 0): its points (10,0,0), (11,0,0) land at z -10, -11.
    glm::vec3 p0 = soldiers[0]->transform().position(), p1 = soldiers[1]->transform().position();
    // Compared with a tolerance, since turning the points by 90 degrees leaves rounding errors.
    EXPECT_NEAR(p0.z, -11.0f, 1e-4f);
    EXPECT_NEAR(p1.z, -10.0f, 1e-4f);
    EXPECT_EQ(soldiers[0]->get_component<Recorder>()->heard, std::vector<std::string>{"my_spawn_id:1"});
    EXPECT_EQ(soldiers[1]->get_component<Recorder>()->heard, std::vector<std::string>{"my_spawn_id:0"});
}

TEST_F(SetupTest, LevelNumberIsCorrectedAndWrittenBack) {
    const struct {
        // The shared number before the load; `level` is what both the shared and the component's
        // own number must be afterwards. The list has entries for levels 1 and 2, so 0 becomes 1
        // silently, while 3 and 40 become 1 with a message.
        int shared;
        int level;
        bool logged;
        const char* env;
    } cases[] = {{0, 1, false, "env_a"}, {1, 1, false, "env_a"}, {2, 2, false, "env_b"}, {3, 1, true, "env_a"},
                 {40, 1, true, "env_a"}};
    for (auto c : cases) {
        // Also resets the level number, so the case's value has to be written after it.
        game::reset_play_state();
        GameManager::level_no = c.shared;
        boot();
        engine::log::Capture cap;
        ASSERT_TRUE(load(kLevelScene));
        EXPECT_EQ(GameManager::level_no, c.level) << c.shared;
        EXPECT_EQ(on<game_starter>("setup")->level_no, c.level);
        EXPECT_EQ(cap.count(engine::log::Level::Info, "level number is greater than what we have made"),
                  c.logged ? 1 : 0)
            << c.shared;
        EXPECT_NE(eng->find(c.env), nullptr) << c.shared;
    }
}

TEST_F(SetupTest, ArbiterCreatedFirstSeesTheCorrectedLevel) {
    // GameManager comes before the set-up in the file, so it is created first.
    GameManager::level_no = 9;
    boot();
    ASSERT_TRUE(load(R"({"objects":[
     {"name":"ingamegui","tag":"ingamegui","components":[{"type":"GameManager"}]},
     {"name":"spawner","tag":"enemy_spawner","components":[{"type":"enemy_spawner",
        "number_of_waves":[0,1,1],"number_of_humvees":[0,2,5],"number_of_helis":[0,3,6],"number_of_drone":[0,4,7]}]},
     {"name":"setup","components":[{"type":"game_starter","env_array":[null,"env_empty"]}]}]})"));
    auto* gm = on<GameManager>("ingamegui");
    EXPECT_EQ(GameManager::level_no, 1);
    // Entry 1 of each list, although the shared number was 9 when the arbiter was created. Reading
    // with 9 would go beyond the three entries, so the maxima may only be taken once the number is
    // corrected.
    EXPECT_EQ(gm->max_humvee, 2);
    EXPECT_EQ(gm->max_heli, 3);
    EXPECT_EQ(gm->max_drone, 4);
}

TEST_F(SetupTest, LevelWaitsFrozenBehindTheStartPanel) {
    GameManager::level_no = 1;
    boot();
    ASSERT_TRUE(load(kLevelScene));
    // Frames still pass while game time stands still, and none of them may start the level.
    steps(3);
    EXPECT_EQ(eng->time().time_scale, 0.0f);
    EXPECT_EQ(play_mode::Mode, play_mode::waiting);  // the one copy the interface reads too
    // The objects named in `start_objs` stay hidden until play starts. The list also has an empty
    // entry, which must be skipped.
    EXPECT_FALSE(eng->find("/hud")->active_self());
    EXPECT_TRUE(eng->find("/panel")->active_self());
    EXPECT_EQ(eng->find("/panel/label")->get_component<engine::ui::Text>()->text, "1");
    EXPECT_TRUE(on<game_starter>("setup")->is_game_started);
}

TEST_F(SetupTest, StartButtonStartsPlayOnce) {
    GameManager::level_no = 1;
    boot();
    ASSERT_TRUE(load(kLevelScene));
    steps(2);
    auto* gs = on<game_starter>("setup");
    gs->start_the_game();
    EXPECT_EQ(eng->time().time_scale, 1.0f);
    EXPECT_EQ(play_mode::Mode, play_mode::running);
    EXPECT_TRUE(gs->once_called);
    // The set-up has done its work and switches itself off.
    EXPECT_FALSE(gs->enabled());
    EXPECT_TRUE(eng->find("/hud")->active_self());
    EXPECT_FALSE(eng->find("/panel")->active_self());
    EXPECT_EQ(on<Recorder>("tut")->heard, std::vector<std::string>{"custom_start"});
    EXPECT_EQ(on<Recorder>("cam")->heard, std::vector<std::string>{"play_click_sound"});
    EXPECT_TRUE(on<Recorder>("voice")->heard_it("play_kill_them_all"));  // always on level 1
    // The player may fire 0.3 s of game time later, not before.
    EXPECT_FALSE(play_mode::can_fire);
    steps(17);  // 0.283 s
    EXPECT_FALSE(play_mode::can_fire);
    // 19 frames are 0.317 s, past the delay. It runs in game time, so it could not pass while the
    // level was frozen.
    steps(2);
    EXPECT_TRUE(play_mode::can_fire);
    // A second press does nothing.
    gs->start_the_game();
    EXPECT_EQ(on<Recorder>("tut")->heard.size(), 1u);
    EXPECT_EQ(on<Recorder>("cam")->heard.size(), 1u);
}

TEST_F(SetupTest, MissingTutorialIsLoggedAndPlayStarts) {
    GameManager::level_no = 1;
    boot();
    ASSERT_TRUE(load(R"({"objects":[{"name":"setup","components":[{"type":"game_starter","play_it_is":true}]}]})"));
    engine::log::Capture cap;
    on<game_starter>("setup")->start_the_game();
    EXPECT_TRUE(cap.contains("tut_manager not found"));
    // Time runs again, which shows that the start went on to its end after the tutorial was not
    // found.
    EXPECT_EQ(eng->time().time_scale, 1.0f);
}

// Stands outside the fixture because each run needs an engine with its own seed, so it registers
// the stubs and silences the log itself. The seeds are fixed at 1 to 200, which makes the count
// the same on each run.
TEST(SetupVoice, KillThemAllOnAboutHalfTheStartsAfterLevelOne) {
    engine::log::set_stderr_enabled(false);
    test::register_stubs();
    int played = 0;
    const int runs = 200;
    for (int seed = 1; seed <= runs; ++seed) {
        game::reset_play_state();
        // Level 1 plays the line every time, so the draw can only be seen from level 2 on.
        GameManager::level_no = 2;
        engine::EngineConfig cfg;
        cfg.assets_dir = LEVEL_FIXTURES;
        cfg.seed = uint64_t(seed);
        engine::Engine e(cfg);
        ASSERT_TRUE(e.load_scene_from_text("t", kLevelScene));
        e.step_frame();
        e.find("setup")->get_component<game_starter>()->start_the_game();
        played += e.find("voice")->get_component<Recorder>()->heard_it("play_kill_them_all") ? 1 : 0;
    }
    // A fair draw gives about 100 of 200 with a standard deviation of 7, so the bounds of 70 and
    // 130 lie more than four deviations away.
    EXPECT_GT(played, runs * 35 / 100);
    EXPECT_LT(played, runs * 65 / 100);
}

TEST_F(SetupTest, AdvertisementsFollowTheGates) {
    const struct {
        // The interstitial needs its gate and a country that is not held back, unless the country
        // is ignored; the banner depends on its own gate only. The third and fourth rows differ
        // just in `ignore_country`, and only the interstitial changes with it.
        bool level_start_gate, banner_gate;
        const char* country;
        bool ignore_country;
        bool want_interstitial, want_banner;
    } cases[] = {
        {false, false, "", false, false, false},
        {true, true, "", false, true, true},
        {true, true, "Pakistan", false, false, true},  // banners check the country themselves
        {true, true, "Pakistan", true, true, true},
        {true, false, "Norway", false, true, false},
    };
    for (auto c : cases) {
        game::reset_play_state();
        // The gates, the stored country and the override are set before the load, because the
        // set-up asks for them while it runs.
        test::Gates::level_start = c.level_start_gate;
        test::Gates::banner = c.banner_gate;
        game::play_state.ignore_country = c.ignore_country;
        store.set_string("which_country", c.country);
        GameManager::level_no = 1;
        boot();
        ASSERT_TRUE(load(kLevelScene));
        steps(1);
        auto* ads = on<Recorder>("ads");
        EXPECT_EQ(ads->heard_it("show_vantro_ad_dev"), c.want_interstitial) << c.country;
        EXPECT_EQ(ads->heard_it("show_banner"), c.want_banner) << c.country;
        on<game_starter>("setup")->start_the_game();
        // Sent in every case, also when no banner was shown, so hiding must not depend on one
        // being there.
        EXPECT_TRUE(ads->heard_it("hide_banner"));
    }
}

TEST_F(SetupTest, TestSceneSwitchSkipsTheSetUp) {
    GameManager::level_no = 0;
    boot();
    ASSERT_TRUE(load(R"({"objects":[{"name":"setup","components":[{"type":"game_starter","play_it_is":true,
        "prefabs_enemy_objs":["soldier"],"env_array":[null,"env_a"]}]}]})"));
    // The ordinary set-up would have turned 0 into 1, so an untouched number shows that the switch
    // is tested before the correction.
    EXPECT_EQ(GameManager::level_no, 0);
    EXPECT_EQ(eng->find("env_a"), nullptr);
    EXPECT_EQ(eng->count_with_tag("enemy_soldier"), 0);
}

TEST_F(SetupTest, EmptyEnvironmentEntryCreatesNothing) {
    GameManager::level_no = 1;
    boot();
    ASSERT_TRUE(load(R"({"objects":[{"name":"setup","components":[{"type":"game_starter",
        "prefabs_enemy_objs":["soldier"],"env_array":[null,null]}]}]})"));
    EXPECT_EQ(eng->count_with_tag("env"), 0);
    // A soldier template is given, but the spawn points come with the environment. Without one
    // there is nowhere to place a soldier, and the load must still succeed.
    EXPECT_EQ(eng->count_with_tag("enemy_soldier"), 0);
}
