// Zoom-step button; see ZoomInOut.h.
#include "game/player/weapon/ZoomInOut.h"

#include "game/player/weapon/Gun.h"
#include "game/player/weapon/fire_permit.h"
#include "game/player/weapon/weapon_seams.h"
#include "platform/input/input_state.h"

namespace game {

void ZoomInOut::start() { weapon_seams::set_screen_texture(guiBtn.get(), imgSimple); }

void ZoomInOut::update() {
    const engine::input::InputState* in = weapon_seams::input();
    engine::GameObject* btn = guiBtn.get();
    if (!in || !btn) return;
    for (int i = 0; i < in->touch_count(); ++i) {
        const engine::input::Touch& t = in->touch(i);
        if (!weapon_seams::screen_rect_contains(btn, t.position)) continue;
        if (t.phase == engine::input::TouchPhase::Began) {
            weapon_seams::set_screen_texture(btn, imgActive);
        } else if (t.phase == engine::input::TouchPhase::Ended) {
            weapon_seams::set_screen_texture(btn, imgSimple);
            if (!weapon_may_act()) continue;  // zoom steps only while the level is played
            if (btnType == zoomOut) {
                if (Gun::IndexZoom > 0) --Gun::IndexZoom;
            } else if (Gun::IndexZoom <= 2) {
                ++Gun::IndexZoom;
            }
        }
    }
}

}  // namespace game
