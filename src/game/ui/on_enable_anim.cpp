// The score pop-up; see on_enable_anim.h.
#include "game/ui/on_enable_anim.h"

#include "game/ui/widget_of.h"
#include "platform/anim/animation_component.h"
#include "platform/core/engine.h"

namespace game {

// Showing the object plays its clip and starts a routine that waits for the clip's length and then
// deactivates the object. set_text can be called to fill the label, and for a miss it also
// switches to another clip with its own hide routine.
void on_enable_anim::awake() {
    if (!anim) anim = game_object().get_component<engine::anim::AnimationComponent>();
}

void on_enable_anim::on_enable() {
    float length = 0.0f;
    if (auto* a = anim.get()) {
        a->cross_fade(anim_name);
        length = a->length(anim_name);
    }
    // Without a clip player the length stays 0, so the wait before hiding is zero seconds.
    start_routine(hide_after(length));
}

engine::Routine on_enable_anim::hide_after(float seconds) {
    co_await engine::wait_seconds(seconds);
    game_object().set_active(false);
}

void on_enable_anim::set_text(int n) {
    if (!text_mesh && widget_of<engine::ui::Text>(&game_object())) text_mesh = &game_object();
    if (!text_mesh) return;
    auto show = [this](std::string text) {
        if (auto* t = widget_of<engine::ui::Text>(text_mesh)) t->text = std::move(text);
    };
    if (n == 0) {
        float length = 0.0f;
        if (auto* a = anim.get()) {
            a->stop();
            transform().set_local_rotation(glm::quat(1, 0, 0, 0));
            a->cross_fade("missed");
            length = a->length("missed");
        } else {
            transform().set_local_rotation(glm::quat(1, 0, 0, 0));
        }
        start_routine(hide_after(length));
        show("You have Missed");
    } else if (n > 10) {
        show("bull's eye");
    } else {
        show("+" + std::to_string(n) + " Score");
    }
}

}  // namespace game
