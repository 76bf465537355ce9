// One source's mute kept in step with the music or the sound switch.
#include "game/audio/AudioPause1.h"

#include "game/audio/GameManager1.h"
#include "game/core/keys.h"
#include "platform/audio/audio_source.h"
#include "platform/object/engine.h"
#include "platform/object/game_object.h"
#include "platform/store/settings_store.h"

namespace game {

bool AudioPause1::muted() const { return isMusic ? GameManager1::isMusicMute : GameManager1::isSoundMute; }

// Writes the static isSoundMute, so reloading here changes the switch for every component that
// reads it, not just this one. The music switch is followed but not reloaded. Without a store the
// sound counts as on.
void AudioPause1::load_and_apply() {
    const engine::store::SettingsStore* store = engine().store();
    GameManager1::isSoundMute = store && store->get_string(keys::Sound.name) == keys::yes;
    if (auto* source = game_object().get_component<engine::audio::AudioSource>()) source->mute = muted();
}

void AudioPause1::awake() { load_and_apply(); }
void AudioPause1::start() { load_and_apply(); }

void AudioPause1::update() {
    auto* source = game_object().get_component<engine::audio::AudioSource>();
    // The switches are plain statics that send no notice, so each update compares them with the
    // source and writes only on a difference.
    if (source && source->mute != muted()) source->mute = muted();
}

}  // namespace game
