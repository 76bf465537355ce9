// The level music and its switch to the fight track.
#include "game/audio/ingame_music.h"

#include "platform/core/game_object.h"

namespace game {

void ingame_music::start() {
    if (auto* source = game_object().get_component<engine::audio::AudioSource>()) source->play();
}

void ingame_music::change_music(int i) {
    auto* source = game_object().get_component<engine::audio::AudioSource>();
    if (!source) return;
    source->stop();
    source->clip = i == 1 ? clip1 : clip2;
    source->play();
}

}  // namespace game
