// The HUD parts' own arithmetic: the scope lens's fit to a window, the bearing
// and arrow of a hit's direction, and the ammunition text per weapon kind.
#include <gtest/gtest.h>

#include "game/player/weapon/Gun.h"
#include "game/ui/ammo_readout.h"
#include "game/ui/damage_direction.h"
#include "game/ui/scope_lens.h"

namespace game {
namespace {

TEST(ScopeLens, SquareAsLargeAsTheWindowAllowsWithBarsToTheEdges) {
    struct Case {
        glm::vec2 window;
        float side;      // reference pixels
        float side_bar;  // width of the left and right bars
        float end_bar;   // height of the bottom and top bars
    };
    // 16:9 is the reference frame; 4:3 scales by the width (room 1280x960),
    // 21:9 by the height (room 1707x720); a portrait window (room 1280x2276) gets bars top and bottom.
    const Case cases[] = {{{1280, 720}, 720, 282, 2},
                          {{800, 600}, 960, 162, 2},
                          {{2560, 1080}, 720, 495.33f, 2},
                          {{720, 1280}, 1280, 2, 499.78f}};
    for (const Case& c : cases) {
        const scope_lens::Fit f = scope_lens::fit(c.window);
        EXPECT_NEAR(f.side, c.side, 0.5f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(f.side_bar.x, c.side_bar, 0.5f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(f.end_bar.y, c.end_bar, 0.5f) << c.window.x << "x" << c.window.y;
    }
    // A zero-sized window (minimised) still gives finite sizes.
    const scope_lens::Fit none = scope_lens::fit({0, 0});
    EXPECT_TRUE(std::isfinite(none.side));
    EXPECT_GE(none.side_bar.x, 0.0f);
}

TEST(DamageDirection, BearingAndArrowFollowTheShooter) {
    const glm::vec3 eye(0.0f), fwd(0, 0, 1), right(1, 0, 0);
    struct Case {
        glm::vec3 source;
        float degrees;
        const char* arrow;
    };
    const Case cases[] = {{{0, 0, 10}, 0, "\u2191"},    {{10, 0, 0}, 90, "\u2192"},
                          {{0, 5, -10}, 180, "\u2193"}, {{-10, 0, 0}, -90, "\u2190"},
                          {{10, 0, 10}, 45, "\u2197"},  {{-10, 0, -10}, -135, "\u2199"}};
    for (const Case& c : cases) {
        const float b = damage_direction::bearing(eye, fwd, right, c.source);
        EXPECT_NEAR(std::abs(b), std::abs(c.degrees), 0.01f);
        if (std::abs(c.degrees) < 179.0f) EXPECT_NEAR(b, c.degrees, 0.01f);
        EXPECT_EQ(damage_direction::glyph(b), c.arrow) << b;
    }
}

TEST(AmmoReadout, ReadyAndReservePerWeaponKind) {
    Gun rifle;
    rifle.AmmoIn = 7;
    rifle.Clip = 30;
    EXPECT_EQ(ammo_readout::text_for(rifle), "7 / INF");
    rifle.InfinityAmmo = false;
    rifle.AmmoPack = 60;
    EXPECT_EQ(ammo_readout::text_for(rifle), "7 / 60");
    Gun automatic;
    automatic.SemiAuto = true;
    automatic.Clip = 12;
    EXPECT_EQ(ammo_readout::text_for(automatic), "12 / INF");
    Gun launcher;
    launcher.is_rocket_launcher = true;
    launcher.AmmoIn = 1;
    launcher.rocket_count = 3;
    EXPECT_EQ(ammo_readout::text_for(launcher), "1 / 2");
    launcher.AmmoIn = 0;
    launcher.rocket_count = 0;
    EXPECT_EQ(ammo_readout::text_for(launcher), "0 / 0");
}

}  // namespace
}  // namespace game
