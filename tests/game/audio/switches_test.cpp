// The mute switches and their three keys, the sources that follow them, and
// the level music's track choice.
#include "audio_fixture.h"

#include "game/core/play_state.h"
#include "game/audio/source_mute_follower.h"
#include "game/audio/ingame_music.h"

using game::mute_switches;

namespace {

const char* kManager = R"({"name":"manager","components":[{"type":"GameManager1"}]})";
// Without isMusic, AudioPause1 ties its source to the sound switch; the music object below sets
// the flag and follows the music switch instead.
const char* kEffects = R"({"name":"effects","components":[{"type":"AudioSource"},{"type":"AudioPause1"}]})";
const char* kMusic = R"({"name":"music","components":[{"type":"AudioSource","clip":"music_a","loop":true},
 {"type":"ingame_music","clip1":"music_a","clip2":"music_b"},{"type":"AudioPause1","isMusic":true}]})";

/// A key's value for a case; nullptr leaves the key out.
struct KeyCase {
    const char* music;
    const char* audio;
    bool music_mute;
    bool sound_mute;
};

// An absent key is a null pointer, which must not be streamed as a string, so it is replaced by a
// word.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "Music=" << (c.music ? c.music : "(absent)") << " Audio=" << (c.audio ? c.audio : "(absent)");
}

class ManagerKeysTest : public test::GameAudioTest, public ::testing::WithParamInterface<KeyCase> {};

// The scene holds the manager alone. An AudioPause1 would read the "Sound" key as well and could
// overwrite the result of "Audio".
TEST_P(ManagerKeysTest, LoadsBothFlagsWhenCreated) {
    const KeyCase& c = GetParam();
    if (c.music) store.set_string("Music", c.music);
    if (c.audio) store.set_string("Audio", c.audio);
    // Both flags start at the opposite of what is expected, so the case passes only if loading
    // writes each of them, including when the key is absent.
    mute_switches::isMusicMute = !c.music_mute;
    mute_switches::isSoundMute = !c.sound_mute;
    ASSERT_TRUE(load({kManager}));
    EXPECT_EQ(mute_switches::isMusicMute, c.music_mute);
    EXPECT_EQ(mute_switches::isSoundMute, c.sound_mute);
}

INSTANTIATE_TEST_SUITE_P(Keys, ManagerKeysTest,
                         ::testing::Values(KeyCase{nullptr, nullptr, false, false},
                                           KeyCase{"yes", nullptr, true, false},
                                           KeyCase{nullptr, "yes", false, true},
                                           KeyCase{"yes", "yes", true, true},
                                           KeyCase{"no", "no", false, false},
                                           KeyCase{"YES", "", false, false},   // only "yes" switches off
                                           KeyCase{"1", "true", false, false}),
                         [](const auto& info) {
                             // Keeps a missing key and an empty one apart in the test name, where
                             // both would otherwise leave a blank.
                             auto show = [](const char* v) { return !v ? std::string("absent") : *v ? std::string(v) : std::string("empty"); };
                             return "Music_" + show(info.param.music) + "_Audio_" + show(info.param.audio);
                         });

// A number stored under the key is not the text "yes", so music stays on even though the 1 might
// suggest a set mute flag.
TEST(ManagerKeys, AnIntegerUnderTheKeyCountsAsOn) {
    engine::log::set_stderr_enabled(false);
    engine::log::Capture log;
    auto store = engine::store::SettingsStore::in_memory();
    store.set_int("Music", 1);
    engine::Engine eng;
    eng.set_store(&store);
    game::register_game_audio_types(engine::Registry::instance());
    // Starts muted so that the load has to clear the flag.
    mute_switches::isMusicMute = true;
    ASSERT_TRUE(eng.load_scene_from_text("t", std::string("{\"objects\":[") + kManager + "]}"));
    EXPECT_FALSE(mute_switches::isMusicMute);
    game::reset_play_state();
}

// No store is attached to this engine. Both flags start muted and must be cleared by the load and
// the first frame, with the manager and an AudioPause1 both present.
TEST(ManagerKeys, NoStoreMeansEverythingOn) {
    engine::log::set_stderr_enabled(false);
    engine::Engine eng;
    game::register_game_audio_types(engine::Registry::instance());
    mute_switches::isMusicMute = mute_switches::isSoundMute = true;
    ASSERT_TRUE(eng.load_scene_from_text("t", std::string("{\"objects\":[") + kManager + "," + kEffects + "]}"));
    eng.step_frame();
    EXPECT_FALSE(mute_switches::isMusicMute);
    EXPECT_FALSE(mute_switches::isSoundMute);
    game::reset_play_state();
}

class SwitchTest : public test::GameAudioTest {
protected:
    engine::audio::AudioSource* source(const char* name) { return on<engine::audio::AudioSource>(name); }
};

// With the manager alone, Audio=yes leaves the sound switch muted, as ManagerKeysTest shows.
// Adding an AudioPause1 makes the absent "Sound" key win, so the switch and its source end up
// unmuted.
TEST_F(SwitchTest, SoundKeyAbsentUnmutesWhatTheAudioKeyMuted) {
    store.set_string("Audio", "yes");
    ASSERT_TRUE(load({kManager, kEffects}));
    EXPECT_FALSE(mute_switches::isSoundMute);
    EXPECT_FALSE(source("effects")->mute);
}

TEST_F(SwitchTest, SoundKeyYesMutesEffectsButNotMusic) {
    store.set_string("Sound", "yes");
    ASSERT_TRUE(load({kManager, kEffects, kMusic}));
    EXPECT_TRUE(mute_switches::isSoundMute);
    EXPECT_TRUE(source("effects")->mute);
    EXPECT_FALSE(source("music")->mute);
}

// The steps begin from both switches off and change one flag at a time, so a source that follows
// the wrong switch is caught. One frame is enough for the sources to catch up.
TEST_F(SwitchTest, SourcesFollowTheirSwitchEveryFrame) {
    ASSERT_TRUE(load({kEffects, kMusic}));
    struct Step {
        bool music_mute, sound_mute;
    };
    for (Step s : {Step{true, false}, Step{true, true}, Step{false, true}, Step{false, false}}) {
        mute_switches::isMusicMute = s.music_mute;
        mute_switches::isSoundMute = s.sound_mute;
        frames(1);
        EXPECT_EQ(source("music")->mute, s.music_mute);
        EXPECT_EQ(source("effects")->mute, s.sound_mute);
    }
}

// The click ignores the switch itself, so with no follower on the camera it starts at full gain
// although sound is muted.
TEST_F(SwitchTest, LevelClickIsSilencedOnlyByTheCamerasGuard) {
    ASSERT_TRUE(load({test::kCamera}));
    mute_switches::isSoundMute = true;
    say("camera", "play_click_sound");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_FLOAT_EQ(started[0].gain, 1.0f);

    // Stored before the follower is added, so that a key read when the component is created agrees
    // with the flag already set.
    store.set_string("Sound", "yes");
    obj("camera")->add_component<game::source_mute_follower>();
    frames(1);
    say("camera", "play_click_sound");
    ASSERT_EQ(started.size(), 2u);
    // The mute acts on the source's gain and does not stop the clip from starting, which is why a
    // second start is still recorded.
    EXPECT_FLOAT_EQ(started[1].gain, 0.0f);  // sounding, unheard
}

// This scene leaves out AudioPause1 on purpose: ingame_music does not check the switch, so the
// track starts at full gain while music is muted.
TEST_F(SwitchTest, MusicStartsWithTheScenesTrackAndIgnoresTheSwitch) {
    mute_switches::isMusicMute = true;
    ASSERT_TRUE(load({R"({"name":"music","components":[{"type":"AudioSource","clip":"music_a"},
        {"type":"ingame_music","clip1":"music_a","clip2":"music_b"}]})"}));
    EXPECT_TRUE(source("music")->is_playing());
    ASSERT_EQ(started_names(), std::vector<std::string>{"music_a"});
    EXPECT_FLOAT_EQ(started[0].gain, 1.0f);
}

// The argument sent with change_music and the clip that must be playing afterwards.
struct MusicCase {
    engine::Value arg;
    const char* clip;
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << (c.arg.is_none() ? "none" : c.arg.to_string()); }

class ChangeMusicTest : public SwitchTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(ChangeMusicTest, PicksTheTrackAndRestartsIt) {
    ASSERT_TRUE(load({kMusic}));
    // Moves the first track a full second in; without this, a position near zero would not prove a
    // restart.
    run_for(1.0);
    say("music", "change_music", GetParam().arg);
    engine::audio::AudioSource* s = source("music");
    ASSERT_TRUE(s->clip);
    EXPECT_EQ(s->clip->name(), GetParam().clip);
    EXPECT_TRUE(s->is_playing());
    // say() runs one frame of about 0.0167 s after the change, so 0.02 leaves room for that frame
    // and no more.
    EXPECT_LT(s->time(), 0.02f);  // from its beginning
    // The scene's own track is the first start and the change is the second, even for argument 1,
    // where the clip stays the same but begins again as a new voice.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].clip, GetParam().clip);
}

// Argument 1 picks clip1; 0, negative, larger and missing arguments all fall to clip2.
INSTANTIATE_TEST_SUITE_P(Tracks, ChangeMusicTest,
                         ::testing::Values(MusicCase{engine::Value(1), "music_a"}, MusicCase{engine::Value(2), "music_b"},
                                           MusicCase{engine::Value(0), "music_b"}, MusicCase{engine::Value(-1), "music_b"},
                                           MusicCase{engine::Value(7), "music_b"}, MusicCase{engine::Value(), "music_b"}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so -1 becomes minus_1;
                             // a missing argument is handled first because it has no number to
                             // convert.
                             const engine::Value& v = info.param.arg;
                             return v.is_none() ? std::string("none") : (v.as_int() < 0 ? "minus_" : "arg_") + std::to_string(std::abs(v.as_int()));
                         });

// Asking for the track already playing is not skipped: after 1 s of "music_b" the second request
// takes it back to its beginning and shows up as a third start.
TEST_F(SwitchTest, EveryHitRestartsTheFightTrack) {
    ASSERT_TRUE(load({kMusic}));
    say("music", "change_music", engine::Value(2));
    run_for(1.0);
    say("music", "change_music", engine::Value(2));
    EXPECT_LT(source("music")->time(), 0.02f);
    EXPECT_EQ(started_names(), (std::vector<std::string>{"music_a", "music_b", "music_b"}));
}

}  // namespace
