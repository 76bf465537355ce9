// Which look a button shows, and what each look paints, for every state a
// button can be in.
#include "platform/ui/button_look.h"

#include <gtest/gtest.h>

using namespace engine::ui;

namespace {

float brightness(glm::vec4 c) { return c.r + c.g + c.b; }

}  // namespace

TEST(ButtonLook, EveryStateSelectsOneLook) {
    struct Case {
        bool interactable, held, hovered;
        ButtonLook look;
    };
    const Case cases[] = {
        {true, false, false, ButtonLook::Normal},
        {true, false, true, ButtonLook::Hover},
        {true, true, false, ButtonLook::Pressed},
        {true, true, true, ButtonLook::Pressed},  // the mouse holding it down is also over it
        {false, false, false, ButtonLook::Disabled},
        {false, false, true, ButtonLook::Disabled},  // a disabled button never lights up
        {false, true, false, ButtonLook::Disabled},
        {false, true, true, ButtonLook::Disabled},
    };
    for (const Case& c : cases)
        EXPECT_EQ(select_look(c.interactable, c.held, c.hovered), c.look)
            << "interactable " << c.interactable << ", held " << c.held << ", hovered " << c.hovered;
}

TEST(ButtonLook, HoverLightensAndOutlinesPressedDarkensAndSinksDisabledGreysAndDims) {
    const glm::vec4 face(0.16f, 0.22f, 0.27f, 0.95f);
    const ButtonPaint normal = paint_for(ButtonLook::Normal, face);
    EXPECT_EQ(normal.face, face);
    EXPECT_GT(normal.shadow_alpha, 0.0f);
    EXPECT_EQ(normal.sink, 0.0f);
    EXPECT_EQ(normal.ink, 1.0f);
    EXPECT_EQ(normal.outline.r, 0.0f);  // a dark outline

    const ButtonPaint hover = paint_for(ButtonLook::Hover, face);
    EXPECT_GT(brightness(hover.face), brightness(face) + 0.3f);
    EXPECT_EQ(hover.face.a, face.a);
    EXPECT_EQ(hover.outline, button_style::kGold);
    EXPECT_GT(hover.inner_edge.a, normal.inner_edge.a);
    EXPECT_EQ(hover.sink, 0.0f);

    const ButtonPaint pressed = paint_for(ButtonLook::Pressed, face);
    EXPECT_LT(brightness(pressed.face), brightness(face) * 0.7f);
    EXPECT_EQ(pressed.shadow_alpha, 0.0f);  // it sits on its shadow
    EXPECT_GT(pressed.sink, 0.0f);
    EXPECT_EQ(pressed.top.r, 0.0f);  // shaded along the top, not lit
    EXPECT_EQ(pressed.ink, 1.0f);

    const ButtonPaint disabled = paint_for(ButtonLook::Disabled, face);
    EXPECT_EQ(disabled.face, button_style::kDisabledFace);
    EXPECT_LT(disabled.ink, 0.5f);
    EXPECT_EQ(disabled.sink, 0.0f);

    // A button drawn without a face (a caption only) gets none in any look.
    for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Hover, ButtonLook::Pressed, ButtonLook::Disabled}) {
        const ButtonPaint p = paint_for(look, glm::vec4(0.0f));
        EXPECT_EQ(p.face.a, 0.0f);
        EXPECT_EQ(p.shadow_alpha, 0.0f);
    }
}

// The software renderer's presets draw buttons with fewer layers: no shadow, no
// lit top, no inner edge, but every look still differs by face, outline and sink.
TEST(ButtonLook, WithoutLayersTheLooksStillDiffer) {
    const glm::vec4 face(0.16f, 0.22f, 0.27f, 0.95f);
    for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Hover, ButtonLook::Pressed, ButtonLook::Disabled}) {
        const ButtonPaint flat = paint_for(look, face, false), full = paint_for(look, face, true);
        EXPECT_EQ(flat.shadow_alpha, 0.0f);
        EXPECT_EQ(flat.top.a, 0.0f);
        EXPECT_EQ(flat.inner_edge.a, 0.0f);
        EXPECT_EQ(flat.face, full.face);
        EXPECT_EQ(flat.outline, full.outline);
        EXPECT_EQ(flat.sink, full.sink);
        EXPECT_EQ(flat.ink, full.ink);
    }
    EXPECT_NE(paint_for(ButtonLook::Hover, face, false).outline, paint_for(ButtonLook::Normal, face, false).outline);
    EXPECT_NE(paint_for(ButtonLook::Pressed, face, false).face, paint_for(ButtonLook::Normal, face, false).face);
}
