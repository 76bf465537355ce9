// The level list's scroll; see levelSelection_Scroll.h.
#include "game/menus/levelSelection_Scroll.h"

#include <algorithm>
#include <cmath>

#include "game/core/keys.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/store/settings_store.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_system.h"

namespace game {

namespace {

// Moves a horizontal list by changing the panel's local x, which is minus the position of the
// button to be centred. Each update() first applies drag and wheel input, then either follows the
// focused level and stops there, or runs the opening glide and the pull back to the ends. The
// glide ends when the newest level's box comes near the marker, and starts again at the next
// on_enable(). on_enable() removes the boxes of earlier levels and on_disable() puts them back.
engine::GameObject* at(const std::vector<engine::ObjectRef>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].get() : nullptr;
}

float local_x(const engine::GameObject* o) {
    if (!o) return 0.0f;
    float x = o->transform().local_position().x;
    if (auto* r = o->get_component<engine::ui::UIRect>()) x += r->position.x;
    return x;
}

}  // namespace

float levelSelection_Scroll::list_x() const {
    const engine::GameObject* p = panel.get();
    return p ? p->transform().local_position().x : 0.0f;
}

float levelSelection_Scroll::button_x(const engine::ObjectRef& b) const {
    return local_x(b.get());
}

// Sums the offsets from the object up to, but not including, this one, so objects under different
// parents below it can be compared.
glm::vec2 levelSelection_Scroll::list_position(const engine::GameObject& o) const {
    glm::vec2 p(0.0f);
    for (const engine::Transform* t = &o.transform(); t && &t->game_object() != &game_object();
         t = t->parent()) {
        p += glm::vec2(t->local_position());
        if (auto* r = t->game_object().get_component<engine::ui::UIRect>()) p += r->position;
    }
    return p;
}

float levelSelection_Scroll::box_gap(const engine::GameObject* a,
                                     const engine::GameObject* b) const {
    const scroll_box* ba = a ? a->get_component<scroll_box>() : nullptr;
    const scroll_box* bb = b ? b->get_component<scroll_box>() : nullptr;
    if (!ba || !bb) return 1e9f;
    // Centre distance less both half sizes, per axis. Two 100 by 100 boxes 130 apart in x give
    // (30, -100), a gap of 0.3 units; 60 apart gives (-40, -100), and the larger value makes it
    // -0.4.
    const glm::vec2 d =
        glm::abs(list_position(*a) - list_position(*b)) - (ba->size + bb->size) * 0.5f;
    const glm::vec2 out = glm::max(d, glm::vec2(0.0f));
    const float gap = (out.x > 0.0f || out.y > 0.0f) ? std::sqrt(out.x * out.x + out.y * out.y)
                                                     : std::max(d.x, d.y);
    return gap / pixels_per_unit;
}

void levelSelection_Scroll::on_enable() {
    if (engine::GameObject* p = panel.get()) p->transform().set_local_position({0.0f, 0.0f, 0.0f});
    start_scroll = true;
    const engine::store::SettingsStore* st = engine().store();
    unlocked_level_number = st ? st->get_int(keys::levels_unlocked.name) : 0;
    if (engine::GameObject* newest = at(unlocked, unlocked_level_number))
        if (auto* box = newest->get_component<scroll_box>()) {
            coll_size_x = box->size.x;
            coll_size_y = box->size.y;
        }
    // With 4 levels unlocked the boxes of 1 to 3 go and that of 4 stays, as the one update() tests
    // against the marker.
    for (int i = 1; i < unlocked_level_number; ++i)
        if (engine::GameObject* b = at(unlocked, i))
            if (auto* box = b->get_component<scroll_box>()) b->destroy_component(box);
    speed = 0.1f;
}

// Climbs from the focused object through its parents, so focus on a child of an entry still yields
// the entry.
const engine::GameObject* levelSelection_Scroll::focused_level() const {
    auto* ui = engine().system<engine::ui::UiSystem>();
    const engine::GameObject* f = ui ? ui->focused() : nullptr;
    // The focus rests on a level's button, which sits on (or is) the level's entry.
    for (; f; f = f->transform().parent() ? &f->transform().parent()->game_object() : nullptr)
        for (const engine::ObjectRef& b : bttn)
            if (b.get() == f) return f;
    return nullptr;
}

void levelSelection_Scroll::update() {
    read_pointer();
    if (const engine::GameObject* f = focused_level(); f && !dragging) {
        // The pad's focus brings its level to the centre, so the next one along comes into view.
        engine::GameObject* p = panel.get();
        glm::vec3 pos = p ? p->transform().local_position() : glm::vec3(0.0f);
        // A share of the remaining distance, about 0.13 at 60 frames a second, capped at 1 so a
        // long frame cannot overshoot. Unscaled time keeps it moving while game time is stopped.
        const float t = std::min(1.0f, engine().time().unscaled_delta_time * 8.0f);
        pos.x += (-local_x(f) - pos.x) * t;
        if (p) p->transform().set_local_position(pos);
        return;
    }
    engine::GameObject* newest = at(unlocked, unlocked_level_number);
    if (newest && newest->get_component<scroll_box>() &&
        box_gap(newest, mid_coll.get()) < touch_gap) {
        // The glide's 0.1 would make the later pull back to the ends very slow. Removing the box
        // below keeps this branch from running again.
        speed = 10.0f;
        start_scroll = false;
        newest->destroy_component(newest->get_component<scroll_box>());
    }
    if (start_scroll && !bttn.empty()) LerpToBttn(-button_x(bttn.back()));
    if (!dragging && !bttn.empty()) {
        const float x = list_x();
        // With the first button at 0 and the last at 900, the list may rest between -900 and 0; 50
        // is pulled to 0 and -1000 to -900.
        const float first = -button_x(bttn.front());
        const float last = -button_x(bttn.back());
        if (x > first)
            LerpToBttn(first);
        else if (x < last)
            LerpToBttn(last);
    }
}

void levelSelection_Scroll::on_disable() {
    drag_finger_ = -1;
    dragging = false;
    for (size_t i = 1; i < unlocked.size(); ++i) {
        engine::GameObject* b = unlocked[i].get();
        // The newest level still has its box if it never met the marker. Boxes added here get the
        // size on_enable() remembered from that one.
        if (!b || b->get_component<scroll_box>()) continue;
        b->add_component<scroll_box>()->size = {coll_size_x, coll_size_y};
    }
}

void levelSelection_Scroll::StartDrag() {
    dragging = true;
}

void levelSelection_Scroll::EndDrag() {
    dragging = false;
}

void levelSelection_Scroll::LerpToBttn(float x) {
    engine::GameObject* p = panel.get();
    if (!p) return;
    const engine::Time& time = engine().time();
    // At a time scale below 0.1 the scaled delta is almost nothing, so each call covers a fixed
    // fifth of the distance instead.
    const float t = time.time_scale >= 0.1f ? time.delta_time * speed : 0.2f;
    glm::vec3 pos = p->transform().local_position();
    pos.x += (x - pos.x) * t;
    p->transform().set_local_position(pos);
}

void levelSelection_Scroll::read_pointer() {
    auto* in = engine().system<engine::input::InputSystem>();
    auto* ui = engine().system<engine::ui::UiSystem>();
    auto* rect = game_object().get_component<engine::ui::UIRect>();
    engine::GameObject* p = panel.get();
    if (!in || !ui || !rect || !p) return;
    const engine::input::InputState& s = in->state();
    const float scale = engine::ui::Screen::inside(ui->screen_size()).scale;
    const engine::ui::Rect area = rect->screen_rect();
    auto move_by = [&](float dx_pixels) {
        glm::vec3 pos = p->transform().local_position();
        // Screen pixels become reference pixels: at scale 2 a move of 10 shifts the list by 5. The
        // wheel multiplies by scale beforehand, which cancels this. The floor avoids dividing by
        // zero.
        pos.x += dx_pixels / std::max(scale, 1e-3f);
        p->transform().set_local_position(pos);
    };
    for (int i = 0; i < s.touch_count(); ++i) {
        const engine::input::Touch& t = s.touch(i);
        // Only a touch that begins inside the area can take the drag, and other fingers are
        // ignored until it ends. The held finger keeps moving the list even outside the area.
        if (drag_finger_ < 0 && t.phase == engine::input::TouchPhase::Began &&
            area.contains(t.position)) {
            drag_finger_ = t.finger_id;
            StartDrag();
        }
        if (t.finger_id != drag_finger_) continue;
        move_by(t.delta.x);
        if (t.phase == engine::input::TouchPhase::Ended ||
            t.phase == engine::input::TouchPhase::Canceled) {
            drag_finger_ = -1;
            EndDrag();
        }
    }
    // The wheel scrolls a screen-width list by a button or so per step.
    if (s.wheel_delta() != 0.0f && area.contains(s.pointer()))
        move_by(s.wheel_delta() * 160.0f * scale);
}

}  // namespace game
