// Explosive barrels; see on_barrel_explode.h.
#include "game/player/weapon/on_barrel_explode.h"

#include "game/audio/audio_messages.h"
#include "game/enemies/enemy_messages.h"
#include "platform/core/engine.h"

namespace game {

// Turns the first explode_barrel call into one blast. The effect appears at once, while the
// routine waits a frame, messages the soldiers in range, triggers the sound and removes the barrel
// last.
void on_barrel_explode::explode_barrel() {
    // A barrel bursts once, however many bullets reach it in its last frame.
    if (exploding_) return;
    exploding_ = true;
    if (destroy_prefab) engine().instantiate(destroy_prefab, transform().position(), transform().rotation());
    start_routine(blast());
}

engine::Routine on_barrel_explode::blast() {
    co_await engine::next_frame();
    const glm::vec3 centre = transform().position();
    for (engine::GameObject* s : engine().find_all_with_tag("enemy_soldier")) {
        if (s->is_destroyed()) continue;
        const float d = glm::distance(s->transform().position(), centre);
        // With the default distances a soldier 4 away dies, one at exactly 6 takes 50 damage and
        // one at 15 is untouched. The smaller limit is tested first because it lies inside the
        // larger.
        if (d < min_explode_distance)
            s->send(msg::die_with_barrel_explosion);
        else if (d < max_explode_distance)
            s->send(msg::damage_is, 50.0f);
    }
    if (engine::GameObject* voice = engine().find_with_tag("interactive_sound")) voice->send(msg::barrel_shot_sound);
    engine().destroy(&game_object());
}

}  // namespace game
