// The game's two mute switches, registered as "GameManager1" (scenes, the
// console and the fields "isMusicMute" and "isSoundMute" keep that name):
// music off and sound (effects and voice lines) off, shared by every sound
// path for the whole run. The switches themselves are the play state's
// (game/core/play_state.h); a mute_switches in a scene loads both from the
// settings store when it is created, and the settings buttons write them
// directly as well as the keys. The registered name also carries
// "make_weapon_selection", a play-state flag that is not about sound.
#pragma once

#include "game/core/play_state.h"
#include "platform/core/component.h"

namespace engine {
class Registry;
}

namespace game {

class mute_switches : public engine::Component {
public:
    static inline bool& isMusicMute = play_state.music_mute;  ///< music is switched off
    static inline bool& isSoundMute = play_state.sound_mute;  ///< sound effects and voice lines are switched off

    /// Loads the mute flags from "Music" and "Audio" ("yes" = off; absent = on).
    void awake() override;

    /// Loads the flags from the running engine's store (a missing store counts as empty).
    static void load_flags();
};

/// Registers mute_switches as "GameManager1", with its process-wide fields.
void register_mute_switches(engine::Registry& r);

}  // namespace game
