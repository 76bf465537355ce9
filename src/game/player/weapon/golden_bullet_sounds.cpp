// Golden-bullet sounds; see golden_bullet_sounds.h.
#include "game/player/weapon/golden_bullet_sounds.h"

#include "game/core/bullet_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace game {

namespace {
// Plays the golden bullet's clips as one-shots on a speaker that start detaches from its parent.
// Each play request first asks the shared sound setting, and without a bullet_manager it stays
// silent. The hit sound also ends the looping and schedules the speaker's removal.
bool sound_on() {
    bullet_manager* bm = bullet_manager::Instance();
    return bm && bm->is_sound_on;
}
}  // namespace

void golden_bullet_sounds::start() {
    if (auto* src = audio_player.get()) src->game_object().transform().set_parent(nullptr, true);
}

void golden_bullet_sounds::play(const engine::audio::ClipPtr& clip) {
    if (!sound_on()) return;
    if (auto* src = audio_player.get(); src && clip) src->play_one_shot(clip, 1.0f);
}

void golden_bullet_sounds::play_fire_sound() { play(bullet_fire_sound); }

void golden_bullet_sounds::play_moving_sound() { play(bullet_moving_sound); }

void golden_bullet_sounds::play_hit_sound() {
    if (!sound_on()) return;
    set_non_repeating();
    auto* src = audio_player.get();
    if (!src) return;
    if (bullet_hit_sound) src->play_one_shot(bullet_hit_sound, 1.0f);
    // Once detached, the speaker does not go when the bullet is destroyed, so it needs its own
    // removal, half a second later to leave time for the hit.
    engine().destroy(&src->game_object(), 0.5f);
}

void golden_bullet_sounds::set_repeating() {
    if (auto* src = audio_player.get()) src->loop = true;
}

void golden_bullet_sounds::set_non_repeating() {
    // play_hit_sound reads audio_player only after this call, so it sees this fallback too.
    if (!audio_player) audio_player = game_object().get_component<engine::audio::AudioSource>();
    auto* src = audio_player.get();
    if (!src) return;
    if (src->is_playing()) {
        src->clip.reset();
        src->stop();
    }
    src->loop = false;
}

}  // namespace game
