// What the widgets leave of the 3D view: solid opaque widgets spanning the
// window eat into it from their edge; anything see-through, textured, rounded,
// partly filled or hidden does not.
#include "platform/ui/canvas.h"
#include "platform/ui/view_cover.h"

#include <gtest/gtest.h>

using namespace engine::ui;

namespace {

const glm::vec4 kBlack{0, 0, 0, 1};

Rect uncovered(Canvas& c) {
    c.layout({1280, 720});
    return uncovered_view(c, {1280, 720});
}

}  // namespace

TEST(ViewCover, SolidBarsAcrossTheWindowNarrowTheView) {
    struct Case {
        const char* what;
        RectSpec bar;
        ImageStyle style;
        Rect expected;
    };
    const RectSpec left{Anchor::Left, {0, 0}, {280, 730}, glm::vec2(0.0f, 0.5f)};
    const Rect whole{{0, 0}, {1280, 720}};
    const Case cases[] = {
        {"an opaque black side", left, {{}, kBlack}, {{280, 0}, {1280, 720}}},
        {"a see-through side", left, {{}, {0, 0, 0, 0.99f}}, whole},
        {"a textured side", left, {engine::render::TextureId{3}, kBlack}, whole},
        {"a rounded side", left, {{}, kBlack, FillMethod::None, 1.0f, 8.0f}, whole},
        {"a half-filled side", left, {{}, kBlack, FillMethod::Horizontal, 0.5f}, whole},
        {"a side short of the top", {Anchor::Left, {0, 0}, {280, 700}, glm::vec2(0.0f, 0.5f)}, {{}, kBlack}, whole},
        {"a bar in the middle", {Anchor::Centre, {0, 0}, {100, 720}}, {{}, kBlack}, whole},
        {"a backdrop over everything", {Anchor::Stretch, {0, 0}, {0, 0}}, {{}, kBlack}, Rect{}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.add_panel("hud", {Anchor::Stretch, {0, 0}, {0, 0}});  // see-through, never a cover
        canvas.add_image("bar", c.bar, c.style);
        const Rect got = uncovered(canvas);
        EXPECT_EQ(got.min, c.expected.min) << c.what;
        EXPECT_EQ(got.max, c.expected.max) << c.what;
    }
}

TEST(ViewCover, BothSidesLeaveTheLensAndHiddenCoversCountForNothing) {
    Canvas canvas;
    const WidgetId scope = canvas.add_panel("scope", {Anchor::Stretch, {0, 0}, {0, 0}});
    canvas.add_image("left", {Anchor::Left, {0, 0}, {282.5f, 724}, glm::vec2(0.0f, 0.5f)}, {{}, kBlack}, scope);
    canvas.add_image("right", {Anchor::Right, {0, 0}, {282.5f, 724}, glm::vec2(1.0f, 0.5f)}, {{}, kBlack}, scope);
    // A top strip first, then the sides under it: covers chain.
    canvas.add_image("top", {Anchor::Top, {0, 0}, {1280, 100}, glm::vec2(0.5f, 1.0f)}, {{}, kBlack});
    Rect r = uncovered(canvas);
    // The half pixel at each inner edge is not surely covered: it stays in the view.
    EXPECT_EQ(r.min, glm::vec2(282, 0));
    EXPECT_EQ(r.max, glm::vec2(998, 620));

    canvas.set_active(scope, false);  // the scope lowered: only the top strip is left
    r = uncovered(canvas);
    EXPECT_EQ(r.min, glm::vec2(0, 0));
    EXPECT_EQ(r.max, glm::vec2(1280, 620));
}
