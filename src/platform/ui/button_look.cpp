/*
 * Reduces a button's state to one look, then turns that look and the face colour into the colours,
 * alphas and sink to draw. Neither function keeps state, so equal input gives equal paint.
 */
#include "platform/ui/button_look.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine::ui {

ButtonLook select_look(bool interactable, bool held, bool hovered) {
    if (!interactable) return ButtonLook::Disabled;
    if (held) return ButtonLook::Pressed;
    return hovered ? ButtonLook::Hover : ButtonLook::Normal;
}

ButtonPaint paint_for(ButtonLook look, glm::vec4 face, bool layered) {
    using namespace button_style;
    // A disabled face turns grey; a button drawn without a face stays without one.
    if (look == ButtonLook::Disabled && face.a > 0.0f) face = kDisabledFace;
    // Alpha is kept apart so that lightening and darkening touch the colour alone; it also scales
    // the layers below.
    const float a = face.a;
    glm::vec3 rgb(face);
    if (look == ButtonLook::Hover) rgb = glm::mix(rgb, glm::vec3(1.0f), kHoverLighten);
    if (look == ButtonLook::Pressed) rgb *= kPressedDarken;
    ButtonPaint p{};
    p.face = glm::vec4(rgb, a);
    // The hover gold ignores the face's alpha; other outlines fade with it: a disabled face gets
    // 0.6 * 0.4 = 0.24.
    p.outline = look == ButtonLook::Hover ? kGold : glm::vec4(glm::vec3(kOutline), kOutline.a * a);
    p.inner_edge = glm::vec4(1.0f, 1.0f, 1.0f, (look == ButtonLook::Hover ? kInnerEdgeHover : kInnerEdge) * a);
    p.top = look == ButtonLook::Pressed ? glm::vec4(0.0f, 0.0f, 0.0f, kPressedTopShade * a)
                                        : glm::vec4(1.0f, 1.0f, 1.0f, kTopLight * a);
    p.shadow_alpha = look == ButtonLook::Pressed ? 0.0f : kShadowAlpha * a;
    p.sink = look == ButtonLook::Pressed ? kPressedSink : 0.0f;
    p.ink = look == ButtonLook::Disabled ? kDisabledInk : 1.0f;
    if (!layered) {
        p.shadow_alpha = 0.0f;
        p.top.a = 0.0f;
        p.inner_edge.a = 0.0f;
    }
    return p;
}

}  // namespace engine::ui
