// Soldiers that fired lately; see demo_threats.h.
#include "game/demo/demo_threats.h"

#include <algorithm>

#include "game/enemies/enemy_controller.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/enemies/movement/firing_stand_shots.h"
#include "platform/core/engine.h"

namespace game {

// Works out who has been shooting by comparing each soldier's bullet total with the one noted at
// the previous look. observe refreshes the notes and stamps a soldier whose total rose, and
// fired_within reads those stamps, so its answers are only as fresh as the last observe. The total
// adds the counters of up to three components, so it keeps counting whichever of them fires.
int demo_threats::shots_fired(engine::GameObject& soldier) {
    int shots = 0;
    if (auto* c = soldier.get_component<enemy_controller>()) shots += c->bullet_count;
    if (auto* c = soldier.get_component<enemy_attacking_1>()) shots += c->bullet_count;
    if (auto* c = soldier.get_component<firing_stand_shots>()) shots += c->bullet_count;
    return shots;
}

bool demo_threats::observe(engine::Engine& engine, double now) {
    bool fired = false;
    std::erase_if(notes_, [](const note& n) { return !n.soldier; });
    for (engine::GameObject* o : engine.find_all_with_tag("enemy_soldier")) {
        const int shots = shots_fired(*o);
        auto it = std::find_if(notes_.begin(), notes_.end(), [&](const note& n) { return n.soldier.get() == o; });
        if (it == notes_.end()) {
            // First looked at now: one that has fired is taken as firing still.
            notes_.push_back({engine::ObjectRef(o), shots, shots > 0 ? now : -1e9});
            fired = fired || shots > 0;
            continue;
        }
        if (shots > it->shots) {
            it->last_fired = now;
            fired = true;
        }
        // Stored even when the total falls: after 5 then 2, a later 3 counts as a new shot.
        it->shots = shots;
    }
    return fired;
}

bool demo_threats::fired_within(const engine::GameObject& soldier, double now, double seconds) const {
    // A soldier without a note counts as not firing; one noted with no shots has a stamp of -1e9,
    // far outside any usual window.
    for (const note& n : notes_)
        if (n.soldier.get() == &soldier) return now - n.last_fired <= seconds;
    return false;
}

}  // namespace game
