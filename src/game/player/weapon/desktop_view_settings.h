// The desktop settings that change how the player's view looks and turns:
// "desktop_fov_offset" widens or narrows the camera it sits on (at most 10
// degrees either way), applied as the level wakes so that the scope and the
// golden-bullet camera return to the widened view; "desktop_invert_look" turns
// the pitch of a drag the other way (read by the look control at its start).
#pragma once

#include "platform/core/component.h"

namespace engine::store {
class SettingsStore;
}

namespace game {

class desktop_view_settings : public engine::Component {
public:
    static constexpr float kMaxFovOffset = 10.0f;

    void awake() override;

    /// The stored offset, clamped to +-kMaxFovOffset (0 without a store or for a non-number).
    static float fov_offset(const engine::store::SettingsStore* store);
    /// Whether the stored choice inverts the look's pitch.
    static bool invert_look(const engine::store::SettingsStore* store);
};

}  // namespace game
