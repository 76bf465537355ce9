// The level interface's click.
#include "game/audio/interface_click.h"

#include "game/audio/voice_captions.h"
#include "platform/object/game_object.h"

namespace game {

void interface_click::play_click_sound() {
    voice_captions::play_one_shot(game_object().get_component<engine::audio::AudioSource>(), click_sound, 1.0f);
}

}  // namespace game
