// A level's sound from the shipped templates and clips on a headless engine:
// the announcer, the camera's effect players and the music, driven by the
// messages a fight sends, play their lines without a warning or an error.
#include <gtest/gtest.h>

#include "game/core/play_state.h"
#include "game/audio/mute_switches.h"
#include "game/audio/audio_module.h"
#include "game/audio/ingame_music.h"
#include "game/audio/interactive_sound_player.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace {

using engine::log::Level;

const char* kLevel = R"({"objects":[
 {"template":"interactive_sound","name":"voice"},
 {"template":"main_camera_sounds","name":"Main Camera"},
 {"template":"level_music","name":"music"}]})";

class LevelRunTest : public ::testing::Test {
protected:
    // The mute switches are static and outlive an engine, so play state is reset here and again in
    // the destructor to keep one test's switches out of the next. Types are registered, the store
    // attached and the audio installed before a test loads its scene.
    LevelRunTest() {
        engine::log::set_stderr_enabled(false);
        game::reset_play_state();
        game::register_game_audio_types(engine::Registry::instance());
        eng.set_store(&store);
        engine::install_audio(eng);
    }
    ~LevelRunTest() override { game::reset_play_state(); }
    // Counts frames instead of reading the clock: the half rounds to the nearest frame, so 0.7 s
    // gives int(42.5), which is 42 steps.
    void run_for(double seconds) {
        for (int i = 0; i < int(seconds * 60.0 + 0.5); ++i) eng.step_frame(1.0f / 60.0f);
    }
    // Finds the announcer by its tag and uses the result unchecked, so a scene with an announcer
    // must be loaded first.
    void voice(const char* message) { eng.find_with_tag("interactive_sound")->send_message(message); }
    void camera(const char* message) { eng.main_camera()->send_message(message); }

    engine::log::Capture log;
    // Declared before the engine, which holds a pointer to it, so that it is destroyed after the
    // engine.
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    engine::Engine eng;
};

TEST_F(LevelRunTest, AFightPlaysItsLinesWithoutAnErrorLine) {
    ASSERT_TRUE(eng.load_scene_from_text("1", kLevel));
    run_for(0.1);
    auto* music = eng.find("music")->get_component<engine::audio::AudioSource>();
    ASSERT_TRUE(music->is_playing());
    EXPECT_EQ(music->clip->name(), "music_level_1");

    // The start button, then the first wave.
    camera("play_click_sound");
    voice("play_kill_them_all");
    // Read with no frame in between: the caption is there as soon as the message returns.
    EXPECT_NE(game::interactive_sound_player::current_caption(), "");
    voice("play_wave_sound");
    auto* announcer = eng.find("voice")->get_component<game::interactive_sound_player>();
    // The order to kill them all is a recorded line and still sounds, so the wave line has to wait
    // behind it.
    EXPECT_TRUE(announcer->is_queued);
    run_for(0.5);

    // A miss, then hits: the fight track, death cries, a head shot.
    voice("play_dont_waste_bulet");
    for (int hit = 0; hit < 4; ++hit) {
        eng.find("music")->send_message("change_music", engine::Value(2));
        voice("enemy_die_play");
        if (hit == 2) voice("play_head_shot");
        run_for(0.7);
    }
    EXPECT_EQ(music->clip->name(), "music_level_2");
    camera("play_request_air_strike");
    voice("play_request_air_support");
    // Must outlast both the waiting line and the sounds above, because the golden shot that
    // follows is dropped if the announcer's source is still sounding.
    run_for(3.0);
    EXPECT_FALSE(announcer->is_queued);

    // The last soldier: the golden shot into silence, then victory.
    voice("play_golden_shot");
    EXPECT_EQ(game::interactive_sound_player::current_caption().empty(), false);
    run_for(3.0);
    voice("play_mission_accomplished");
    camera("play_mission_accomplish_sound");
    run_for(4.0);
    EXPECT_EQ(game::interactive_sound_player::current_caption(), "");

    EXPECT_EQ(log.count(Level::Error), 0);
    EXPECT_EQ(log.count(Level::Warning), 0);
    // The counts above only say that something was logged; this adds the text of each offending
    // line to the failure.
    for (const auto& line : log.lines())
        if (line.level != Level::Info) ADD_FAILURE() << line.text;
}

TEST_F(LevelRunTest, SwitchesFromTheStoreSilenceTheLevel) {
    // The value "yes" means muted, so both keys switch their sounds off.
    store.set_string("Music", "yes");
    store.set_string("Sound", "yes");
    ASSERT_TRUE(eng.load_scene_from_text("1", kLevel));
    run_for(0.1);
    EXPECT_TRUE(game::mute_switches::isMusicMute);
    EXPECT_TRUE(game::mute_switches::isSoundMute);
    EXPECT_TRUE(eng.find("music")->get_component<engine::audio::AudioSource>()->mute);
    EXPECT_TRUE(eng.main_camera()->get_component<engine::audio::AudioSource>()->mute);
    voice("play_kill_them_all");
    // A muted announcer does not start the line at all, so there is neither a caption nor a
    // playing source, unlike music that runs on at a muted source.
    EXPECT_EQ(game::interactive_sound_player::current_caption(), "");
    EXPECT_FALSE(eng.find("voice")->get_component<engine::audio::AudioSource>()->is_playing());
}

}  // namespace
