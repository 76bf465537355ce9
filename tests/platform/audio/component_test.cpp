// The "AudioSource" and "AudioListener" components in the engine: scene files
// set clips by name ("" for none), sounds keep time with the frames' real time, and the
// component's life (disable, destroy, scene change) ends its sounds.
#include <gtest/gtest.h>

#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "test_clips.h"

namespace engine::audio {
namespace {

using engine::log::Level;
using testing::tone;

/// A game-side component with clip fields, as the announcer has.
struct clip_holder : engine::Component {
    ClipPtr single;
    // Entries may be null: an empty name in a scene file keeps its place in the list.
    std::vector<ClipPtr> list;
};

// Members are built in order and before the constructor body: first the log, then the engine, then
// the audio system. The capture therefore sees the message the system logs on installation, which
// the first test looks for. Types are registered after that, but before any test body loads a
// scene.
class AudioComponentTest : public ::testing::Test {
protected:
    AudioComponentTest() {
        engine::log::set_stderr_enabled(false);
        // The registry is one object for the whole process and this runs for every test, so
        // registering the same types again has to be harmless.
        register_audio_types(engine::Registry::instance());
        engine::Registry::instance()
            .component<clip_holder>("clip_holder")
            .field("single", &clip_holder::single)
            .field("list", &clip_holder::list);
    }
    engine::log::Capture log;
    engine::Engine eng;
    // A reference to the system installed in eng, so eng has to be declared above it.
    AudioSystem& audio = install_audio(eng);

    AudioSource* make_source(const char* name = "speaker") {
        return eng.create_object(name)->add_component<AudioSource>();
    }
    /// Frames of 0.02 s real time until `s` stops.
    int frames_until_silent(AudioSource* s, int limit = 10000) {
        // The limit ends the loop for a source that never stops, such as a looping one. 10000
        // frames stand for 200 s of sound.
        int n = 0;
        while (s->is_playing() && n < limit) {
            eng.step_frame(0.02f);
            ++n;
        }
        return n;
    }
};

TEST_F(AudioComponentTest, HeadlessEnginesAreSilentAndNameTheDevice) {
    EXPECT_TRUE(audio.device().is_silent());
    EXPECT_TRUE(log.contains("audio device: none (silent)"));
    EXPECT_EQ(&install_audio(eng), &audio);  // once per engine
}

TEST_F(AudioComponentTest, AClipSoundsForItsLengthInFrames) {
    AudioSource* s = make_source();
    s->clip = tone("line", 1.0);
    s->play();
    EXPECT_EQ(frames_until_silent(s), 50);  // 1 s at 0.02 s a frame

    // The same source is played again after it ran out. At pitch 2 the 1 s clip takes 0.5 s, which
    // is 25 frames.
    s->pitch = 2.0f;
    s->play();
    EXPECT_EQ(frames_until_silent(s), 25);
}

TEST_F(AudioComponentTest, SoundsKeepRealTimeWhileTheGameIsFrozen) {
    AudioSource* s = make_source();
    s->clip = tone("music", 1.0);
    s->play();
    // The scale is set to 0 after the sound has begun, and the count is the same 50 frames as at
    // normal speed, so sounds go by the real time passed to step_frame.
    eng.time().time_scale = 0.0f;
    EXPECT_EQ(frames_until_silent(s), 50);
}

TEST_F(AudioComponentTest, PitchCanFollowTheTimeScale) {
    AudioSource* s = make_source();
    s->clip = tone("fire", 1.0);
    s->pitch_follows_time_scale = true;
    // If the pitch followed the scale all the way down to 0.25, the clip would take 4 s or 200
    // frames. Held at 0.5 it takes 2 s, which is 100 frames.
    eng.time().time_scale = 0.25f;  // slow motion: the pitch stops at half
    s->play();
    EXPECT_EQ(frames_until_silent(s), 100);
}

TEST_F(AudioComponentTest, SceneFilesSetClipsByName) {
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects":[
        {"name": "music", "components": [{"type": "AudioSource", "clip": "ui_click", "volume": 0.5,
                                          "loop": true, "play_on_awake": true}]},
        {"name": "announcer", "components": [{"type": "AudioSource"},
            {"type": "clip_holder", "single": "head_shot", "list": ["new_wave_1", "", "new_wave_2"]}]}]})"))
        << (log.lines().empty() ? "" : log.lines().back().text);
    auto* music = eng.find("music")->get_component<AudioSource>();
    // Checked with ASSERT because the clip's name is read through the pointer on the next line.
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->name(), "ui_click");
    EXPECT_GT(music->clip_length(), 0.0f);
    EXPECT_TRUE(music->is_playing());
    // Twenty frames are 0.4 s, so a clip shorter than that has to wrap round to be still playing.
    for (int i = 0; i < 20; ++i) eng.step_frame(0.02f);
    EXPECT_TRUE(music->is_playing());  // loops

    auto* holder = eng.find("announcer")->get_component<clip_holder>();
    ASSERT_EQ(holder->list.size(), 3u);
    EXPECT_EQ(holder->list[0]->name(), "new_wave_1");
    // The empty name gives a null pointer but still takes its slot, so "new_wave_2" stays at index
    // 2.
    EXPECT_EQ(holder->list[1], nullptr);
    // Equal addresses show that scene loading and the audio system take their clips from the same
    // cache.
    EXPECT_EQ(holder->single.get(), audio.clip("head_shot").get());  // one decoded copy
    const auto* field = engine::Registry::instance().find(std::string_view("clip_holder"))->field("list");
    // Reading the field back through the registry gives the clip's name, so a clip goes from text
    // to pointer and back to the same text.
    EXPECT_EQ(field->get(*holder).as_list()[2].as_string(), "new_wave_2");
    EXPECT_EQ(log.count(Level::Warning), 0);
    EXPECT_EQ(log.count(Level::Error), 0);
}

TEST_F(AudioComponentTest, AMissingClipWarnsAndPlaysNothing) {
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects":[
        {"name": "s", "components": [{"type": "AudioSource", "clip": "no_such_sound", "play_on_awake": true}]}]})"));
    auto* s = eng.find("s")->get_component<AudioSource>();
    // One warning covers both loading the clip and the start asked for by play_on_awake.
    EXPECT_EQ(log.count(Level::Warning, "no_such_sound"), 1);
    EXPECT_EQ(s->clip_length(), 0.0f);
    EXPECT_FALSE(s->is_playing());
    // Playing the missing clip directly must be as harmless as starting it through the component.
    s->play_one_shot(s->clip);
    EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioComponentTest, AClipFieldOfTheWrongTypeFailsTheSceneWithOneError) {
    EXPECT_FALSE(eng.load_scene_from_text("bad", R"({"objects":[
        {"name": "s", "components": [{"type": "AudioSource", "clip": 5}]}]})"));
    ASSERT_EQ(log.count(Level::Error), 1);
    EXPECT_TRUE(log.contains("clip"));
    // A failed load leaves nothing behind, not even the object whose component was at fault.
    EXPECT_EQ(eng.find("s"), nullptr);
}

TEST_F(AudioComponentTest, MessagesPlayAndStop) {
    AudioSource* s = make_source();
    s->clip = tone("line", 1.0);
    GameObject& o = s->game_object();
    // The return value is the number of receivers that took the message, here the one AudioSource
    // on the object.
    EXPECT_EQ(o.send_message("play"), 1);
    EXPECT_TRUE(s->is_playing());
    EXPECT_EQ(o.send_message("stop"), 1);
    EXPECT_FALSE(s->is_playing());
    // The argument is plain text, which has to be turned into a clip by name before the call. The
    // source was stopped just before, so is_playing can be true only because of this sound.
    EXPECT_EQ(o.send_message("play_one_shot", Value("coin")), 1);
    EXPECT_TRUE(s->is_playing());
    EXPECT_EQ(log.count(Level::Error), 0);
}

TEST_F(AudioComponentTest, OneShotsOverlapOnOneSource) {
    AudioSource* s = make_source();
    auto cry = tone("cry", 1.0);
    s->play_one_shot(cry);
    // 25 frames are 0.5 s, so the first sound is half done when the second begins and the two
    // overlap.
    for (int i = 0; i < 25; ++i) eng.step_frame(0.02f);
    s->play_one_shot(cry, 0.5f);
    eng.step_frame(0.02f);
    EXPECT_EQ(audio.device().voice_count(), 2u);
    // The second sound needs 50 frames and has had one already, which leaves 49. The source counts
    // as playing until its last one-shot ends.
    EXPECT_EQ(frames_until_silent(s), 49);  // the second ends 1 s after it began
}

TEST_F(AudioComponentTest, FieldsWrittenByGameCodeReachTheSound) {
    // Copies each frame's voices into a vector the test owns. The system takes ownership of the
    // output, so the test reads the result through that vector.
    struct Card final : Output {
        std::vector<Voice>* last;
        explicit Card(std::vector<Voice>* l) : last(l) {}
        std::string device_name() const override { return "test card"; }
        void render(const std::vector<Voice>& v) override { *last = v; }
        bool healthy() override { return true; }
    };
    // A second engine is needed because the fixture's engine already has its silent audio system,
    // and this one gets an output to inspect.
    engine::Engine eng2;
    std::vector<Voice> heard;
    auto& sys = eng2.add_system(std::make_unique<AudioSystem>(eng2, AudioOptions{}, std::make_unique<Card>(&heard)));
    auto* s = eng2.create_object("s")->add_component<AudioSource>();
    // The listener's volume multiplies each source's: the first check expects 0.5 from a source
    // left at its starting volume.
    eng2.create_object("cam")->add_component<AudioListener>()->volume = 0.5f;
    s->clip = tone("music", 5.0);
    s->loop = true;
    s->play();
    eng2.step_frame(0.02f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].gain, 0.5f);
    s->mute = true;
    s->volume = 0.2f;
    eng2.step_frame(0.02f);
    // A muted source keeps its voice in the list with a gain of 0, so it carries on in time and
    // can come back mid-clip.
    EXPECT_EQ(heard[0].gain, 0.0f);
    s->mute = false;
    eng2.step_frame(0.02f);
    // The volume written while the source was muted takes effect now: 0.2 times the listener's 0.5
    // is 0.1.
    EXPECT_FLOAT_EQ(heard[0].gain, 0.1f);
    s->clip = tone("other", 5.0);  // a new clip stops the old one
    eng2.step_frame(0.02f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(s->is_playing());
    EXPECT_FALSE(sys.device().is_silent());
}

// Placed sources on the silent device: the listener is the camera, a source to
// its right is louder on the right channel, distance lowers the gain, and
// 2-D sources (voice lines, interface) stay centred whatever the camera does.
TEST_F(AudioComponentTest, SpatialSourcesArePannedAndFadeWithDistance) {
    auto* camera = eng.create_object("camera");
    camera->add_component<AudioListener>();
    struct Case {
        glm::vec3 at;
        bool spatial;
        bool louder_right;
        bool louder_left;
    };
    // The camera stays at the origin with no rotation, looking along +z with +x on its right, so a
    // position's sign on x decides the side.
    const Case cases[] = {
        {{20, 0, 0}, true, true, false},    // right of the camera
        {{-20, 0, 0}, true, false, true},   // left
        {{0, 0, 20}, true, false, false},   // straight ahead: even
        {{20, 0, 0}, false, false, false},  // a 2-D source is never panned
    };
    for (const Case& c : cases) {
        auto* src = make_source("placed");
        src->transform().set_position(c.at);
        src->spatial = c.spatial;
        src->clip = tone("loop", 5.0);
        src->loop = true;
        src->play();
        eng.step_frame(0.02f);
        // Holds only if the previous round's source is gone, which is why each round ends with a
        // destroy and one more frame.
        ASSERT_EQ(audio.device().voices().size(), 1u);
        const Voice& v = audio.device().voices()[0];
        // Compares two booleans. The margin of 0.1 keeps rounding from counting as louder, so a
        // centred source gives false on both sides.
        EXPECT_EQ(v.right_gain() > v.left_gain() + 0.1f, c.louder_right) << c.at.x;
        EXPECT_EQ(v.left_gain() > v.right_gain() + 0.1f, c.louder_left) << c.at.x;
        eng.destroy(&src->game_object());
        eng.step_frame(0.02f);
    }

    // Turning the camera half round swaps the sides.
    auto* src = make_source("placed");
    src->transform().set_position({20, 0, 0});
    src->spatial = true;
    src->clip = tone("loop", 5.0);
    src->loop = true;
    src->play();
    // Half a turn about y points the camera's right along -x, so the source at +x is now on its
    // left.
    camera->transform().set_euler_angles({0, 180, 0});
    eng.step_frame(0.02f);
    const Voice behind = audio.device().voices().at(0);
    EXPECT_GT(behind.left_gain(), behind.right_gain());

    // Full volume inside min_distance, then min/distance.
    camera->transform().set_euler_angles({0, 0, 0});
    // At distance 4 the source is within the minimum distance of 5, so it has full gain. At 50 the
    // gain is 5/50 = 0.1. At 5000 it is 5/400 = 0.0125 and not 0.001, because the distance is
    // capped at 400.
    src->transform().set_position({0, 0, 4});
    eng.step_frame(0.02f);
    EXPECT_FLOAT_EQ(audio.device().voices().at(0).gain, 1.0f);
    src->transform().set_position({0, 0, 50});
    eng.step_frame(0.02f);
    EXPECT_NEAR(audio.device().voices().at(0).gain, 0.1f, 1e-4f);
    src->transform().set_position({0, 0, 5000});
    eng.step_frame(0.02f);
    EXPECT_NEAR(audio.device().voices().at(0).gain, 5.0f / 400.0f, 1e-4f);
}

// No frame is stepped here, so each switch has to act at once. Enabling starts the clip again
// because play_on_awake is set, and switching off the whole object stops it just as disabling the
// component does.
TEST_F(AudioComponentTest, DisablingStopsAndPlayOnAwakeStartsAgain) {
    AudioSource* s = make_source();
    s->clip = tone("music", 2.0);
    s->play_on_awake = true;
    s->play();
    s->set_enabled(false);
    EXPECT_FALSE(s->is_playing());
    s->set_enabled(true);
    EXPECT_TRUE(s->is_playing());
    s->game_object().set_active(false);
    EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioComponentTest, DestroyedObjectsAndSceneChangesEndTheirSounds) {
    AudioSource* a = make_source("a");
    a->clip = tone("music", 5.0);
    a->play();
    // This source has no clip of its own, only a one-shot, so the test covers both ways of
    // sounding.
    make_source("b")->play_one_shot(tone("cry", 5.0));
    eng.step_frame(0.02f);
    EXPECT_EQ(audio.source_count(), 2u);
    // The frame after the destroy lets the voice go. The one left belongs to "b" and ends when the
    // next scene replaces its object.
    eng.destroy(&a->game_object());
    eng.step_frame(0.02f);
    EXPECT_EQ(audio.device().voice_count(), 1u);
    ASSERT_TRUE(eng.load_scene_from_text("next", R"({"objects":[{"name": "x"}]})"));
    eng.step_frame(0.02f);
    EXPECT_EQ(audio.device().voice_count(), 0u);
    EXPECT_EQ(audio.source_count(), 0u);
}

TEST_F(AudioComponentTest, SetTimeAndTimeFollowTheClip) {
    AudioSource* s = make_source();
    s->clip = tone("music", 2.0);
    s->play();
    s->set_time(1.5f);
    EXPECT_FLOAT_EQ(s->time(), 1.5f);
    // Starting from 1.5 s of a 2 s clip leaves 0.5 s, which is 25 frames.
    EXPECT_EQ(frames_until_silent(s), 25);
}

// Uses no fixture, because the fixture installs an audio system and this test needs an engine
// without one.
TEST(AudioWithoutSystem, SourcesWarnOnceAndClipsStillDecode) {
    engine::log::set_stderr_enabled(false);
    register_audio_types(engine::Registry::instance());
    engine::log::Capture log;
    engine::Engine eng;
    auto* s = eng.create_object("s")->add_component<AudioSource>();
    eng.create_object("t")->add_component<AudioSource>();
    // The free function loads the clip with no system to ask, so its length is known even though
    // play() then starts nothing.
    s->clip = load_clip("coin");
    EXPECT_GT(s->clip_length(), 0.0f);
    s->play();
    EXPECT_FALSE(s->is_playing());
    // Two sources were made and one was played, yet at most one warning may appear.
    EXPECT_LE(log.count(Level::Warning, "audio system is not installed"), 1);
}

}  // namespace
}  // namespace engine::audio
