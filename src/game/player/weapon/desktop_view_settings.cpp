/*
 * Reads the stored view choices defensively, falling back to no offset and normal pitch without a
 * store, and widens or narrows its own camera once on waking.
 */
#include "game/player/weapon/desktop_view_settings.h"

#include <algorithm>
#include <cmath>

#include "game/core/keys.h"
#include "game/player/weapon/view_camera.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

float desktop_view_settings::fov_offset(const engine::store::SettingsStore* store) {
    if (!store) return 0.0f;
    const float v = keys::get(*store, keys::desktop_fov_offset);
    // The finite check comes first because clamping would let a NaN through; a stored 25 becomes
    // 10.
    return std::isfinite(v) ? std::clamp(v, -kMaxFovOffset, kMaxFovOffset) : 0.0f;
}

bool desktop_view_settings::invert_look(const engine::store::SettingsStore* store) {
    return store && keys::get(*store, keys::desktop_invert_look) == keys::yes;
}

void desktop_view_settings::awake() {
    const float offset = fov_offset(engine().store());
    if (offset != 0.0f) view_camera::set_fov(&game_object(), view_camera::fov(&game_object()) + offset);
}

}  // namespace game
