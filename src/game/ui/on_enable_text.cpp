// The points label; see on_enable_text.h.
#include "game/ui/on_enable_text.h"

#include "game/ui/widget_of.h"
#include "platform/anim/animation_component.h"
#include "platform/core/engine.h"

namespace game {

// Showing the object starts its clip and a routine that deactivates it once the clip's length has
// passed; the points are written separately through set_added_text.
void on_enable_text::awake() {
    if (!anim) anim = game_object().get_component<engine::anim::AnimationComponent>();
}

void on_enable_text::on_enable() {
    float length = 0.0f;
    if (auto* a = anim.get()) {
        a->cross_fade(anim_name);
        length = a->length(anim_name);
    }
    // The length is still 0 when there is no clip player, which makes the wait zero seconds.
    start_routine(hide_after(length));
}

engine::Routine on_enable_text::hide_after(float seconds) {
    co_await engine::wait_seconds(seconds);
    game_object().set_active(false);
}

void on_enable_text::set_added_text(int n) {
    if (!widget_of<engine::ui::Text>(&game_object())) return;
    if (auto* t = widget_of<engine::ui::Text>(text_field)) t->text = "+" + std::to_string(n);
}

}  // namespace game
