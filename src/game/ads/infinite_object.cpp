// The persistent ads object; see infinite_object.h.
#include "game/ads/infinite_object.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace game {

void infinite_object::awake() {
    if (objCreated) {
        engine().destroy(&game_object());
        return;
    }
    // Only a top-level object outlives a scene load (the start-up scene detaches it too).
    game_object().transform().set_parent(nullptr);
    game_object().dont_destroy_on_load();
    objCreated = true;
    kept_ = true;
}

// A new engine (tests, a second run in one process) starts with none.
void infinite_object::on_destroy() {
    if (kept_) objCreated = false;
}

}  // namespace game
