// The audio device's outputs: the start-up line, falling back to silent when no
// card opens, losing a card mid-game, and the OpenAL output on OpenAL Soft's
// null driver (skipped where OpenAL cannot open even that).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_device.h"
#include "platform/log/log.h"
#include "test_clips.h"

namespace engine::audio {
namespace {

using engine::log::Level;
using testing::tone;

// OpenAL Soft reads its driver list once per process, before the first device
// opens; its null driver lets the real OpenAL path run on machines without a card.
const bool kNullDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

/// An output that records what it was asked to sound and can be unplugged.
class FakeOutput final : public Output {
public:
    // Lives outside the output because the device takes ownership of the output itself. The test
    // keeps this to unplug the card and to inspect what it was sent, so it has to be declared
    // before the device and outlive it.
    struct State {
        bool connected = true;
        int renders = 0;
        std::vector<Voice> last;
    };
    explicit FakeOutput(State* state) : state_(state) {}
    std::string device_name() const override { return "Fake Card"; }
    void render(const std::vector<Voice>& voices) override {
        ++state_->renders;
        state_->last = voices;
    }
    // Reports the test's switch, which is how a test makes the device believe the card has gone.
    bool healthy() override { return state_->connected; }

private:
    State* state_;
};

class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() { engine::log::set_stderr_enabled(false); }
    engine::log::Capture log;
};

TEST_F(DeviceTest, SilentDeviceNamesItselfInOneInfoLine) {
    AudioDevice device{testing::options(OutputKind::Silent)};
    EXPECT_TRUE(device.is_silent());
    EXPECT_EQ(log.count(Level::Info, "audio device: none (silent)"), 1);
    EXPECT_EQ(log.count(Level::Warning), 0);
}

TEST_F(DeviceTest, EnvironmentCanForceSilenceInAutoMode) {
    // The variable is set just around the constructor: the device reads it while being built, and
    // removing it straight away keeps it from reaching later tests.
    setenv("LONGSHOT_AUDIO", "silent", 1);
    AudioDevice device{testing::options(OutputKind::Auto)};
    unsetenv("LONGSHOT_AUDIO");
    EXPECT_TRUE(device.is_silent());
    EXPECT_EQ(log.count(Level::Warning), 0);
}

TEST_F(DeviceTest, NoDeviceGivesOneWarningAndTheSameTiming) {
    AudioDevice device{testing::options(OutputKind::OpenAL, "no such card, surely")};
    EXPECT_TRUE(device.is_silent());
    EXPECT_EQ(log.count(Level::Warning, "no audio device could be opened"), 1);
    // The total is one as well, so falling back to silence adds no second warning of its own.
    EXPECT_EQ(log.count(Level::Warning), 1);
    EXPECT_TRUE(log.contains("audio device: none (silent)"));

    Source s = device.create_source();
    s.set_clip(tone("line", 1.0));
    s.set_pitch(2.0f);
    s.play();
    // At pitch 2 the 1 s clip lasts 0.5 s, so 0.49 s leaves it just short of the end and the next
    // 0.01 s finishes it.
    device.update(0.49);
    EXPECT_TRUE(s.is_playing());
    device.update(0.01);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(DeviceTest, OutputHearsEachVoiceWithItsGainAndPitch) {
    FakeOutput::State card;
    // Handing over an output directly skips the search for a device, so the test does not depend
    // on the machine's hardware.
    AudioDevice device{AudioOptions{}, std::make_unique<FakeOutput>(&card)};
    EXPECT_FALSE(device.is_silent());
    EXPECT_TRUE(log.contains("audio device: Fake Card"));
    device.set_master_volume(0.5f);

    Source music = device.create_source();
    music.set_clip(tone("music", 4.0));
    music.set_volume(0.8f);
    music.set_looping(true);
    music.play();
    Source fx = device.create_source();
    fx.set_pitch(0.5f);
    fx.play_one_shot(tone("click", 1.0), 0.3f);
    device.update(0.1);

    ASSERT_EQ(card.last.size(), 2u);
    // Gain is the source's volume times the master volume, 0.8 * 0.5. For the one-shot below, its
    // own volume of 0.3 gives 0.15.
    EXPECT_FLOAT_EQ(card.last[0].gain, 0.4f);
    EXPECT_TRUE(card.last[0].looping);
    EXPECT_NEAR(card.last[0].position, 0.1, 1e-9);
    // The position moves on with the updates while the start position stays where the sound began.
    EXPECT_EQ(card.last[0].start_position, 0.0);
    EXPECT_FLOAT_EQ(card.last[1].gain, 0.15f);
    EXPECT_FLOAT_EQ(card.last[1].pitch, 0.5f);
    EXPECT_NE(card.last[0].id, card.last[1].id);

    uint64_t first_id = card.last[0].id;
    music.set_mute(true);
    device.update(0.1);
    EXPECT_EQ(card.last[0].gain, 0.0f);
    EXPECT_EQ(card.last[0].id, first_id);  // same sound, only quieter
    music.play();
    device.update(0.1);
    EXPECT_NE(card.last[0].id, first_id);  // restarted: the card starts it afresh
}

TEST_F(DeviceTest, LosingTheCardMidGameWarnsOnceAndKeepsTheTiming) {
    FakeOutput::State card;
    AudioDevice device{AudioOptions{}, std::make_unique<FakeOutput>(&card)};
    Source s = device.create_source();
    s.set_clip(tone("line", 1.0));
    s.play();
    device.update(0.5);
    card.connected = false;
    // The card is gone from the first of these updates on, yet the clip moves from 0.5 s to 0.9 s.
    for (int i = 0; i < 4; ++i) device.update(0.1);
    EXPECT_TRUE(device.is_silent());
    EXPECT_EQ(log.count(Level::Warning, "lost"), 1);
    EXPECT_EQ(log.count(Level::Warning), 1);
    // The one render came from the update before the card was unplugged; a lost card is sent
    // nothing more.
    EXPECT_EQ(card.renders, 1);
    EXPECT_TRUE(s.is_playing());
    EXPECT_NEAR(s.time(), 0.9, 1e-9);
    device.update(0.1);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(DeviceTest, OpenALOnTheNullDriverPlaysWithTheSameTiming) {
    // The variable is set without overwriting, so a driver list already in the environment is kept
    // and this check still passes.
    ASSERT_TRUE(kNullDriver);
    AudioDevice device{testing::options(OutputKind::OpenAL)};
    if (device.is_silent()) GTEST_SKIP() << "OpenAL cannot open a device here";
    EXPECT_EQ(log.count(Level::Warning), 0);
    EXPECT_TRUE(log.contains("audio device: "));

    Source music = device.create_source();
    music.set_clip(tone("music", 1.0));
    music.set_looping(true);
    music.play();
    Source fx = device.create_source();
    for (int i = 0; i < 80; ++i) fx.play_one_shot(tone("shot", 0.2), 0.5f);  // more than the card's voices
    for (int i = 0; i < 30; ++i) {
        // Changes the pitch of the sounding one-shots on each step, to exercise updates to voices
        // that are already playing. The music is on another source and keeps its own pitch.
        fx.set_pitch(i % 2 ? 0.5f : 1.0f);
        if (i == 10) music.pause();
        if (i == 12) music.unpause();
        device.update(0.01);
    }
    EXPECT_TRUE(music.is_playing());
    // The music is paused for steps 10 and 11, so 28 of the 30 steps of 0.01 s count.
    EXPECT_NEAR(music.time(), 0.28, 1e-9);
    fx.stop();
    music.stop();
    device.update(0.01);
    EXPECT_FALSE(device.is_silent());
    EXPECT_EQ(log.count(Level::Warning), 0);
}

}  // namespace
}  // namespace engine::audio
