// Timing of sources on the silent output: how long they play, one-shots,
// looping, stopping, pausing and the pitch that follows the time scale.
#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/log/log.h"
#include "test_clips.h"

namespace engine::audio {
namespace {

using testing::tone;

// Drives sources on a silent device by handing it time step by step, so a test covers seconds of
// sound without waiting for them. A test creates a source, starts it, advances the device and then
// checks the source's state or the device's voice count. Two derived fixtures run the same body
// over tables of pitches and time scales, and the last tests cover bad values, empty clips and
// sources without a device.
class SourceTest : public ::testing::Test {
protected:
    SourceTest() { engine::log::set_stderr_enabled(false); }
    AudioDevice device{testing::options(OutputKind::Silent)};

    /// Steps the device until `source` stops; returns the real seconds that took.
    double play_time(Source& s, double dt, double limit = 100.0) {
        double t = 0;
        // The limit ends the loop for a sound that does not stop by itself. The result is a whole
        // number of steps, so it can exceed the true length by up to one step.
        while (s.is_playing() && t < limit) {
            device.update(dt);
            t += dt;
        }
        return t;
    }
};

// The expected time is the length divided by the pitch. It has to be a whole number of dt steps,
// because play_time cannot return anything in between: 1.5 s at pitch 0.5 is 3 s, or 150 steps of
// 0.02.
struct TimingCase {
    double length;
    float pitch;
    double dt;
    double expected;
};

class SourceTimingTest : public SourceTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SourceTimingTest, PlaysForLengthOverPitch) {
    const TimingCase& c = GetParam();
    Source s = device.create_source();
    s.set_clip(tone("line", c.length));
    s.set_pitch(c.pitch);
    s.play();
    ASSERT_TRUE(s.is_playing());
    EXPECT_NEAR(play_time(s, c.dt), c.expected, 1e-9);
}

// None of these steps is exact in binary, so the summed time may land a hair short of the end. The
// source must still stop on the expected step, as one more would be far outside the 1e-9
// tolerance.
INSTANTIATE_TEST_SUITE_P(Cases, SourceTimingTest,
                         ::testing::Values(TimingCase{1.0, 1.0f, 0.02, 1.0}, TimingCase{1.0, 2.0f, 0.05, 0.5},
                                           TimingCase{1.5, 0.5f, 0.02, 3.0}, TimingCase{2.4, 1.0f, 0.1, 2.4},
                                           TimingCase{0.75, 1.0f, 1.0 / 60.0, 0.75}));

TEST_F(SourceTest, StillPlayingJustBeforeTheEndAndNotAtIt) {
    Source s = device.create_source();
    s.set_clip(tone("line", 1.0));
    s.play();
    device.update(0.999);
    EXPECT_TRUE(s.is_playing());
    EXPECT_NEAR(s.time(), 0.999, 1e-9);
    device.update(0.001);
    EXPECT_FALSE(s.is_playing());
    // Reaching the end puts the time back to the start rather than leaving it at the clip's
    // length.
    EXPECT_EQ(s.time(), 0.0);
}

TEST_F(SourceTest, OneShotsOverlapAndTheSourcePlaysUntilTheLastEnds) {
    Source s = device.create_source();
    auto cry = tone("cry", 1.0);
    s.play_one_shot(cry, 1.0f);
    device.update(0.5);
    s.play_one_shot(cry, 0.5f);
    device.update(0.25);
    // At 0.75 s both are sounding: the first runs from 0 to 1.0 and the second from 0.5 to 1.5.
    EXPECT_EQ(device.voice_count(), 2u);
    device.update(0.25);  // the first ends at 1.0
    EXPECT_TRUE(s.is_playing());
    EXPECT_EQ(device.voice_count(), 1u);
    device.update(0.5);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(device.voice_count(), 0u);
}

TEST_F(SourceTest, OneShotsOverlapTheMainClipWithoutChangingIt) {
    Source s = device.create_source();
    s.set_clip(tone("music", 3.0));
    s.play();
    device.update(1.0);
    s.play_one_shot(tone("shot", 0.5));
    device.update(0.25);
    EXPECT_EQ(device.voice_count(), 2u);
    EXPECT_NEAR(s.time(), 1.25, 1e-9);
}

TEST_F(SourceTest, ManyOneShotsAreCappedDroppingTheOneNearestItsEnd) {
    Source s = device.create_source();
    auto shot = tone("shot", 10.0);
    // The loop covers 1 s while a shot lasts 10 s, so none ends by itself and the count of 64
    // comes from the cap.
    for (int i = 0; i < 100; ++i) {
        s.play_one_shot(shot);
        device.update(0.01);
    }
    EXPECT_EQ(device.voice_count(), 64u);
    // The last one started 0.01 s before the end of the loop, so it sounds 9.99 s more.
    EXPECT_NEAR(play_time(s, 0.01), 9.99, 1e-6);
}

TEST_F(SourceTest, LoopingGoesOnAndWrapsItsTime) {
    Source s = device.create_source();
    s.set_clip(tone("engine", 1.0));
    s.set_looping(true);
    s.play();
    for (int i = 0; i < 25; ++i) device.update(0.1);
    EXPECT_TRUE(s.is_playing());
    // 2.5 s into a 1 s clip is two full passes and half of a third.
    EXPECT_NEAR(s.time(), 0.5, 1e-9);
    // Turning looping off lets the current pass finish, so the remaining 0.5 s ends the sound.
    s.set_looping(false);
    device.update(0.5);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(SourceTest, StopEndsTheClipAndEveryOneShot) {
    Source s = device.create_source();
    s.set_clip(tone("music", 5.0));
    s.play();
    s.play_one_shot(tone("cry", 5.0));
    device.update(1.0);
    s.stop();
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(s.time(), 0.0);
    // stop takes effect on the source at once; the device's voice count is checked after the next
    // update.
    device.update(0.01);
    EXPECT_EQ(device.voice_count(), 0u);
}

TEST_F(SourceTest, PlayRestartsFromTheBeginning) {
    Source s = device.create_source();
    s.set_clip(tone("music", 2.0));
    s.play();
    device.update(1.5);
    s.play();
    // No update is needed between play and this check: restarting resets the time immediately.
    EXPECT_EQ(s.time(), 0.0);
    EXPECT_NEAR(play_time(s, 0.5), 2.0, 1e-9);
}

TEST_F(SourceTest, PauseHoldsTheTimeAndIsNotPlaying) {
    Source s = device.create_source();
    s.set_clip(tone("music", 2.0));
    s.play();
    device.update(0.5);
    s.pause();
    EXPECT_FALSE(s.is_playing());
    // Much longer than the clip, so a paused sound that still advanced would have ended here.
    device.update(10.0);
    EXPECT_NEAR(s.time(), 0.5, 1e-9);
    s.unpause();
    // Playback resumes from 0.5 s, which leaves 1.5 s of the 2 s clip.
    EXPECT_NEAR(play_time(s, 0.25), 1.5, 1e-9);
}

TEST_F(SourceTest, MutedSourcesKeepTheirTiming) {
    Source s = device.create_source();
    s.set_clip(tone("line", 1.0));
    s.set_mute(true);
    s.play();
    EXPECT_TRUE(s.is_playing());
    EXPECT_NEAR(play_time(s, 0.1), 1.0, 1e-9);
}

TEST_F(SourceTest, SetTimeMovesTheClip) {
    Source s = device.create_source();
    s.set_clip(tone("music", 4.0));
    s.set_time(2.0);  // not playing: ignored
    EXPECT_EQ(s.time(), 0.0);
    s.play();
    s.set_time(3.0);
    // From 3 s, the 4 s clip has 1 s to go.
    EXPECT_NEAR(play_time(s, 0.5), 1.0, 1e-9);
    s.play();
    s.set_time(100.0);  // clamped inside the clip
    // The time stays below the length, so the sound is still in progress, but so close to the end
    // that the next millisecond finishes it.
    EXPECT_LT(s.time(), 4.0);
    device.update(0.001);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(SourceTest, SetClipStopsTheOldClipButNotOneShots) {
    Source s = device.create_source();
    s.set_clip(tone("clip1", 5.0));
    s.play();
    s.play_one_shot(tone("click", 1.0));
    s.set_clip(tone("clip2", 5.0));
    EXPECT_EQ(s.time(), 0.0);
    EXPECT_TRUE(s.is_playing());  // the one-shot
    // The new clip is not started by set_clip, so what is left to hear is the 1 s one-shot.
    EXPECT_NEAR(play_time(s, 0.5), 1.0, 1e-9);
}

// With the source's pitch at 1, the expected pitch is the larger of the time scale and min_factor:
// a scale of 0.25 with a floor of 0.5 gives 0.5, while 0.8 stays 0.8.
struct ScaleCase {
    float time_scale;
    float min_factor;
    float expected_pitch;
};

class PitchFollowTest : public SourceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(PitchFollowTest, PitchFollowsTheTimeScaleWithAFloor) {
    const ScaleCase& c = GetParam();
    Source s = device.create_source();
    s.set_clip(tone("fire", 1.0));
    s.set_pitch_follows_time_scale(true, c.min_factor);
    device.set_time_scale(c.time_scale);
    // The new time scale shows in the pitch at once, before the device is updated.
    EXPECT_FLOAT_EQ(s.effective_pitch(), c.expected_pitch);
    s.play();
    // The tolerance is just over one step of 0.01 s, since rounding can shift the end by a step.
    // The slowest case needs 100 s, which is also play_time's default limit.
    EXPECT_NEAR(play_time(s, 0.01), 1.0 / c.expected_pitch, 0.011);
}

// In the last case scale and floor are both zero, and the pitch is held at 0.01, the same minimum
// that set_pitch enforces; at zero the sound would never end.
INSTANTIATE_TEST_SUITE_P(Cases, PitchFollowTest,
                         ::testing::Values(ScaleCase{1.0f, 0.5f, 1.0f}, ScaleCase{0.25f, 0.5f, 0.5f},
                                           ScaleCase{0.8f, 0.5f, 0.8f}, ScaleCase{0.0f, 0.5f, 0.5f},
                                           ScaleCase{0.0f, 0.0f, 0.01f}));

TEST_F(SourceTest, PitchIgnoresTheTimeScaleUnlessAsked) {
    Source s = device.create_source();
    device.set_time_scale(0.1f);
    EXPECT_FLOAT_EQ(s.effective_pitch(), 1.0f);
}

TEST_F(SourceTest, BadValuesAreClampedNotFatal) {
    Source s = device.create_source();
    s.set_volume(7.0f);
    EXPECT_EQ(s.volume(), 1.0f);
    s.set_volume(-1.0f);
    EXPECT_EQ(s.volume(), 0.0f);
    s.set_pitch(0.0f);
    EXPECT_EQ(s.pitch(), 0.01f);
    s.set_pitch(1e9f);
    EXPECT_EQ(s.pitch(), 10.0f);
    s.set_pitch(std::numeric_limits<float>::quiet_NaN());
    // NaN is ignored, so the 10 from the previous call remains.
    EXPECT_EQ(s.pitch(), 10.0f);
    // The source has no clip, so there is no state to compare: these two calls pass by returning.
    device.update(std::numeric_limits<double>::quiet_NaN());
    device.update(-1.0);
}

TEST_F(SourceTest, EmptyAndMissingClipsPlayNothing) {
    Source s = device.create_source();
    s.play();
    EXPECT_FALSE(s.is_playing());
    s.set_clip(Clip::empty("nothing"));
    s.play();
    s.play_one_shot(Clip::empty("nothing"));
    s.play_one_shot(nullptr);
    EXPECT_FALSE(s.is_playing());
    // An empty clip has no length for a loop to wrap around, so looping must not make it start.
    s.set_looping(true);
    s.play();
    device.update(0.1);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(SourceTest, DetachedAndMovedSourcesAreSafe) {
    // A source made without a device belongs to none; its calls do nothing and it reports itself
    // as not valid.
    Source none;
    none.play_one_shot(tone("x", 1.0));
    EXPECT_FALSE(none.is_playing());
    EXPECT_FALSE(none.valid());

    Source a = device.create_source();
    a.play_one_shot(tone("x", 1.0));
    // The sound goes with the move: b now plays what a started, and a is left like a default-made
    // source.
    Source b = std::move(a);
    EXPECT_TRUE(b.is_playing());
    EXPECT_FALSE(a.valid());  // NOLINT(bugprone-use-after-move): moved-from is defined as detached
    {
        Source c = device.create_source();
        c.play_one_shot(tone("y", 1.0));
    }
    device.update(0.1);
    EXPECT_EQ(device.voice_count(), 1u);  // the destroyed source's sound is gone
}

TEST(SourceLifetime, SourcesOutlivingTheirDeviceStaySafe) {
    engine::log::set_stderr_enabled(false);
    // Declared outside the inner block so that the device is destroyed first.
    Source s;
    {
        AudioDevice device{testing::options(OutputKind::Silent)};
        s = device.create_source();
        s.play_one_shot(tone("x", 1.0));
    }
    // With the device gone nothing advances the sound, so it stays in its last state until stop is
    // called.
    EXPECT_TRUE(s.is_playing());
    s.stop();
    EXPECT_FALSE(s.is_playing());
}

}  // namespace
}  // namespace engine::audio
