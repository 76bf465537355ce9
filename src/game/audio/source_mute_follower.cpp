// One source's mute kept in step with the music or the sound switch.
#include "game/audio/source_mute_follower.h"

#include "game/core/keys.h"
#include "game/core/play_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/store/settings_store.h"

namespace game {

// Copies one of the two shared switches, chosen by isMusic, onto the mute of the audio source on
// the same object, at creation, at start and then on every update.
bool source_mute_follower::muted() const { return isMusic ? play_state.music_mute : play_state.sound_mute; }

void source_mute_follower::load_and_apply() {
    const engine::store::SettingsStore* store = engine().store();
    // This writes the shared play state, so it affects every sound path that reads the switch, not
    // just this source.
    play_state.sound_mute = store && store->get_string(keys::Sound.name) == keys::yes;
    if (auto* source = game_object().get_component<engine::audio::AudioSource>()) source->mute = muted();
}

void source_mute_follower::awake() { load_and_apply(); }
void source_mute_follower::start() { load_and_apply(); }

void source_mute_follower::update() {
    auto* source = game_object().get_component<engine::audio::AudioSource>();
    // A mute set on the source by other code lasts only until the next update.
    if (source && source->mute != muted()) source->mute = muted();
}

void register_source_mute_follower(engine::Registry& r) {
    r.component<source_mute_follower>("AudioPause1").field("isMusic", &source_mute_follower::isMusic);
}

}  // namespace game
