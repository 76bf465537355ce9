/*
 * Checks how a widget's spec (anchor, offset, size and optional pivot) and a Screen become a Rect
 * in window pixels. Each test first builds a Screen, whose scale comes from the window size, and
 * hands it to layout(), with a parent Rect when the widget sits inside another. The y axis points
 * up, so offsets from a top anchor are negative to move inwards. The expected numbers are worked
 * out by hand against a 1280 by 720 reference frame, where one reference pixel is one window
 * pixel.
 */
#include "platform/ui/layout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::ui;

TEST(Layout, AnchorsAtReferenceSize) {
    const Screen s = Screen::fit({1280, 720});
    EXPECT_FLOAT_EQ(s.scale, 1.0f);
    struct Case { Anchor anchor; glm::vec2 min; };
    // The expected corners show that the pivot follows the anchor unless one is given: Top centres
    // the 100 wide widget on x 640, then adds the offset, so it starts at 640 - 50 + 10 = 600.
    const Case cases[] = {
        {Anchor::TopLeft, {10, 720 - 40 - 10}}, {Anchor::Top, {640 - 50 + 10, 720 - 40 - 10}},
        {Anchor::TopRight, {1280 - 100 + 10, 720 - 40 - 10}}, {Anchor::Left, {10, 360 - 20 - 10}},
        {Anchor::Centre, {640 - 50 + 10, 360 - 20 - 10}}, {Anchor::Right, {1280 - 100 + 10, 360 - 20 - 10}},
        {Anchor::BottomLeft, {10, -10}}, {Anchor::Bottom, {640 - 50 + 10, -10}},
        {Anchor::BottomRight, {1280 - 100 + 10, -10}},
    };
    for (const Case& c : cases) {
        const Rect r = layout({c.anchor, {10, -10}, {100, 40}}, s);
        EXPECT_FLOAT_EQ(r.min.x, c.min.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.min.y, c.min.y) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.size().x, 100);
        EXPECT_FLOAT_EQ(r.size().y, 40);
    }
}

TEST(Layout, ScalesWithTheWindow) {
    struct Case { glm::vec2 window; float scale; };
    // By default the width and height ratios are blended as a geometric mean: 2560 by 720 gives
    // ratios 2 and 1, hence the square root of 2.
    const Case cases[] = {{{2560, 1440}, 2.0f}, {{640, 360}, 0.5f}, {{1280, 1440}, std::sqrt(2.0f)}, {{2560, 720}, std::sqrt(2.0f)}};
    for (const Case& c : cases) EXPECT_NEAR(Screen::fit(c.window).scale, c.scale, 1e-5f);
    EXPECT_NEAR(Screen::fit({2560, 720}, 0.0f).scale, 2.0f, 1e-6f);  // match width
    EXPECT_NEAR(Screen::fit({2560, 720}, 1.0f).scale, 1.0f, 1e-6f);  // match height

    // A bottom-right button keeps its distance from the corner in reference pixels.
    const Screen big = Screen::fit({2560, 1440});
    // At scale 2 the offset of 40 becomes 80 window pixels and the side of 120 becomes 240.
    const Rect r = layout({Anchor::BottomRight, {-40, 40}, {120, 120}}, big);
    EXPECT_FLOAT_EQ(r.max.x, 2560 - 80);
    EXPECT_FLOAT_EQ(r.min.y, 80);
    EXPECT_FLOAT_EQ(r.size().x, 240);
}

TEST(Layout, StretchPivotAndParent) {
    const Screen s = Screen::fit({1280, 720});
    const Rect parent = layout({Anchor::Centre, {0, 0}, {400, 200}}, s);
    // For Stretch the position is an inset from the parent's edges, not a shift. The parent spans
    // 440 to 840 and 260 to 460, so the fill starts at x 450 and ends at y 455.
    const Rect fill = layout({Anchor::Stretch, {10, 5}, {0, 0}}, s, parent);
    EXPECT_FLOAT_EQ(fill.min.x, parent.min.x + 10);
    EXPECT_FLOAT_EQ(fill.max.y, parent.max.y - 5);
    const Rect pinned = layout({Anchor::Centre, {0, 0}, {100, 100}, glm::vec2(0, 0)}, s, parent);
    EXPECT_EQ(pinned.min, parent.centre());
    // Insets of 300 on both sides of a 400 wide parent would leave -200, so the width must stop at
    // zero instead of turning the rect inside out.
    const Rect squeezed = layout({Anchor::Stretch, {300, 300}, {0, 0}}, s, parent);
    EXPECT_GE(squeezed.size().x, 0.0f);
}

TEST(Layout, ContainsIsInclusive) {
    const Rect r{{0, 0}, {10, 10}};
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_TRUE(r.contains({10, 10}));
    EXPECT_FALSE(r.contains({10.01f, 5}));
    EXPECT_FALSE(r.contains({5, -0.01f}));
}

// 4:3, 16:9 and 21:9 windows: the reference frame fits inside (width rules the
// narrow ones, height the wide ones), so a widget placed anywhere inside the
// reference frame stays inside the window, and a stretch panel covers it all.
TEST(Layout, ReferenceFrameFitsInsideEveryWindow) {
    struct Case { glm::vec2 window; float scale; };
    // The smaller ratio wins here: 800 by 600 gives 0.625 and 0.833, so the scale is 0.625.
    const Case cases[] = {{{800, 600}, 0.625f}, {{1280, 720}, 1.0f}, {{2560, 1080}, 1.5f}, {{3440, 1440}, 2.0f},
                          {{320, 240}, 0.25f}, {{7680, 4320}, 6.0f}};
    const Anchor anchors[] = {Anchor::TopLeft, Anchor::Top, Anchor::TopRight, Anchor::Left, Anchor::Centre,
                              Anchor::Right, Anchor::BottomLeft, Anchor::Bottom, Anchor::BottomRight};
    for (const Case& c : cases) {
        const Screen s = Screen::inside(c.window);
        EXPECT_NEAR(s.scale, c.scale, 1e-5f) << c.window.x << "x" << c.window.y;
        const Rect all = layout({Anchor::Stretch, {0, 0}, {0, 0}}, s);
        EXPECT_EQ(all.min, glm::vec2(0.0f));
        EXPECT_EQ(all.max, c.window);
        for (Anchor a : anchors) {
            // A widget at its anchor...
            const Rect r = layout({a, {0, 0}, {200, 100}}, s);
            // The small tolerance absorbs float rounding in the scaled positions.
            EXPECT_GE(r.min.x, -1e-3f);
            EXPECT_GE(r.min.y, -1e-3f);
            EXPECT_LE(r.max.x, c.window.x + 1e-3f);
            EXPECT_LE(r.max.y, c.window.y + 1e-3f);
            // ...and one as big as the whole reference frame.
            const Rect wide = layout({a, {0, 0}, kReferenceSize}, s);
            EXPECT_GE(wide.min.x, -1e-3f) << static_cast<int>(a);
            EXPECT_LE(wide.max.x, c.window.x + 1e-3f) << static_cast<int>(a);
            EXPECT_GE(wide.min.y, -1e-3f) << static_cast<int>(a);
            EXPECT_LE(wide.max.y, c.window.y + 1e-3f) << static_cast<int>(a);
        }
    }
    // The old blend would push a full-width centred panel past a 4:3 window's sides.
    EXPECT_GT(layout({Anchor::Centre, {0, 0}, kReferenceSize}, Screen::fit({800, 600})).size().x, 800.0f);
}
