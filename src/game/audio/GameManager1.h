// The game's two mute switches, shared by every sound path for the whole run:
// music off and sound (effects and voice lines) off. A GameManager1 in a scene
// loads both from the settings store when it is created; the settings buttons
// write them directly as well as the keys. It also carries one flag that is not
// about sound: the interface asks the main menu to open the weapon selection.
#pragma once

#include "game/core/play_state.h"
#include "platform/object/component.h"

namespace game {

class GameManager1 : public engine::Component {
public:
    static inline bool& isMusicMute = play_state.music_mute;  ///< music is switched off
    static inline bool& isSoundMute = play_state.sound_mute;  ///< sound effects and voice lines are switched off
    /// Set by the in-level interface, read and cleared by the main menu.
    static inline bool& make_weapon_selection = play_state.make_weapon_selection;

    /// Loads the mute flags from "Music" and "Audio" ("yes" = off; absent = on).
    void awake() override;

    /// Loads the flags from the running engine's store (a missing store counts as empty).
    static void load_flags();
};

}  // namespace game
