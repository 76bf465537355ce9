// The weapon's permission to act; see fire_permit.h.
#include "game/player/weapon/fire_permit.h"

#include "game/core/play_state.h"
#include "game/level/GameManager.h"
#include "platform/core/engine.h"

namespace game {

bool weapon_may_act() {
    if (play_state.mode != mode_running || !play_state.can_fire) return false;
    if (!engine::Engine::exists()) return true;
    // Between the decided end and the "over" mode (about 1.4 s) the fight is
    // already lost or won: the weapon stays quiet.
    if (engine::GameObject* gui = engine::Engine::current().find_with_tag("ingamegui"))
        if (GameManager* arbiter = gui->get_component<GameManager>(); arbiter && arbiter->is_game_ended()) return false;
    return true;
}

}  // namespace game
