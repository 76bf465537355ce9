// The window's uncovered part; see view_cover.h.
#include "platform/ui/view_cover.h"

#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

namespace {

// Painted over everything below it whatever was there: one flat opaque colour
// over its whole rectangle (no texture, no rounded corners, no partial fill).
bool solid(const Widget& w) {
    if (w.kind != WidgetKind::Panel && w.kind != WidgetKind::Image && w.kind != WidgetKind::ScreenRect) return false;
    const ImageStyle& s = w.image;
    if (s.texture || s.colour.a < 0.999f || s.corner_radius > 0.0f) return false;
    return s.fill == FillMethod::None || s.fill_amount >= 1.0f;
}

}  // namespace

Rect uncovered_view(const Canvas& canvas, glm::vec2 window) {
    Rect box{{0.0f, 0.0f}, window};
    std::vector<Rect> covers;
    const auto& widgets = canvas.widgets();
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets[i];
        if (!solid(w) || !canvas.shown(WidgetId{static_cast<uint32_t>(i + 1)})) continue;
        // Whole pixels only: shrink to the pixels whose centres it surely covers.
        Rect r{glm::ceil(w.screen_rect.min), glm::floor(w.screen_rect.max)};
        if (r.max.x > r.min.x && r.max.y > r.min.y) covers.push_back(r);
    }
    // A cover spanning the box from side to side eats into it from the edge it
    // touches; covers can chain (a top bar, then a side bar under it).
    for (bool changed = true; changed && box.max.x > box.min.x && box.max.y > box.min.y;) {
        changed = false;
        for (const Rect& r : covers) {
            const bool full_height = r.min.y <= box.min.y && r.max.y >= box.max.y;
            const bool full_width = r.min.x <= box.min.x && r.max.x >= box.max.x;
            Rect next = box;
            if (full_height && r.min.x <= box.min.x) next.min.x = std::max(box.min.x, r.max.x);
            if (full_height && r.max.x >= box.max.x) next.max.x = std::min(box.max.x, r.min.x);
            if (full_width && r.min.y <= box.min.y) next.min.y = std::max(box.min.y, r.max.y);
            if (full_width && r.max.y >= box.max.y) next.max.y = std::min(box.max.y, r.min.y);
            if (next.min != box.min || next.max != box.max) {
                box = next;
                changed = true;
            }
        }
    }
    if (box.max.x <= box.min.x || box.max.y <= box.min.y) return Rect{};
    return box;
}

}  // namespace engine::ui
