// Widget bookkeeping and touch handling. A touch belongs to the control it began
// on until it ends; a click is a touch that ends on the control it began on.
#include "platform/ui/canvas.h"

#include <algorithm>

namespace engine::ui {

using input::TouchPhase;

namespace {

// A panel and the button on the same object share the object's name: the kind
// tells them apart.
std::string carry_key(const Widget& w) { return w.name + '#' + std::to_string(int(w.kind)); }

}  // namespace

// Starts from the reference size, so widgets added before the first layout() still get a
// rectangle.
Canvas::Canvas() { screen_ = Screen::fit(kReferenceSize); }

// An id is the widget's position plus one, which leaves 0 for the empty id. Adding may move the
// whole vector, so pointers and references from get() do not outlive this call.
WidgetId Canvas::add(Widget w) {
    // Only a widget already added can be a parent; with an unknown id the new widget becomes a
    // root. Parents thus get lower positions than their children, which layout() and shown() rely
    // on.
    if (w.parent && !get(w.parent)) w.parent = {};
    widgets_.push_back(std::move(w));
    const WidgetId id{static_cast<uint32_t>(widgets_.size())};
    Widget& added = widgets_.back();
    added.screen_rect = ui::layout(added.rect, screen_, added.parent ? std::optional<Rect>(get(added.parent)->screen_rect)
                                                                 : std::nullopt);
    // Picks up what clear_keeping_interaction() saved under this name and kind. The entry is
    // erased once used, so a second widget with the same key starts untouched.
    if (auto it = carried_.find(carry_key(added)); it != carried_.end()) {
        if (added.kind == WidgetKind::Button) {
            added.held = it->second.held;
            added.held_time = it->second.held_time;
            added.scripted_hold = it->second.scripted_hold;
        }
        // The old id went with the old widget list, so each finger is pointed at the new one. This
        // applies to sliders too: a drag goes on after a rebuild.
        for (int finger : it->second.fingers) touch_owner_[finger] = id;
        carried_.erase(it);
    }
    return id;
}

WidgetId Canvas::add_panel(std::string name, const RectSpec& rect, const ImageStyle& background, WidgetId parent) {
    Widget w;
    w.kind = WidgetKind::Panel;
    w.name = std::move(name);
    w.rect = rect;
    w.image = background;
    w.parent = parent;
    return add(std::move(w));
}

WidgetId Canvas::add_label(std::string name, const RectSpec& rect, std::string text, const TextStyle& style,
                           WidgetId parent) {
    Widget w;
    w.kind = WidgetKind::Label;
    w.name = std::move(name);
    w.rect = rect;
    w.text = std::move(text);
    w.text_style = style;
    w.parent = parent;
    return add(std::move(w));
}

WidgetId Canvas::add_image(std::string name, const RectSpec& rect, const ImageStyle& image, WidgetId parent) {
    Widget w;
    w.kind = WidgetKind::Image;
    w.name = std::move(name);
    w.rect = rect;
    w.image = image;
    w.image.fill_amount = std::clamp(w.image.fill_amount, 0.0f, 1.0f);
    w.parent = parent;
    return add(std::move(w));
}

WidgetId Canvas::add_button(std::string name, const RectSpec& rect, const ButtonStyle& style,
                            std::function<void()> on_click, WidgetId parent) {
    Widget w;
    w.kind = WidgetKind::Button;
    w.name = std::move(name);
    w.rect = rect;
    w.button = style;
    // The caption, text style and normal image are copied into the widget's own fields, which the
    // painter reads; set_text() and set_colour() change those and leave the style as it was.
    w.text = style.label;
    w.text_style = style.text;
    w.image = style.normal;
    w.on_click = std::move(on_click);
    w.parent = parent;
    return add(std::move(w));
}

WidgetId Canvas::add_slider(std::string name, const RectSpec& rect, float value,
                            std::function<void(float)> on_value_changed, WidgetId parent) {
    Widget w;
    w.kind = WidgetKind::Slider;
    w.name = std::move(name);
    w.rect = rect;
    w.value = std::clamp(value, 0.0f, 1.0f);
    w.on_value_changed = std::move(on_value_changed);
    w.image.colour = glm::vec4(0.1f, 0.12f, 0.14f, 0.7f);
    w.parent = parent;
    return add(std::move(w));
}

WidgetId Canvas::add_screen_rect(std::string name, const RectSpec& rect, const ImageStyle& image, WidgetId parent) {
    Widget w;
    w.kind = WidgetKind::ScreenRect;
    w.name = std::move(name);
    w.rect = rect;
    w.image = image;
    w.parent = parent;
    return add(std::move(w));
}

// Touch owners must go with the widgets: ids are mere positions, so a leftover one would point at
// whatever is added in that place next.
void Canvas::clear() {
    widgets_.clear();
    touch_owner_.clear();
    carried_.clear();
}

// Saves holds first, then fingers, and only then drops the widgets, since both passes read them. A
// finger on a slider, which is never held, gets its entry in the second pass. For example, a
// button held for 1.5 s comes back held at 1.5 s, and process_input() counts on from there.
// Entries left unclaimed by an earlier rebuild are thrown away at the start.
void Canvas::clear_keeping_interaction() {
    carried_.clear();
    for (const Widget& w : widgets_)
        if (w.held || w.scripted_hold > 0.0f)
            carried_[carry_key(w)] = Carried{w.held, w.held_time, w.scripted_hold, {}};
    for (const auto& [finger, id] : touch_owner_)
        if (const Widget* w = get(id)) carried_[carry_key(*w)].fingers.push_back(finger);
    widgets_.clear();
    touch_owner_.clear();
}

PressResult Canvas::press(WidgetId id) {
    Widget* w = get(id);
    if (!w || w->kind != WidgetKind::Button) return PressResult::NotFound;
    if (!shown(id) || !w->interactable) return PressResult::Inactive;
    click(*w);
    return PressResult::Clicked;
}

// Sets a countdown that process_input() runs down. Holding a button that is already held replaces
// the time left but keeps held_time; zero or negative seconds end the console hold.
PressResult Canvas::hold(WidgetId id, float seconds) {
    Widget* w = get(id);
    if (!w || w->kind != WidgetKind::Button) return PressResult::NotFound;
    if (!shown(id) || !w->interactable) return PressResult::Inactive;
    w->scripted_hold = std::max(seconds, 0.0f);
    if (!w->held) w->held_time = 0.0f;
    w->held = w->scripted_hold > 0.0f;
    return PressResult::Clicked;
}

// The pointer is into the widget vector and holds only until widgets are next added or cleared.
Widget* Canvas::get(WidgetId id) {
    if (!id || id.value > widgets_.size()) return nullptr;
    return &widgets_[id.value - 1];
}

const Widget* Canvas::get(WidgetId id) const {
    if (!id || id.value > widgets_.size()) return nullptr;
    return &widgets_[id.value - 1];
}

// Looks at every kind and at hidden widgets too, so where a panel and its button share a name, the
// one added first is returned.
WidgetId Canvas::find(std::string_view name) const {
    for (size_t i = 0; i < widgets_.size(); ++i)
        if (widgets_[i].name == name) return WidgetId{static_cast<uint32_t>(i + 1)};
    return {};
}

void Canvas::set_active(WidgetId id, bool active) {
    if (Widget* w = get(id)) w->active = active;
}

bool Canvas::shown(WidgetId id) const {
    // Parents always come before their children, so this walk ends.
    for (const Widget* w = get(id); w; w = get(w->parent))
        if (!w->active) return false;
    // An empty or unknown id never enters the loop and must still count as not shown.
    return get(id) != nullptr;
}

void Canvas::set_text(WidgetId id, std::string text) {
    if (Widget* w = get(id)) w->text = std::move(text);
}

void Canvas::set_fill(WidgetId id, float amount) {
    if (Widget* w = get(id)) w->image.fill_amount = std::clamp(amount, 0.0f, 1.0f);
}

void Canvas::set_colour(WidgetId id, glm::vec4 colour) {
    if (Widget* w = get(id)) {
        if (w->kind == WidgetKind::Label) w->text_style.colour = colour;
        else w->image.colour = colour;
    }
}

void Canvas::set_value(WidgetId id, float value, bool notify) {
    Widget* w = get(id);
    if (!w || w->kind != WidgetKind::Slider) return;
    value = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value stops here, so a callback that sets the same value again does not call
    // itself without end.
    if (value == w->value) return;
    w->value = value;
    if (notify && w->on_value_changed) w->on_value_changed(value);
}

// Last frame's labels are kept so that press() can recognise an immediate button before it has
// been called this frame. A press queued for a button drawn in frame 1 survives into frame 2; if
// frame 2 never calls that button, the start of frame 3 drops it.
void Canvas::begin_frame() {
    last_immediates_.clear();
    for (const Immediate& im : immediates_) last_immediates_.push_back(im.label);
    immediates_.clear();
    // A queued console press is honoured by the next frame's call or dropped.
    queued_immediate_.erase(std::remove_if(queued_immediate_.begin(), queued_immediate_.end(),
                                           [&](const std::string& l) {
                                               return std::find(last_immediates_.begin(), last_immediates_.end(), l) ==
                                                      last_immediates_.end();
                                           }),
                            queued_immediate_.end());
}

void Canvas::layout(glm::vec2 window_size) {
    screen_ = Screen::inside(window_size);
    // One forward pass is enough: a parent's rectangle is already up to date when its children
    // need it.
    for (Widget& w : widgets_) {
        const Widget* p = get(w.parent);
        w.screen_rect = ui::layout(w.rect, screen_, p ? std::optional<Rect>(p->screen_rect) : std::nullopt);
    }
}

// Does not look at `interactable`; callers that need a usable control test that themselves.
bool Canvas::hit_test(WidgetId id, glm::vec2 point) const {
    const Widget* w = get(id);
    return w && shown(id) && w->screen_rect.contains(point);
}

bool Canvas::over_control(glm::vec2 point) const {
    for (size_t i = 0; i < widgets_.size(); ++i) {
        const Widget& w = widgets_[i];
        if ((w.kind == WidgetKind::Button || w.kind == WidgetKind::Slider) && w.interactable &&
            hit_test(WidgetId{static_cast<uint32_t>(i + 1)}, point))
            return true;
    }
    // Covers only the immediate buttons called so far this frame, as begin_frame() empties the
    // list.
    for (const Immediate& im : immediates_)
        if (im.screen_rect.contains(point)) return true;
    return false;
}

void Canvas::click(Widget& w) {
    ++w.clicks;
    if (w.on_click) w.on_click();  // may change the canvas; callers re-fetch by id afterwards
}

// For a slider from x 100 to 300, a touch at 150 gives 50 / 200 = 0.25 and one at 350 is clamped
// to 1. A slider without width gives 0 instead of dividing by zero.
static float slider_value_at(const Widget& w, glm::vec2 p) {
    const Rect& r = w.screen_rect;
    const float width = r.size().x;
    return width > 0.0f ? std::clamp((p.x - r.min.x) / width, 0.0f, 1.0f) : 0.0f;
}

// Works in order: touches first, then hover, then held state, which depends on the owners the
// touches leave behind. The input is kept by pointer for immediate_button(), so it must stay alive
// until those calls are done.
void Canvas::process_input(const input::InputState& input, float dt) {
    input_ = &input;
    for (int i = 0; i < input.touch_count(); ++i) {
        const input::Touch& t = input.touch(i);
        if (t.phase == TouchPhase::Began) {
            // Topmost first: later widgets draw over earlier ones.
            for (size_t k = widgets_.size(); k-- > 0;) {
                const WidgetId id{static_cast<uint32_t>(k + 1)};
                Widget& w = widgets_[k];
                // Panels, labels, images and disabled controls are passed over, so a touch goes
                // through them to a usable control beneath.
                if ((w.kind != WidgetKind::Button && w.kind != WidgetKind::Slider) || !w.interactable) continue;
                if (!hit_test(id, t.position)) continue;
                touch_owner_[t.finger_id] = id;
                if (w.kind == WidgetKind::Slider) set_value(id, slider_value_at(w, t.position));
                break;
            }
            continue;
        }
        auto it = touch_owner_.find(t.finger_id);
        // A finger without an owner began off every retained control; it may still belong to an
        // immediate button.
        if (it == touch_owner_.end()) continue;
        const WidgetId id = it->second;
        Widget* w = get(id);
        if (!w) {
            touch_owner_.erase(it);
            continue;
        }
        // The drag follows the finger even outside the slider, pinned to its ends by the clamp. A
        // cancelled touch leaves the last value in place.
        if (w->kind == WidgetKind::Slider && shown(id) && w->interactable && t.phase != TouchPhase::Canceled)
            set_value(id, slider_value_at(*w, t.position));
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Ownership ends before the click runs, so a callback that rebuilds the canvas does
            // not carry the lifted finger over.
            touch_owner_.erase(it);
            if (w->kind == WidgetKind::Button && t.phase == TouchPhase::Ended && w->interactable &&
                hit_test(id, t.position)) {
                // Cleared before the callback for the same reason: a rebuild inside it must not
                // bring the button back as held.
                w->held = false;
                click(*w);
            }
        }
    }
    // Hover: the topmost control under a resting mouse pointer, as a touch would pick it.
    WidgetId hover;
    if (input.hovering())
        for (size_t k = widgets_.size(); k-- > 0 && !hover;) {
            const Widget& w = widgets_[k];
            const WidgetId id{static_cast<uint32_t>(k + 1)};
            if ((w.kind == WidgetKind::Button || w.kind == WidgetKind::Slider) && w.interactable &&
                hit_test(id, input.mouse()))
                hover = id;
        }
    // Ids start at 1, so an empty `hover` matches no widget and this pass also clears last frame's
    // hover.
    for (size_t k = 0; k < widgets_.size(); ++k) widgets_[k].hovered = hover == WidgetId{static_cast<uint32_t>(k + 1)};
    // Held state: any touch still on it, or a console hold not yet run out.
    for (size_t k = 0; k < widgets_.size(); ++k) {
        Widget& w = widgets_[k];
        if (w.kind != WidgetKind::Button) continue;
        const WidgetId id{static_cast<uint32_t>(k + 1)};
        bool touched = false;
        // Several fingers may own one button, which stays held until the last one lifts. Sliding
        // off does not release it, though lifting there gives no click.
        for (const auto& [finger, owner] : touch_owner_) touched = touched || owner == id;
        // Counted down before the test: with 0.05 s left and a dt of 0.02, the button stays held
        // at 0.03 and 0.01 and is let go at 0.
        if (w.scripted_hold > 0.0f) w.scripted_hold = std::max(0.0f, w.scripted_hold - dt);
        const bool was_held = w.held;
        w.held = shown(id) && w.interactable && (touched || w.scripted_hold > 0.0f);
        // A new touch starts at 0 and gains dt from the next frame on. Hiding or disabling the
        // button resets the time, even if the finger stays down.
        w.held_time = w.held ? (was_held ? w.held_time + dt : 0.0f) : 0.0f;
    }
    // A finger is forgotten once it is gone from the input. In the frame it ends it is still
    // listed, so immediate_button() can see the release.
    for (auto it = immediate_owner_.begin(); it != immediate_owner_.end();) {
        bool alive = false;
        for (int i = 0; i < input.touch_count(); ++i) alive = alive || input.touch(i).finger_id == it->first;
        it = alive ? std::next(it) : immediate_owner_.erase(it);
    }
}

// Call after process_input(), which decides the fingers that retained controls own. Between frames
// a button is known only by its label, so the label must stay the same while pressed, and two
// buttons sharing one would share its touches.
bool Canvas::immediate_button(std::string_view label, const RectSpec& rect, const ButtonStyle& style) {
    const Rect r = ui::layout(rect, screen_);
    bool clicked = false;
    if (auto q = std::find(queued_immediate_.begin(), queued_immediate_.end(), label); q != queued_immediate_.end()) {
        // Takes one queued press per call, so two presses give clicks on two calls.
        queued_immediate_.erase(q);
        clicked = true;
    }
    if (input_) {
        for (int i = 0; i < input_->touch_count(); ++i) {
            const input::Touch& t = input_->touch(i);
            // A finger taken by a retained control is left alone. Where immediate buttons overlap,
            // the one called later takes the finger over.
            if (t.phase == TouchPhase::Began && r.contains(t.position) && !touch_owner_.count(t.finger_id))
                immediate_owner_[t.finger_id] = std::string(label);
            auto it = immediate_owner_.find(t.finger_id);
            if (it == immediate_owner_.end() || it->second != label) continue;
            if (t.phase == TouchPhase::Ended && r.contains(t.position)) clicked = true;
        }
    }
    // A second pass, because a touch that began just now got its owner in the loop above and
    // should show as pressed at once.
    bool held = false;
    if (input_)
        for (int i = 0; i < input_->touch_count(); ++i) {
            const input::Touch& t = input_->touch(i);
            auto it = immediate_owner_.find(t.finger_id);
            held = held || (it != immediate_owner_.end() && it->second == label && t.phase != TouchPhase::Ended);
        }
    const bool hovered = input_ && input_->hovering() && r.contains(input_->mouse());
    immediates_.push_back({std::string(label), r, style, held, hovered});
    return clicked;
}

// Tries retained buttons first and runs their click right away. A retained button that is hidden
// or disabled answers Inactive even when an immediate button has the same label.
PressResult Canvas::press(std::string_view name) {
    for (size_t k = 0; k < widgets_.size(); ++k) {
        if (widgets_[k].kind != WidgetKind::Button || widgets_[k].name != name) continue;
        const WidgetId id{static_cast<uint32_t>(k + 1)};
        if (!shown(id) || !widgets_[k].interactable) continue;  // a later twin may be the visible one
        click(widgets_[k]);
        return PressResult::Clicked;
    }
    if (has_button(name)) return PressResult::Inactive;
    // Both lists count, since the press may come before or after this frame's call of the button.
    const bool seen = std::find(last_immediates_.begin(), last_immediates_.end(), name) != last_immediates_.end() ||
                      std::any_of(immediates_.begin(), immediates_.end(), [&](const Immediate& im) { return im.label == name; });
    if (!seen) return PressResult::NotFound;
    queued_immediate_.push_back(std::string(name));
    return PressResult::Queued;
}

PressResult Canvas::hold(std::string_view name, float seconds) {
    for (size_t k = 0; k < widgets_.size(); ++k) {
        const Widget& w = widgets_[k];
        if (w.kind != WidgetKind::Button || w.name != name) continue;
        const WidgetId id{static_cast<uint32_t>(k + 1)};
        if (!shown(id) || !w.interactable) continue;
        return hold(id, seconds);
    }
    // Immediate buttons cannot be held this way, as the countdown lives in a widget; their labels
    // give NotFound.
    return has_button(name) ? PressResult::Inactive : PressResult::NotFound;
}

bool Canvas::has_button(std::string_view name) const {
    return std::any_of(widgets_.begin(), widgets_.end(),
                       [&](const Widget& w) { return w.kind == WidgetKind::Button && w.name == name; });
}

}  // namespace engine::ui
