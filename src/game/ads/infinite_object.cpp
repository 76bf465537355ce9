// The persistent ads object; see infinite_object.h.
#include "game/ads/infinite_object.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace game {

void infinite_object::awake() {
    if (objCreated && owner == engine().serial()) {
        engine().destroy(&game_object());
        return;
    }
    // Only a top-level object outlives a scene load (the start-up scene detaches it too).
    game_object().transform().set_parent(nullptr);
    game_object().dont_destroy_on_load();
    objCreated = true;
    owner = engine().serial();
    kept_ = true;
}

// Torn down with its scene's engine, a kept object says so; an engine torn
// down whole calls no one, which is what `owner` is for.
void infinite_object::on_destroy() {
    if (kept_) objCreated = false;
}

}  // namespace game
