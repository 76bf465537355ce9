// Zoom-step button; see ZoomInOut.h.
#include "game/player/weapon/ZoomInOut.h"

#include "game/player/weapon/Gun.h"
#include "game/player/weapon/fire_permit.h"
#include "game/player/weapon/player_input.h"
#include "game/player/weapon/screen_area.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {
void show_texture(engine::GameObject* button, const std::string& texture) {
    if (button && !button->is_destroyed())
        if (auto* tex = button->get_component<engine::ui::ScreenTexture>()) tex->texture = texture;
}
}  // namespace

void ZoomInOut::start() { show_texture(guiBtn.get(), imgSimple); }

void ZoomInOut::update() {
    const engine::input::InputState* in = player_input::state();
    engine::GameObject* btn = guiBtn.get();
    if (!in || !btn) return;
    for (int i = 0; i < in->touch_count(); ++i) {
        const engine::input::Touch& t = in->touch(i);
        // A touch outside the button's area is ignored whatever its phase, so a step needs the
        // finger to lift over the button.
        if (!screen_area_contains(btn, t.position)) continue;
        if (t.phase == engine::input::TouchPhase::Began) {
            show_texture(btn, imgActive);
        } else if (t.phase == engine::input::TouchPhase::Ended) {
            // The resting texture comes back before the permission check; otherwise a button
            // released while the weapon may not act would stay lit.
            show_texture(btn, imgSimple);
            if (!weapon_may_act()) continue;  // zoom steps only while the level is played
            if (btnType == zoomOut) {
                // The step index is shared through Gun and stays within 0 to 3: zooming in from 2
                // gives 3, a further press leaves it at 3, and zooming out stops at 0.
                if (Gun::IndexZoom > 0) --Gun::IndexZoom;
            } else if (Gun::IndexZoom <= 2) {
                ++Gun::IndexZoom;
            }
        }
    }
}

}  // namespace game
