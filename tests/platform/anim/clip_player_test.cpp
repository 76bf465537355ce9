// The clip player: play and cross-fade by name, weights, wrap modes, speed, the pose.
#include <gtest/gtest.h>

#include <cmath>

#include "fake_model.h"
#include "platform/anim/clip_library.h"
#include "platform/anim/clip_player.h"
#include "platform/log/log.h"

using namespace engine::anim;
using anim_test::FakeModel;

namespace {

// Each clip moves the part "gun" along one axis from 0 to 1 over 1 s ("hold" is static).
constexpr const char* kClips = R"({"clips": [
  {"name": "Idle",  "wrap": "loop",          "tracks": [{"part": "gun", "position": [[0, 0, 0, 0], [1, 1, 0, 0]]}]},
  {"name": "Shoot", "wrap": "once",          "tracks": [{"part": "gun", "position": [[0, 0, 0, 0], [1, 0, 1, 0]]}]},
  {"name": "Bolt",  "wrap": "clamp",         "tracks": [{"part": "gun", "position": [[0, 0, 0, 0], [1, 0, 0, 1]]}]},
  {"name": "Aim",   "wrap": "clamp_forever", "tracks": [{"part": "gun", "position": [[0, 0, 0, 0], [1, 1, 1, 0]]}]},
  {"name": "Sway",  "wrap": "ping_pong",     "tracks": [{"part": "arm", "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}]}
]})";

// Gives each test a fresh player holding the five clips above, with none of them playing. Tests
// step time with run() and read the blended position with gun().
class ClipPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto lib = parse_clips(kClips, "clips.json");
        ASSERT_TRUE(lib) << lib.error;
        // Clips are added in file order, and KnowsItsClips expects clip_names() to return that
        // same order.
        for (const auto& n : lib.value->names()) player.add_clip(lib.value->find(n));
    }
    // The find result is dereferenced unchecked, so call this only when the pose has an entry for
    // "gun". Sway moves "arm" instead.
    glm::vec3 gun() const { return player.pose().find("gun")->position; }
    // Steps of 1/64 s add up exactly in floats, so boundaries are hit on the frame.
    void run(float seconds, float step = 1.0f / 64.0f) {
        // The step count is rounded, so the time really played can differ a little from the time
        // asked for: 0.9 s is 57.6 steps and runs 58, or 0.90625 s.
        for (long i = std::lround(seconds / step); i > 0; --i) player.update(step);
    }

    ClipPlayer player;
};

}  // namespace

TEST_F(ClipPlayerTest, KnowsItsClips) {
    EXPECT_EQ(player.clip_names(), (std::vector<std::string>{"Idle", "Shoot", "Bolt", "Aim", "Sway"}));
    EXPECT_TRUE(player.has_clip("Bolt"));
    EXPECT_FLOAT_EQ(player.length("Bolt"), 1.0f);
    // An unknown clip reads as length 0 instead of failing.
    EXPECT_FLOAT_EQ(player.length("Nope"), 0.0f);
    EXPECT_FALSE(player.is_playing());
    EXPECT_EQ(player.wrap_mode("Sway"), WrapMode::PingPong);
}

TEST_F(ClipPlayerTest, PlayStopsTheOthersAndDoesNotRewindAPlayingClip) {
    ASSERT_TRUE(player.play("Idle"));
    run(0.5f);
    EXPECT_NEAR(player.normalized_time("Idle"), 0.5f, 1e-4f);
    // Playing a clip that is already playing leaves its time alone, so game code may call play()
    // every frame.
    player.play("Idle");
    EXPECT_NEAR(player.normalized_time("Idle"), 0.5f, 1e-4f);
    player.play("Shoot");
    EXPECT_TRUE(player.is_playing("Shoot"));
    EXPECT_FALSE(player.is_playing("Idle"));
    EXPECT_FLOAT_EQ(player.normalized_time("Idle"), 0.0f);  // stopping rewinds
    // play() switches at once: with no update in between, the new clip already has full weight.
    EXPECT_FLOAT_EQ(player.weight("Shoot"), 1.0f);
}

TEST_F(ClipPlayerTest, NonRepeatingClipsEndByWrapMode) {
    struct Case { const char* clip; bool playing_after; float nt_after; glm::vec3 pose_after; };
    const Case cases[] = {
        {"Shoot", false, 0.0f, {0, 0, 0}},  // once: ends, back to the first frame
        {"Bolt", false, 1.0f, {0, 0, 1}},   // clamp: ends, holds the last frame
        {"Aim", true, 1.5f, {1, 1, 0}},     // clamp_forever: plays on, holding
        {"Idle", true, 1.5f, {0.5f, 0, 0}}, // loop: goes round
    };
    for (const Case& c : cases) {
        // Start each row from nothing playing, so a clip left running by the row before, such as
        // Aim, can't mix into this pose.
        player.stop();
        player.play(c.clip);
        // This is 58 steps, 0.90625 s, just short of the 1 s end. The next run rounds 38.4 down to
        // 38 steps, which brings the total to 96 steps or exactly 1.5 s.
        run(0.9f);
        EXPECT_TRUE(player.is_playing(c.clip)) << c.clip;
        run(0.6f);
        EXPECT_EQ(player.is_playing(c.clip), c.playing_after) << c.clip;
        // Normalised time is not wrapped for a clip that plays on. Idle reads 1.5 although its
        // pose is taken at 0.5, and Aim reads 1.5 while it holds its last frame.
        EXPECT_NEAR(player.normalized_time(c.clip), c.nt_after, 1e-3f) << c.clip;
        EXPECT_NEAR(glm::distance(gun(), c.pose_after), 0.0f, 1e-3f) << c.clip;
    }
}

TEST_F(ClipPlayerTest, AnEndedClipPlaysAgainFromTheStart) {
    // The two clips end in different places: Shoot goes back to 0, Bolt stays at 1. Bolt is
    // therefore the one that shows play() rewinding an ended clip.
    for (const char* clip : {"Shoot", "Bolt"}) {
        player.play(clip);
        run(1.2f);
        ASSERT_FALSE(player.is_playing(clip));
        player.play(clip);
        EXPECT_TRUE(player.is_playing(clip));
        EXPECT_FLOAT_EQ(player.normalized_time(clip), 0.0f) << clip;
    }
}

TEST_F(ClipPlayerTest, CrossFadeBlendsWeightsAndStopsTheOthers) {
    player.play("Idle");
    run(0.25f);
    ASSERT_TRUE(player.cross_fade("Bolt", 0.25f));
    // Eight of the sixteen steps in the fade, so Idle has come down from 1 to 0.5 and Bolt has
    // gone up from 0 to 0.5.
    run(0.125f);
    EXPECT_FLOAT_EQ(player.weight("Idle"), 0.5f);
    EXPECT_FLOAT_EQ(player.weight("Bolt"), 0.5f);
    EXPECT_TRUE(player.is_playing("Idle"));
    EXPECT_FLOAT_EQ(player.normalized_time("Bolt"), 0.125f);
    // Idle at 0.375 s gives x = 0.375, Bolt at 0.125 s gives z = 0.125; equal weights.
    EXPECT_NEAR(glm::distance(gun(), glm::vec3(0.1875f, 0, 0.0625f)), 0.0f, 1e-5f);
    // The other eight steps finish the fade. Idle is then stopped and rewound, as play() would
    // have done at once, and the pose is Bolt alone at 0.25 s.
    run(0.125f);
    EXPECT_FLOAT_EQ(player.weight("Bolt"), 1.0f);
    EXPECT_FALSE(player.is_playing("Idle"));
    EXPECT_FLOAT_EQ(player.normalized_time("Idle"), 0.0f);
    EXPECT_NEAR(glm::distance(gun(), glm::vec3(0, 0, 0.25f)), 0.0f, 1e-5f);
}

TEST_F(ClipPlayerTest, CrossFadeToAPlayingClipKeepsItsTime) {
    player.play("Idle");
    run(0.3125f);
    // The target is already playing at full weight, so there is nothing to fade from; its time
    // must stay at 20/64 = 0.3125 and its weight must not drop.
    player.cross_fade("Idle", 0.01f);
    EXPECT_FLOAT_EQ(player.normalized_time("Idle"), 0.3125f);
    EXPECT_FLOAT_EQ(player.weight("Idle"), 1.0f);
}

TEST_F(ClipPlayerTest, SpeedScalesTimeAndZeroFreezes) {
    struct Case { float speed; float nt_after_half_second; };
    // Expected time is 0.25 + speed * 0.5: speed 2 gives 1.25 and speed -0.5 gives 0. The clip is
    // Aim because clamp_forever keeps counting past its end, where a once clip would have stopped
    // and rewound.
    const Case cases[] = {{0.0f, 0.25f}, {1.0f, 0.75f}, {2.0f, 1.25f}, {-0.5f, 0.0f}};
    for (const Case& c : cases) {
        player.stop();
        player.play("Aim");
        // Set after play(), so the row starts at 0.25 whatever play() does to the time.
        player.set_normalized_time("Aim", 0.25f);
        player.set_speed("Aim", c.speed);
        run(0.5f);
        EXPECT_NEAR(player.normalized_time("Aim"), c.nt_after_half_second, 1e-4f) << c.speed;
    }
    EXPECT_FLOAT_EQ(player.speed("Aim"), -0.5f);
}

TEST_F(ClipPlayerTest, ABackwardsOnceClipEndsAtItsStart) {
    player.play("Shoot");
    player.set_normalized_time("Shoot", 0.5f);
    player.set_speed("Shoot", -1.0f);
    // 26 steps back from 0.5 leave 0.09375, so it still plays. The 13 steps after that (0.203 s)
    // take it past 0, which for a negative speed is the end.
    run(0.4f);
    EXPECT_TRUE(player.is_playing("Shoot"));
    run(0.2f);
    EXPECT_FALSE(player.is_playing("Shoot"));
}

TEST_F(ClipPlayerTest, PingPongSwingsBack) {
    player.play("Sway");
    // One and a half lengths: a full swing out, then half of the way back, which leaves 45 of the
    // 90 degrees.
    run(1.5f);
    EXPECT_NEAR(anim_test::angle_between(player.pose().find("arm")->rotation, euler_degrees({0, 45, 0})), 0.0f, 0.05f);
}

TEST_F(ClipPlayerTest, UnknownClipsWarnOnceAndChangeNothing) {
    engine::log::Capture capture;
    player.play("Idle");
    // A failed play() must return before it stops the other clips, or Idle would be lost to a
    // misspelt name.
    EXPECT_FALSE(player.play("Reload"));
    EXPECT_FALSE(player.cross_fade("Reload", 0.5f));
    EXPECT_TRUE(player.is_playing("Idle"));
    // play() and cross_fade() both failed on this name, yet it is warned about once, so a bad call
    // made every frame can't flood the log.
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "'Reload'"), 1);
    player.set_speed("Reload", 3.0f);  // silently nothing
    EXPECT_FLOAT_EQ(player.normalized_time("Reload"), 0.0f);
}

TEST_F(ClipPlayerTest, StartPlaysTheDefaultClipWhenAutomatic) {
    player.set_default_clip("Aim");
    player.set_play_automatically(false);
    // With automatic play off, start() leaves the default clip alone.
    player.start();
    EXPECT_FALSE(player.is_playing());
    player.set_play_automatically(true);
    player.start();
    EXPECT_TRUE(player.is_playing("Aim"));
    player.stop();
    // play() without a name uses the default clip, and so works again after stop().
    EXPECT_TRUE(player.play());
    EXPECT_TRUE(player.is_playing("Aim"));
}

TEST_F(ClipPlayerTest, AppliesThePoseAndFillsFromTheRestPose) {
    FakeModel model({"gun", "arm", "other"});
    // Set before bind() and apply(), so that the player has this value to fill in from.
    model.at("gun").position = {0, 0, 5};  // rest pose
    player.bind(model);
    // A fade time of 0 puts the weight at 0.5 straight away instead of ramping up to it.
    player.blend("Idle", 0.5f, 0.0f);  // half weight: the rest makes up the other half
    player.update(0.5f);
    player.apply(model);
    // Idle at 0.5 s gives x = 0.5. Half of (0.5, 0, 0) plus half of the rest (0, 0, 5) is (0.25,
    // 0, 2.5).
    EXPECT_NEAR(glm::distance(model.at("gun").position, glm::vec3(0.25f, 0, 2.5f)), 0.0f, 1e-4f);
    EXPECT_EQ(model.at("arm").writes, 0);  // no playing clip moves it
    EXPECT_EQ(model.at("other").writes, 0);
}

TEST_F(ClipPlayerTest, OffScreenAdvancesTimeButSkipsThePose) {
    player.play("Idle");
    player.update(0.25f);
    const glm::vec3 before = gun();
    player.set_animate_when_off_screen(false);
    player.set_on_screen(false);
    player.update(0.25f);
    // The pose still shows x = 0.25 from the last update on screen, although the clip itself has
    // moved on to 0.5.
    EXPECT_EQ(gun(), before);
    EXPECT_NEAR(player.normalized_time("Idle"), 0.5f, 1e-5f);
    player.set_on_screen(true);
    // A step of 0 adds no time but does rebuild the pose, so the part catches up as soon as it is
    // seen again. An early return for zero steps would break this.
    player.update(0.0f);
    EXPECT_NEAR(gun().x, 0.5f, 1e-5f);
    EXPECT_FALSE(player.animate_when_off_screen());
}

TEST_F(ClipPlayerTest, BadTimeStepsAreIgnored) {
    player.play("Idle");
    player.update(-1.0f);
    // NaN needs its own check: every ordering comparison with it is false, so a test like dt < 0
    // lets it through, and once added to a clip's time it never goes away.
    player.update(std::nanf(""));
    EXPECT_FLOAT_EQ(player.normalized_time("Idle"), 0.0f);
}
