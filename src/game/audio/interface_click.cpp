// The level interface's click.
#include "game/audio/interface_click.h"

#include "game/audio/audio_messages.h"
#include "game/audio/voice_captions.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace game {

// Answers the level's button messages by playing one clip on its own object's audio source,
// through voice_captions.
void interface_click::play_click_sound() {
    // A missing source or an unset clip makes this do nothing; the returned false is ignored.
    voice_captions::play_one_shot(game_object().get_component<engine::audio::AudioSource>(), click_sound, 1.0f);
}

void register_interface_click(engine::Registry& r) {
    r.component<interface_click>("play_fx")
        .field("click_sound", &interface_click::click_sound)
        .op(msg::play_click_sound, &interface_click::play_click_sound)
        .op(msg::Click, &interface_click::Click);
}

}  // namespace game
