// The announcer's one-place queue: a generic line waits for the whole of the
// line recorded last while anything sounds; at most one line waits; direct lines
// never wait and are not recorded (except the order to kill them all).
#include "audio_fixture.h"

using game::interactive_sound_player;
using test::kAnnouncer;
using test::kFrame;

class QueueTest : public test::GameAudioTest {
protected:
    void SetUp() override { ASSERT_TRUE(load({kAnnouncer})); }
    /// Seconds from `requested` to the first start of `clip` (-1 if it never started).
    double delay_of(const std::string& clip, double requested) const {
        const test::Started* s = first_start_of(clip);
        return s ? s->at - requested : -1.0;
    }
};

TEST_F(QueueTest, SecondOfTwoLinesStartsOneFullLengthOfTheFirstAfterItsRequest) {
    const double t0 = now();
    say("voice", "play_head_shot");  // "head", 1.0 s
    const double asked = now();
    say("voice", "play_open_fire");
    EXPECT_EQ(started_names(), std::vector<std::string>{"head"});
    EXPECT_TRUE(voice()->is_queued);
    ASSERT_TRUE(voice()->queued_clip);
    EXPECT_EQ(voice()->queued_clip->name(), "open_fire");

    run_for(1.5);
    ASSERT_EQ(started_names(), (std::vector<std::string>{"head", "open_fire"}));
    EXPECT_NEAR(delay_of("head", t0), 0.0, 1e-9);
    EXPECT_GE(delay_of("open_fire", asked), 1.0 - 1e-9);
    EXPECT_NEAR(delay_of("open_fire", asked), 1.0, kFrame);
    EXPECT_FLOAT_EQ(started[1].gain, 0.3f);
    EXPECT_FALSE(voice()->is_queued);
    EXPECT_EQ(voice()->current_clip->name(), "open_fire");
}

TEST_F(QueueTest, ThirdLinePlaysAtOnceWhileTheSecondWaits) {
    say("voice", "play_head_shot");
    const double asked_second = now();
    say("voice", "play_open_fire");
    const double asked_third = now();
    say("voice", "play_try_again");  // the queue is full: over the first, at once
    EXPECT_EQ(started_names(), (std::vector<std::string>{"head", "try_again"}));
    EXPECT_NEAR(delay_of("try_again", asked_third), 0.0, 1e-9);
    EXPECT_EQ(voice()->current_clip->name(), "try_again");

    run_for(1.5);
    EXPECT_EQ(started_names(), (std::vector<std::string>{"head", "try_again", "open_fire"}));
    // The wait was fixed when the second line arrived: the length of "head".
    EXPECT_NEAR(delay_of("open_fire", asked_second), 1.0, kFrame);
    EXPECT_EQ(voice()->current_clip->name(), "open_fire");
}

TEST_F(QueueTest, LineOverDirectLinesPlaysAtOnceWhenNoLineWasRecorded) {
    say("voice", "enemy_die_play");  // "cry", direct
    say("voice", "play_dont_waste_bulet");
    ASSERT_TRUE(obj("voice")->get_component<engine::audio::AudioSource>()->is_playing());
    EXPECT_FALSE(voice()->current_clip);
    say("voice", "play_head_shot");
    EXPECT_EQ(started_names(), (std::vector<std::string>{"cry", "rebuke", "head"}));
    EXPECT_FALSE(voice()->is_queued);
}

struct WaitCase {
    const char* name;
    double before_direct;  ///< seconds between the recorded line and the death cry
    double before_request; ///< seconds between the cry and the new line
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class QueueWaitTest : public QueueTest, public ::testing::WithParamInterface<WaitCase> {};

// Whatever sounds and however much of the recorded line is left, the wait is
// the whole length of the recorded line ("try_again", 2 s).
TEST_P(QueueWaitTest, WaitIsTheWholeLengthOfTheRecordedLine) {
    const WaitCase& c = GetParam();
    say("voice", "play_try_again");
    run_for(c.before_direct);
    say("voice", "enemy_die_play");  // "cry" (0.8 s) keeps the source sounding
    run_for(c.before_request);
    const double asked = now();
    say("voice", "play_head_shot");
    EXPECT_TRUE(voice()->is_queued);
    run_for(2.5);
    EXPECT_NEAR(delay_of("head", asked), 2.0, kFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueWaitTest,
                         ::testing::Values(WaitCase{"RecordedLineStillSounding", 1.5, 0.0},
                                           WaitCase{"RecordedLineLongOver", 2.5, 0.3},
                                           WaitCase{"BothSounding", 0.5, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueTest, GoldenShotIsDroppedOverADeathCryAndPlaysInSilence) {
    say("voice", "enemy_die_play");
    say("voice", "play_golden_shot");
    EXPECT_EQ(started_names(), std::vector<std::string>{"cry"});
    run_for(1.0);  // the cry (0.8 s) is over
    say("voice", "play_golden_shot");
    EXPECT_EQ(started_names(), (std::vector<std::string>{"cry", "golden"}));
    EXPECT_FLOAT_EQ(started.back().gain, 0.3f);
    EXPECT_FALSE(voice()->current_clip);  // a direct line
}

TEST_F(QueueTest, KillThemAllBecomesTheRecordedLine) {
    say("voice", "play_kill_them_all");  // "kill_all", 1.5 s
    ASSERT_TRUE(voice()->current_clip);
    EXPECT_EQ(voice()->current_clip->name(), "kill_all");
    const double asked = now();
    say("voice", "play_wave_sound");
    EXPECT_TRUE(voice()->is_queued);
    run_for(2.0);
    EXPECT_NEAR(delay_of("wave", asked), 1.5, kFrame);
}

TEST_F(QueueTest, KillEmAllIsNotRecorded) {
    say("voice", "play_kill_em_all");
    EXPECT_FALSE(voice()->current_clip);
    say("voice", "play_wave_sound");
    EXPECT_EQ(started_names(), (std::vector<std::string>{"kill_all", "wave"}));
}

TEST_F(QueueTest, TheWaitStandsStillWhileTheGameIsFrozen) {
    say("voice", "play_head_shot");
    say("voice", "play_open_fire");
    eng.time().time_scale = 0.0f;
    run_for(3.0);
    EXPECT_EQ(started_names(), std::vector<std::string>{"head"});
    EXPECT_TRUE(voice()->is_queued);
    eng.time().time_scale = 1.0f;
    run_for(1.1);
    EXPECT_EQ(started_names(), (std::vector<std::string>{"head", "open_fire"}));
}

TEST_F(QueueTest, WaitingLinePlaysEvenIfSoundWasSwitchedOffMeanwhile) {
    say("voice", "play_head_shot");
    say("voice", "play_open_fire");
    game::mute_switches::isSoundMute = true;
    run_for(1.2);
    EXPECT_EQ(started_names(), (std::vector<std::string>{"head", "open_fire"}));
}

TEST_F(QueueTest, WaitingLineDiesWithTheAnnouncer) {
    say("voice", "play_head_shot");
    say("voice", "play_open_fire");
    eng.destroy(obj("voice"));
    run_for(1.5);
    EXPECT_EQ(started_names(), std::vector<std::string>{"head"});
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
}

TEST_F(QueueTest, NextLevelStartsWithAnIdleQueue) {
    say("voice", "play_head_shot");
    say("voice", "play_open_fire");
    ASSERT_TRUE(load({kAnnouncer}));
    EXPECT_FALSE(voice()->is_queued);
    EXPECT_FALSE(voice()->current_clip);
    run_for(1.5);
    EXPECT_EQ(started_names(), std::vector<std::string>{"head"});
}
