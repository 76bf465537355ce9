// What each announcer and effect message plays, at what volume; the switch
// that silences them; the count-down call's bounds; captions.
#include "audio_fixture.h"

#include "game/audio/voice_captions.h"
#include "game/core/keys.h"

using test::kAnnouncer;
using test::kCamera;

namespace {

// One message and the sounds it must start in a fresh scene. An empty list means the message is
// accepted but starts nothing, as for barrel_shot_sound.
struct LineCase {
    const char* target;   ///< "voice" or "camera"
    const char* message;
    std::vector<std::pair<std::string, float>> sounds;  ///< clip and gain, in order
    // Stays none for messages without an argument; play_mans_left passes 1 to pick the second
    // entry, "left1".
    engine::Value arg = {};
};

// GoogleTest finds this overload by argument type and uses it to describe a case in its output.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.target << " " << c.message; }

// The expected gain does not tell whether a line is queued or direct: "golden" and "rebuke" are
// direct lines, yet start at 0.3. Two entries mean two separate voices from one message, even when
// the clip is the same, as with "spotted" at 0.3 and then at 1.0.
std::vector<LineCase> line_cases() {
    const float g = 0.3f;  // generic_vol
    return {
        {"voice", "enemy_die_play", {{"cry", 1.0f}}},
        {"voice", "play_reload", {{"reload", 1.0f}}},
        {"voice", "play_mans_left", {{"left1", g}}, engine::Value(1)},
        {"voice", "play_looser", {{"looser", 1.0f}}},
        {"voice", "play_mission_accomplished", {{"win", g}}},
        {"voice", "play_generic_mission_fail", {{"fail", g}}},
        {"voice", "play_open_fire", {{"open_fire", g}}},
        {"voice", "play_random_military_sound", {{"military", 1.0f}}},
        {"voice", "play_request_air_support", {{"air_support", 1.0f}}},
        {"voice", "play_under_heavyfire", {{"not_for_job", g}, {"heavy_fire", 1.0f}}},
        {"voice", "play_spotted_sound", {{"spotted", g}, {"spotted", 1.0f}}},
        {"voice", "barrel_shot_sound", {}},
        {"voice", "play_wave_sound", {{"wave", g}}},
        {"voice", "play_youare_notforjob", {{"not_for_job", g}}},
        {"voice", "play_you_spotted", {{"spotted_1", g}}},
        {"voice", "play_youare_notgood", {{"not_good", g}}},
        {"voice", "play_dont_waste_bulet", {{"rebuke", g}}},
        {"voice", "play_golden_shot", {{"golden", g}}},
        {"voice", "play_head_shot", {{"head", g}}},
        {"voice", "play_kill_em_all", {{"kill_all", g}}},
        {"voice", "play_kill_them_all", {{"kill_all", g}}},
        {"voice", "play_shoot_for_head", {{"shoot_head", g}}},
        {"voice", "play_try_again", {{"try_again", g}}},
        {"voice", "try_some_othertime", {{"try_later", g}}},
        {"camera", "Click", {{"click", 0.3f}, {"click", 1.0f}}},  // PlayFX and play_fx both answer
        {"camera", "play_btn_pressed", {{"play", 0.3f}}},
        {"camera", "play_air_strike_sound", {{"strike", 1.0f}}},
        {"camera", "play_request_air_strike", {{"call_strike", 1.0f}}},
        {"camera", "play_open_fire_sound", {{"open_fire", 1.0f}}},
        {"camera", "play_mission_accomplish_sound", {{"fx_win", 1.0f}}},
        {"camera", "play_under_heavy_fire", {{"fx_heavy", 1.0f}}},
        {"camera", "play_player_killed_sound", {{"killed", 1.0f}}},
        {"camera", "play_click_sound", {{"click", 1.0f}}},
    };
}

// Each case gets its own engine and scene, so nothing is sounding or recorded when the message
// arrives and a line that could queue starts at once.
class LineTest : public test::GameAudioTest, public ::testing::WithParamInterface<LineCase> {
protected:
    void SetUp() override { ASSERT_TRUE(load({kAnnouncer, kCamera})); }
};

// GoogleTest needs unique names made of letters, digits and underscores; target and message
// together give that, for example camera_Click.
std::string case_name(const ::testing::TestParamInfo<LineCase>& info) {
    return std::string(info.param.target) + "_" + info.param.message;
}

}  // namespace

TEST_P(LineTest, PlaysItsClipsAtTheirVolumes) {
    const LineCase& c = GetParam();
    say(c.target, c.message, c.arg);
    // Stops the test on a wrong count, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(started.size(), c.sounds.size());
    for (size_t i = 0; i < started.size(); ++i) {
        EXPECT_EQ(started[i].clip, c.sounds[i].first);
        EXPECT_FLOAT_EQ(started[i].gain, c.sounds[i].second);
    }
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
}

TEST_P(LineTest, SoundSwitchSilencesAllButTheLevelClick) {
    const LineCase& c = GetParam();
    // Set after SetUp has loaded the scene, so the switch changes under components that already
    // exist.
    game::mute_switches::isSoundMute = true;
    say(c.target, c.message, c.arg);
    // These are the two messages play_fx answers, and it does not look at the switch. Click
    // therefore drops from two sounds to one, the one with gain 1.0.
    const bool from_play_fx = std::string(c.message) == "play_click_sound" || std::string(c.message) == "Click";
    if (from_play_fx) {
        ASSERT_EQ(started.size(), 1u);  // play_fx's click; PlayFX's stays silent
        EXPECT_FLOAT_EQ(started[0].gain, 1.0f);
    } else {
        EXPECT_TRUE(started.empty()) << started.front().clip;
    }
    // A silenced line must leave no trace either: if it were recorded or queued, a later line
    // would wait for a sound nobody heard.
    EXPECT_FALSE(voice()->current_clip);
    EXPECT_FALSE(voice()->is_queued);
}

INSTANTIATE_TEST_SUITE_P(Messages, LineTest, ::testing::ValuesIn(line_cases()), case_name);

class MansLeftTest : public test::GameAudioTest, public ::testing::WithParamInterface<int> {};

// mans_left is ["left0", "left1", ""]: the empty entry and both sides out of range are problems.
TEST_P(MansLeftTest, BadIndexLogsAndPlaysNothing) {
    ASSERT_TRUE(load({kAnnouncer}));
    say("voice", "play_mans_left", engine::Value(GetParam()));
    EXPECT_TRUE(started.empty());
    // The problem is reported once and at Info level, so it does not count as a warning or an
    // error.
    EXPECT_EQ(log.count(engine::log::Level::Info, "check mans left array! there is a problem"), 1);
}

// Index 2 names the empty entry, 3 is the first index past the list of three, and -1 lies below
// it.
INSTANTIATE_TEST_SUITE_P(Indices, MansLeftTest, ::testing::Values(-1, 2, 3, 100));

class EmptySceneTest : public test::GameAudioTest {};

TEST_F(EmptySceneTest, MissingClipsSourcesAndEmptyListsPlayNothing) {
    // Two different lacks: "bare" has no AudioSource to play through, while "quiet" has one but no
    // clips set on its players.
    ASSERT_TRUE(load({R"({"name":"bare","components":[{"type":"interactive_sound_player"}]})",
                      R"({"name":"quiet","components":[{"type":"AudioSource"},{"type":"interactive_sound_player"},
                          {"type":"PlayFX"},{"type":"play_fx"}]})"}));
    for (const char* name : {"bare", "quiet"})
        for (const char* m : {"enemy_die_play", "play_golden_shot", "play_kill_them_all", "play_head_shot",
                              "play_under_heavyfire", "play_wave_sound"})
            say(name, m);
    // Sent to "quiet" alone, because "bare" carries no effect players to answer them.
    for (const char* m : {"Click", "play_player_killed_sound", "play_click_sound"}) say("quiet", m);
    EXPECT_TRUE(started.empty());
    // The order to kill them all normally records its clip; with an empty list there must be
    // nothing to record.
    EXPECT_FALSE(on<game::interactive_sound_player>("quiet")->current_clip);
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 0);
}

// The scene text gives the object no tag, so the component must set it. Level code relies on that
// tag to find the announcer.
TEST_F(EmptySceneTest, AnnouncerTagsItsObject) {
    ASSERT_TRUE(load({kAnnouncer}));
    EXPECT_EQ(eng.find_with_tag("interactive_sound"), obj("voice"));
}

class CaptionTest : public test::GameAudioTest {
protected:
    void SetUp() override { ASSERT_TRUE(load({kAnnouncer, kCamera})); }
    std::string caption() const { return game::interactive_sound_player::current_caption(); }
};

// Counting the frame each say() runs, the first line spans about 0 to 2 s and the rebuke about
// 0.52 to 1.02 s. The checks after the waits fall near 1.13 s, when the first line sounds alone,
// and 2.13 s, when both are over.
TEST_F(CaptionTest, ShowsTheLineWhileItSoundsAndTheLatestOfOverlappingLines) {
    EXPECT_EQ(caption(), "");
    say("voice", "play_try_again");  // 2 s
    EXPECT_EQ(caption(), "Try again.");
    run_for(0.5);
    say("voice", "play_dont_waste_bulet");  // 0.5 s, over it
    EXPECT_EQ(caption(), "Don't waste bullets!");
    run_for(0.6);
    EXPECT_EQ(caption(), "Try again.");  // the rebuke ended, the first line goes on
    run_for(1.0);
    EXPECT_EQ(caption(), "");
}

// The cry and the click have empty captions in clip_specs(), so they sound without showing text.
// The last step proves that a caption can also come from the camera's source, not just from the
// announcer's.
TEST_F(CaptionTest, CriesAndClicksHaveNoCaption) {
    say("voice", "enemy_die_play");
    say("camera", "Click");
    EXPECT_EQ(caption(), "");
    say("camera", "play_mission_accomplish_sound");  // an announcer effect on the camera
    EXPECT_EQ(caption(), "Victory!");
}

// No frame runs between the changes, so the setting is read when the caption is asked for.
// Switching it back on shows the same line again because the 1 s clip never stopped.
TEST_F(CaptionTest, SettingTurnsCaptionsOff) {
    say("voice", "play_head_shot");
    store.set_string(game::keys::Captions.name, "no");
    EXPECT_EQ(caption(), "");
    store.set_string(game::keys::Captions.name, "yes");
    EXPECT_EQ(caption(), "Head shot!");
}

// The line has nearly 2 s left when its object is destroyed, so the empty caption comes from the
// removal and not from the clip's end.
TEST_F(CaptionTest, EndsWithTheScene) {
    say("voice", "play_try_again");
    eng.destroy(obj("voice"));
    frames(1);
    EXPECT_EQ(caption(), "");
}

TEST_F(CaptionTest, QueuedLineShowsWhenItStarts) {
    say("voice", "play_head_shot");
    say("voice", "play_open_fire");
    EXPECT_EQ(caption(), "Head shot!");
    // The second line was asked for one frame after the first and waits the full 1.0 s of "head".
    // This wait passes its start but ends well inside its own 0.5 s.
    run_for(1.05);
    EXPECT_EQ(caption(), "Open fire!");
}
