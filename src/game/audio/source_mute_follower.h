// Keeps one audio source's mute in step with the mute switches; registered as
// "AudioPause1" (its field "isMusic" keeps that name too). A music source
// follows the music switch, any other the sound switch. When it starts it also
// reloads the sound switch from the "Sound" key.
#pragma once

#include "platform/core/component.h"

namespace engine {
class Registry;
}

namespace game {

class source_mute_follower : public engine::Component {
public:
    bool isMusic = false;  ///< the guarded source plays music (true) or sound effects (false)

    /// Reloads the sound switch and applies it.
    void awake() override;
    /// Reloads the sound switch and applies it again.
    void start() override;
    /// Follows the switch as it changes.
    void update() override;

private:
    void load_and_apply();
    /// The switch that guards this source.
    bool muted() const;
};

/// Registers source_mute_follower as "AudioPause1".
void register_source_mute_follower(engine::Registry& r);

}  // namespace game
