// Clip sampling: linear positions, arc-exact rotations, wrap modes.
#include <gtest/gtest.h>

#include <cmath>

#include "fake_model.h"
#include "platform/anim/clip.h"
#include "platform/anim/clip_library.h"

using namespace engine::anim;
using anim_test::angle_between;

namespace {

// Keys at 0 s and 1 s turn from the identity to the given yaw, so the sample time is also the
// fraction of the turn.
Clip two_key_rotation(float degrees) {
    Track t;
    t.part = "arm";
    t.rotation = {{0.0f, glm::quat(1, 0, 0, 0)}, {1.0f, glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0))}};
    return Clip("turn", 1.0f, WrapMode::Once, {t});
}

}  // namespace

TEST(Clip, EulerAppliesZThenXThenY) {
    const glm::vec3 deg(30.0f, 45.0f, 60.0f);
    // A quaternion product applies its rightmost factor first, so this reads Z, then X, then Y.
    // Three different angles make a wrong order show up.
    const glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 0, 1));
    EXPECT_LT(angle_between(euler_degrees(deg), expected), 1e-3f);
    // A pure yaw turns forward (+Z) toward +X.
    const glm::vec3 f = euler_degrees({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
}

TEST(Clip, PositionsAreLinearAndClampedAtTheEnds) {
    Track t;
    t.part = "";
    // The key spacing is uneven on purpose: time 2 lies halfway between the keys at 1 and 3 and
    // gives y = 2.
    t.position = {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}, {3.0f, {2, 4, 0}}};
    const Clip clip("move", 3.0f, WrapMode::Once, {t});
    struct Case { float time; glm::vec3 expected; };
    const Case cases[] = {{-1.0f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1.0f, {2, 0, 0}},
                          {2.0f, {2, 2, 0}}, {3.0f, {2, 4, 0}}, {9.0f, {2, 4, 0}}, {0.25f, {0.5f, 0, 0}}};
    // One cursor serves all the samples. The last row drops from 9.0 back to 0.25, so the search
    // must be able to move back from the last keys to the first.
    std::uint32_t cursor = 0;
    for (const Case& c : cases) {  // out of order on purpose: the cursor must cope
        const glm::vec3 p = clip.sample_position(0, c.time, cursor);
        EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-5f) << "t=" << c.time;
    }
}

TEST(Clip, RotationsFollowTheArcLikeSlerp) {
    // Stops short of 180 degrees, where both ways round are equally long and the short arc is no
    // longer defined.
    for (float degrees : {5.0f, 45.0f, 90.0f, 135.0f, 179.0f}) {
        const Clip clip = two_key_rotation(degrees);
        const auto& k = clip.tracks()[0].rotation;
        std::uint32_t cursor = 0;
        for (int i = 0; i <= 20; ++i) {
            const float s = i / 20.0f;
            const glm::quat q = clip.sample_rotation(0, s, cursor);
            EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
            // The angle is in degrees. The 21 samples include both end keys, and the length check
            // above catches blends that were not normalised.
            EXPECT_LT(angle_between(q, glm::slerp(k[0].value, k[1].value, s)), 0.02f)
                << degrees << " degrees at " << s;
        }
    }
}

TEST(Clip, RotationsTakeTheShortArc) {
    // 350 degrees of yaw is 10 degrees the other way.
    const Clip clip = two_key_rotation(350.0f);
    std::uint32_t cursor = 0;
    // Halfway along the short 10 degrees is 5; going the long way would give 175.
    const glm::quat mid = clip.sample_rotation(0, 0.5f, cursor);
    EXPECT_NEAR(angle_between(mid, glm::quat(1, 0, 0, 0)), 5.0f, 0.01f);
}

TEST(Clip, WrapTimeByMode) {
    // The clip's own mode is Loop, but wrap_time() goes by the mode passed in, so one clip serves
    // all the rows.
    const Clip clip("c", 2.0f, WrapMode::Loop, {});
    struct Case { WrapMode mode; float in; float out; };
    // The length is 2. Loop brings -0.5 up to 1.5 rather than leaving it negative. PingPong
    // repeats every 4 s: 2.5 is on the way back at 4 - 2.5 = 1.5, and 4.5 is 0.5 into the next
    // round.
    const Case cases[] = {
        {WrapMode::Loop, 0.5f, 0.5f},       {WrapMode::Loop, 2.5f, 0.5f},     {WrapMode::Loop, -0.5f, 1.5f},
        {WrapMode::PingPong, 1.5f, 1.5f},   {WrapMode::PingPong, 2.5f, 1.5f}, {WrapMode::PingPong, 4.5f, 0.5f},
        {WrapMode::Clamp, 3.0f, 2.0f},      {WrapMode::Once, -1.0f, 0.0f},    {WrapMode::ClampForever, 7.0f, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(clip.wrap_time(c.in, c.mode), c.out, 1e-5f) << wrap_mode_name(c.mode) << " " << c.in;
    }
}

TEST(Clip, WrapModeNamesRoundTrip) {
    for (WrapMode m : {WrapMode::Once, WrapMode::Clamp, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
        EXPECT_EQ(wrap_mode_from_name(wrap_mode_name(m)), m);
    }
    // An unknown name gives an empty result rather than falling back to a default mode.
    EXPECT_FALSE(wrap_mode_from_name("forever"));
}
