// Pad focus over the canvas; see focus_navigator.h.
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

using input::PadControl;

namespace {

WidgetId id_at(size_t index) { return WidgetId{static_cast<uint32_t>(index + 1)}; }

// Widgets a player sees as something drawn (a label's letters do not hide what is behind).
bool paints(const Widget& w) {
    switch (w.kind) {
        case WidgetKind::Label: return false;
        case WidgetKind::Slider: return true;
        case WidgetKind::Button:
            return w.image.colour.a > 0.05f || bool(w.button.icon) || !w.text.empty();
        default: return w.image.colour.a > 0.05f;
    }
}

// A widget that is part of the control itself: its own picture and caption
// ("path#image") or something on one of its child objects ("path/...").
bool part_of(const Widget& part, const Widget& control) {
    const std::string& n = control.name;
    return part.name.size() > n.size() && part.name.compare(0, n.size(), n) == 0 &&
           (part.name[n.size()] == '#' || part.name[n.size()] == '/');
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

glm::vec2 unit(NavDirection d) {
    switch (d) {
        case NavDirection::Up: return {0.0f, 1.0f};  // the canvas's y runs up
        case NavDirection::Down: return {0.0f, -1.0f};
        case NavDirection::Left: return {-1.0f, 0.0f};
        case NavDirection::Right: return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

// The last path segment of a widget's name: scene buttons are named by their object's path.
std::string_view object_name(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}

}  // namespace

std::vector<WidgetId> focusable_controls(const Canvas& canvas) {
    const std::vector<Widget>& widgets = canvas.widgets();
    const Rect window = canvas.screen().full();
    std::vector<WidgetId> out;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets[i];
        if ((w.kind != WidgetKind::Button && w.kind != WidgetKind::Slider) || !w.interactable) continue;
        if (!canvas.shown(id_at(i)) || !paints(w)) continue;
        const Rect& r = w.screen_rect;
        if (r.size().x <= 0.0f || r.size().y <= 0.0f || !window.contains(r.centre())) continue;
        bool covered = false;
        for (size_t k = i + 1; k < widgets.size() && !covered; ++k) {
            const Widget& over = widgets[k];
            covered = paints(over) && !part_of(over, w) && over.screen_rect.contains(r.centre()) &&
                      canvas.shown(id_at(k));
        }
        if (!covered) out.push_back(id_at(i));
    }
    // A control framing others (drawn before them, around them) is a backdrop or a card.
    std::vector<WidgetId> controls;
    for (size_t a = 0; a < out.size(); ++a) {
        const Rect& r = canvas.get(out[a])->screen_rect;
        bool frames = false;
        for (size_t b = a + 1; b < out.size() && !frames; ++b) frames = inside(canvas.get(out[b])->screen_rect, r);
        if (!frames) controls.push_back(out[a]);
    }
    return controls;
}

WidgetId nearest_in_direction(const Canvas& canvas, const std::vector<WidgetId>& among, WidgetId from,
                              NavDirection direction) {
    const Widget* start = canvas.get(from);
    if (!start) return {};
    const Rect a = start->screen_rect;
    const glm::vec2 d = unit(direction);
    const int major = d.x != 0.0f ? 0 : 1;  // the axis the move runs along
    const int minor = 1 - major;
    WidgetId best;
    bool best_in_row = false;
    float best_score = std::numeric_limits<float>::max();
    for (WidgetId id : among) {
        if (id == from) continue;
        const Rect b = canvas.get(id)->screen_rect;
        const glm::vec2 offset = b.centre() - a.centre();
        if (offset[major] * d[major] <= 0.5f) continue;  // not ahead
        const float gap = std::max(0.0f, d[major] > 0.0f ? b.min[major] - a.max[major] : a.min[major] - b.max[major]);
        const bool in_row = std::min(a.max[minor], b.max[minor]) > std::max(a.min[minor], b.min[minor]);
        const float side = std::abs(offset[minor]);
        // Across the row: the nearest edge, then the best lined up. Off to the
        // side: the along-distance counts far more than the sideways one.
        const float score = in_row ? gap * 1000.0f + side : 13.0f * gap * gap + side * side;
        if ((in_row && !best_in_row) || (in_row == best_in_row && score < best_score)) {
            best = id;
            best_in_row = in_row;
            best_score = score;
        }
    }
    return best;
}

std::optional<NavDirection> FocusNavigator::held_direction(const input::GamepadState& pad) const {
    // A tap that begins and ends within one frame still counts.
    auto down = [&](PadControl c) { return pad.held(c) || pad.pressed(c); };
    if (down(PadControl::DpadUp)) return NavDirection::Up;
    if (down(PadControl::DpadDown)) return NavDirection::Down;
    if (down(PadControl::DpadLeft)) return NavDirection::Left;
    if (down(PadControl::DpadRight)) return NavDirection::Right;
    const glm::vec2 s = pad.stick(input::PadStick::Left);  // y down
    if (std::max(std::abs(s.x), std::abs(s.y)) < kStickPush) return std::nullopt;
    if (std::abs(s.x) >= std::abs(s.y)) return s.x > 0.0f ? NavDirection::Right : NavDirection::Left;
    return s.y > 0.0f ? NavDirection::Down : NavDirection::Up;
}

WidgetId FocusNavigator::resolve(const Canvas& canvas, const std::vector<WidgetId>& candidates) const {
    for (WidgetId id : candidates) {
        const Widget* w = canvas.get(id);
        if (w->name == name_ && w->kind == kind_) return id;
    }
    // The focused control is not there (the screen changed): the screen's first
    // control, which its maker lists first.
    return candidates.empty() ? WidgetId{} : candidates.front();
}

void FocusNavigator::move(Canvas& canvas, const std::vector<WidgetId>& candidates, NavDirection d) {
    Widget* w = canvas.get(shown_);
    if (w->kind == WidgetKind::Slider && (d == NavDirection::Left || d == NavDirection::Right)) {
        canvas.set_value(shown_, w->value + (d == NavDirection::Right ? kSliderStep : -kSliderStep));
        return;
    }
    if (const WidgetId next = nearest_in_direction(canvas, candidates, shown_, d)) shown_ = next;
}

void FocusNavigator::press_back(Canvas& canvas, const std::vector<WidgetId>& candidates) {
    // The topmost way back the player can see.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const Widget* w = canvas.get(*it);
        if (w->kind == WidgetKind::Button && object_name(w->name) == "back") {
            canvas.press(*it);
            return;
        }
    }
}

void FocusNavigator::update(Canvas& canvas, const input::GamepadState& pad, float dt, bool enabled) {
    const bool was_shown = bool(shown_);
    for (size_t i = 0; i < canvas.widgets().size(); ++i) canvas.get(id_at(i))->focused = false;
    shown_ = {};
    shown_name_.clear();
    if (!enabled || !pad.in_use()) {
        held_.reset();
        return;
    }
    const std::vector<WidgetId> candidates = focusable_controls(canvas);
    shown_ = resolve(canvas, candidates);

    const std::optional<NavDirection> dir = held_direction(pad);
    bool step = false;
    if (dir != held_) {
        held_ = dir;
        step = dir.has_value();
        repeat_in_ = kRepeatDelay;
    } else if (dir) {
        repeat_in_ -= dt;
        if (repeat_in_ <= 0.0f) {
            step = true;
            repeat_in_ += kRepeatInterval;
        }
    }
    // B needs no focus: the way back is in plain sight.
    if (pad.pressed(PadControl::B)) {
        press_back(canvas, candidates);
        return;  // the screen is changing; the focus settles next frame
    }
    if (!shown_) return;
    // Only the player's moves choose the control: a focus that stood in for one
    // gone (under a notice, on another screen) goes back to it when it returns.
    bool chosen = name_.empty();
    if (was_shown) {
        if (step) {
            move(canvas, candidates, *dir);
            chosen = true;
        }
        if (pad.pressed(PadControl::A)) canvas.press(shown_);  // may change the screen: the focus settles next frame
    }
    Widget* w = canvas.get(shown_);
    if (chosen) {
        name_ = w->name;
        kind_ = w->kind;
    }
    w->focused = true;
    shown_name_ = w->name;
    // One lit button at a time: a mouse left resting somewhere lights up again when it moves.
    for (size_t i = 0; i < canvas.widgets().size(); ++i) canvas.get(id_at(i))->hovered = false;
}

}  // namespace engine::ui
