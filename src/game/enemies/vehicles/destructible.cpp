// Destructible target; see destructible.h.
#include "game/enemies/vehicles/destructible.h"

#include "game/enemies/damage_amount.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace game {

// Takes hits until HP runs out, then leaves an effect in its place and removes itself. The object
// found here only serves as the effect's parent; without it the effect stays unparented.
void destructible::start() {
    parent = engine().find("parent");
}

void destructible::ApplyDamage(int damage) {
    if (HP < 0 || game_object().is_destroyed()) return;
    play_hit_sound();
    HP = lower_health(HP, damage);
    // Exactly 0 already destroys the target.
    if (HP > 0) return;
    if (Effect) {
        engine::GameObject* fx =
            engine().instantiate(Effect, transform().position(), transform().rotation());
        if (fx && parent) fx->transform().set_parent(&parent->transform());
    }
    engine().destroy(&game_object());
}

void destructible::play_hit_sound() {
    if (HitSound.empty()) return;
    // The upper bound is exclusive, so three sounds give index 0, 1 or 2.
    const auto& clip = HitSound[size_t(engine().random().range(0, int(HitSound.size())))];
    if (!clip) return;
    // A sound at a point: a short-lived source there that outlives this object.
    engine::GameObject* at = engine().create_object("hit_sound");
    at->transform().set_position(transform().position());
    at->add_component<engine::audio::AudioSource>()->play_one_shot(clip, 1.0f);
    // The extra 0.1 s keeps the source alive until the clip has finished.
    engine().destroy(at, float(clip->length()) + 0.1f);
}

}  // namespace game
