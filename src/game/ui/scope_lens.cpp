// The round scope lens; see scope_lens.h.
#include "game/ui/scope_lens.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_system.h"

namespace game {

namespace {
void set_size(const engine::ObjectRef& o, glm::vec2 size) {
    if (engine::GameObject* g = o.get(); g && !g->is_destroyed())
        if (auto* r = g->get_component<engine::ui::UIRect>()) r->size = size;
}
}  // namespace

scope_lens::Fit scope_lens::fit(glm::vec2 window) {
    window = glm::max(window, glm::vec2(1.0f));
    // Widgets are sized in reference pixels; the window holds window / scale of them.
    const glm::vec2 room = window / engine::ui::Screen::inside(window).scale;
    Fit f;
    f.side = std::min(room.x, room.y);
    // A pixel of overlap on each side, so no sliver of the view shows between lens and bar.
    f.side_bar = {std::max((room.x - f.side) * 0.5f + 2.0f, 0.0f), room.y + 4.0f};
    f.end_bar = {room.x + 4.0f, std::max((room.y - f.side) * 0.5f + 2.0f, 0.0f)};
    return f;
}

void scope_lens::on_enable() { lay_out(); }

void scope_lens::update() { lay_out(); }

void scope_lens::lay_out() {
    auto* ui = engine().system<engine::ui::UiSystem>();
    if (!ui) return;
    const Fit f = fit(ui->screen_size());
    set_size(lens, {f.side, f.side});
    set_size(left_bar, f.side_bar);
    set_size(right_bar, f.side_bar);
    set_size(bottom_bar, f.end_bar);
    set_size(top_bar, f.end_bar);
}

}  // namespace game
