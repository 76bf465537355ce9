// GameManager: victory and failure of a level.
#include "game/level/GameManager.h"

#include "game/audio/audio_messages.h"

#include "game/level/enemy_spawner.h"
#include "game/level/game_starter.h"
#include "game/level/level_messages.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"

namespace game {

// Decides how a level ends by comparing shared counters, raised elsewhere, with quotas read from
// the wave spawner. Without a spawner the quotas stay 0 and block nothing. Victory in update and
// failure in player_dead both lead to call_game_end, whose latch keeps the voice line and the
// delayed message to one run.
void GameManager::awake() {
    int level = game_starter::corrected_level_no();
    engine::GameObject* o = engine().find_with_tag("enemy_spawner");
    enemy_spawner* sp = o ? o->get_component<enemy_spawner>() : nullptr;
    if (!sp) return;
    // The spawner reads the same tables with the same fallback, so the two agree.
    max_humvee = sp->level_entry(sp->number_of_humvees, level, 0);
    max_heli = sp->level_entry(sp->number_of_helis, level, 0);
    max_drone = sp->level_entry(sp->number_of_drone, level, 0);
}

void GameManager::start() {
    humvee_destroyed = 0;
    heli_destroyed = 0;
    drone_destroyed = 0;
    soldier_killed = 0;
    waves_completed = false;
    is_game_end = false;
}

void GameManager::update() {
    if (is_game_end || !waves_completed) return;
    // Frames count only once the waves are out: five return here and the sixth runs the check.
    if (++counter < 6) return;
    counter = 0;
    if (engine().count_with_tag("enemy_soldier") > 0) return;
    // Reaching or passing a quota is enough, so 3 destroyed against a quota of 2 still wins.
    if (humvee_destroyed >= max_humvee && heli_destroyed >= max_heli && drone_destroyed >= max_drone) {
        is_game_status = true;
        is_game_end = true;
        call_game_end();
    }
}

void GameManager::player_dead() {
    is_game_status = false;
    call_game_end();
}

void GameManager::call_game_end() {
    if (game_end_called) return;
    game_end_called = true;
    invoke(msg::send_msg_for_game_end.name(), 0.4f);
    if (engine::GameObject* voice = engine().find_with_tag("interactive_sound"))
        // The voice lines' module does not declare these two messages yet.
        voice->send(is_game_status ? msg::play_mission_accomplished : msg::play_generic_mission_fail);
}

void GameManager::send_msg_for_game_end() { game_object().send(msg::game_is_ended, is_game_status); }


}  // namespace game
