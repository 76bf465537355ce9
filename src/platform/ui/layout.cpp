// Anchored layout maths.
#include "platform/ui/layout.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Fractions are y up, so the top anchors have y = 1. Stretch gets the centre here, but place()
// handles it before asking.
glm::vec2 anchor_fraction(Anchor a) {
    switch (a) {
        case Anchor::TopLeft: return {0.0f, 1.0f};
        case Anchor::Top: return {0.5f, 1.0f};
        case Anchor::TopRight: return {1.0f, 1.0f};
        case Anchor::Left: return {0.0f, 0.5f};
        case Anchor::Centre: return {0.5f, 0.5f};
        case Anchor::Right: return {1.0f, 0.5f};
        case Anchor::BottomLeft: return {0.0f, 0.0f};
        case Anchor::Bottom: return {0.5f, 0.0f};
        case Anchor::BottomRight: return {1.0f, 0.0f};
        case Anchor::Stretch: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

Screen Screen::fit(glm::vec2 window_size, float match) {
    Screen s;
    // At least one pixel a side, so a zero-sized window cannot send log(0) into the scale.
    s.size = glm::max(window_size, glm::vec2(1.0f));
    match = std::clamp(match, 0.0f, 1.0f);
    // Blend in log space so doubling either side scales the same way.
    const float lw = std::log(s.size.x / kReferenceSize.x), lh = std::log(s.size.y / kReferenceSize.y);
    // With 2560x720 the width ratio is 2 and the height ratio 1: match 0 gives 2, match 1 gives 1,
    // and 0.5 gives their geometric mean, about 1.41.
    s.scale = std::exp(lw + (lh - lw) * match);
    return s;
}

Screen Screen::inside(glm::vec2 window_size) {
    // Blending width and height (fit) lets a 4:3 window push widgets anchored to
    // the centre past its sides; the smaller ratio never does.
    Screen s;
    s.size = glm::max(window_size, glm::vec2(1.0f));
    // For 1024x768 the ratios are 0.8 and about 1.07; taking 0.8 makes the reference frame
    // 1024x576, which fits.
    s.scale = std::min(s.size.x / kReferenceSize.x, s.size.y / kReferenceSize.y);
    return s;
}

namespace {

Rect place(const RectSpec& spec, const Screen& screen, const Rect& p);

}  // namespace

Rect layout(const RectSpec& spec, const Screen& screen, const std::optional<Rect>& parent) {
    Rect r = place(spec, screen, parent.value_or(screen.full()));
    if (spec.offset == glm::vec2(0.0f) && spec.scale == glm::vec2(1.0f)) return r;
    const glm::vec2 centre = r.centre() + spec.offset * screen.scale;
    // Scales about the moved centre; a negative factor counts as 0 and shrinks the rectangle to a
    // point instead of swapping min and max.
    const glm::vec2 half = r.size() * 0.5f * glm::max(spec.scale, glm::vec2(0.0f));
    return {centre - half, centre + half};
}

namespace {

Rect place(const RectSpec& spec, const Screen& screen, const Rect& p) {
    if (spec.anchor == Anchor::Stretch) {
        const glm::vec2 m = spec.position * screen.scale;
        Rect r{p.min + m, p.max - m};
        // Margins wider than the parent leave a zero-sized rectangle at min, never an inverted
        // one.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    const glm::vec2 af = anchor_fraction(spec.anchor);
    const glm::vec2 pivot = spec.pivot.value_or(af);
    const glm::vec2 anchor_point = p.min + p.size() * af;
    const glm::vec2 size = glm::max(spec.size, glm::vec2(0.0f)) * screen.scale;
    // TopRight with position (-20, -20) and size (100, 40) in a full 1280x720 screen: the default
    // pivot (1, 1) puts min at (1160, 660) and max at (1260, 700).
    const glm::vec2 min = anchor_point + spec.position * screen.scale - pivot * size;
    return {min, min + size};
}

}  // namespace

}  // namespace engine::ui
