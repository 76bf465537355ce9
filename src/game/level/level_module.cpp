// Field and operation tables of the level-flow components.
#include "game/level/level_module.h"

#include "game/level/GameManager.h"
#include "game/level/Spawner.h"
#include "game/level/array_start_pos.h"
#include "game/level/class_of_trans.h"
#include "game/level/dest_positions.h"
#include "game/level/enemy_spawner.h"
#include "game/level/game_starter.h"
#include "game/level/hint_mover.h"
#include "game/level/level_messages.h"
#include "game/level/play_mode.h"
#include "game/level/position_distributor.h"
#include "game/level/target_properties.h"
#include "game/level/tut_manager.h"
#include "platform/core/registry.h"

namespace game {

// Ties each registered name to a member by address. Scenes and the console look things up by the
// string, so a member can be renamed freely in C++, but changing its string breaks whatever names
// it. Operations given a msg:: declaration take their name from there, which keeps sender and
// receiver on one spelling.
void register_level_types(engine::Registry& r) {
    // Several of these fields steer the set-up if a scene stores them: play_it_is skips awake's
    // work, is_game_started set to true skips the freeze, and once_called set to true makes
    // start_the_game return at once. The private level_corrected_ is left out, so a scene cannot
    // preset it.
    r.component<game_starter>("game_starter")
        .field("level_no", &game_starter::level_no)
        .field("is_game_started", &game_starter::is_game_started)
        .field("gui_script", &game_starter::gui_script)
        .field("ads_obj", &game_starter::ads_obj)
        .field("once_called", &game_starter::once_called)
        .field("play_it_is", &game_starter::play_it_is)
        .field("prefabs_enemy_objs", &game_starter::prefabs_enemy_objs)
        .field("env_array", &game_starter::env_array)
        .field("env_array_pos", &game_starter::env_array_pos)
        .field("level_show_text", &game_starter::level_show_text)
        .field("start_panel", &game_starter::start_panel)
        .field("start_objs", &game_starter::start_objs)
        .op(msg::start_the_game, &game_starter::start_the_game)
        .op("Show_Banner", &game_starter::Show_Banner)
        .op("Hide_Banner", &game_starter::Hide_Banner)
        .op("show_ads", &game_starter::show_ads);

    // player_dead and send_msg_for_game_end are registered through their shared declarations, so
    // other modules can send them without including GameManager; the other two operations are
    // reached by plain string.
    r.component<GameManager>("GameManager")
        .field("counter", &GameManager::counter)
        .field("is_game_end", &GameManager::is_game_end)
        .field("max_humvee", &GameManager::max_humvee)
        .field("max_heli", &GameManager::max_heli)
        .field("max_drone", &GameManager::max_drone)
        .field("game_end_called", &GameManager::game_end_called)
        .field("is_game_status", &GameManager::is_game_status)
        .op(msg::player_dead, &GameManager::player_dead)
        .op("is_game_ended", &GameManager::is_game_ended)
        .op("call_game_end", &GameManager::call_game_end)
        .op(msg::send_msg_for_game_end, &GameManager::send_msg_for_game_end);
    // Registered by owner and field name rather than on a component, because the number is shared:
    // game_starter reads and corrects it without holding a GameManager.
    r.static_field("GameManager", "level_no", &GameManager::level_no);
    r.static_field("GameManager", "humvee_destroyed", &GameManager::humvee_destroyed);
    r.static_field("GameManager", "heli_destroyed", &GameManager::heli_destroyed);
    r.static_field("GameManager", "drone_destroyed", &GameManager::drone_destroyed);
    r.static_field("GameManager", "soldier_killed", &GameManager::soldier_killed);
    r.static_field("GameManager", "waves_completed", &GameManager::waves_completed);

    // custom_start is what start_the_game sends to the object tagged "tut_manager"; without this
    // operation the start button would not set the tutorial going.
    r.component<tut_manager>("tut_manager")
        .field("main_camera_obj", &tut_manager::main_camera_obj)
        .field("enemy_hint_obj", &tut_manager::enemy_hint_obj)
        .field("should_show_help", &tut_manager::should_show_help)
        .op(msg::custom_start, &tut_manager::custom_start)
        .op("stop_help", &tut_manager::stop_help);
    // The operation takes the soldier's object as its argument, as its message declares. It has to
    // reach a new hint before the hint's first update, which destroys a hint that has no target,
    // unless enemy_player was filled in some other way.
    r.component<hint_mover>("hint_mover")
        .field("enemy_player", &hint_mover::enemy_player)
        .field("speed", &hint_mover::speed)
        .op(msg::get_enemy_obj, &hint_mover::get_enemy_obj);

    // Two pairs are easy to mix up and would still compile if swapped. number_of_waves and
    // max_waves count waves, while max_number_of_waves and max_of_wave count the soldiers in one
    // wave. In each pair the first is the per-level table and the second the value for this level.
    // The running state, such as current_wave and the generated counts, is registered beside the
    // settings, so it can be named as well.
    r.component<enemy_spawner>("enemy_spawner")
        .field("number_of_waves", &enemy_spawner::number_of_waves)
        .field("enemy_soldier_prefab", &enemy_spawner::enemy_soldier_prefab)
        .field("min_enemies", &enemy_spawner::min_enemies)
        .field("start_positions_script", &enemy_spawner::start_positions_script)
        .field("counter", &enemy_spawner::counter)
        .field("can_gen_enemies", &enemy_spawner::can_gen_enemies)
        .field("number_to_generate", &enemy_spawner::number_to_generate)
        .field("start_rand", &enemy_spawner::start_rand)
        .field("max_start_pos", &enemy_spawner::max_start_pos)
        .field("waves_completed", &enemy_spawner::waves_completed)
        .field("current_wave", &enemy_spawner::current_wave)
        .field("max_waves", &enemy_spawner::max_waves)
        .field("level_no", &enemy_spawner::level_no)
        .field("humvee_prefab", &enemy_spawner::humvee_prefab)
        .field("number_of_humvees", &enemy_spawner::number_of_humvees)
        .field("start_pos_script", &enemy_spawner::start_pos_script)
        .field("max_humvee_start_pos", &enemy_spawner::max_humvee_start_pos)
        .field("humvee_rand_pos", &enemy_spawner::humvee_rand_pos)
        .field("humvee_generated", &enemy_spawner::humvee_generated)
        .field("number_of_helis", &enemy_spawner::number_of_helis)
        .field("heli_start_pos", &enemy_spawner::heli_start_pos)
        .field("max_heli_start_pos", &enemy_spawner::max_heli_start_pos)
        .field("ran_heli_start_pos", &enemy_spawner::ran_heli_start_pos)
        .field("heli_generated", &enemy_spawner::heli_generated)
        .field("heli_prefab", &enemy_spawner::heli_prefab)
        .field("drone_prefab", &enemy_spawner::drone_prefab)
        .field("number_of_drone", &enemy_spawner::number_of_drone)
        .field("drone_start_pos", &enemy_spawner::drone_start_pos)
        .field("max_drone_start_pos", &enemy_spawner::max_drone_start_pos)
        .field("ran_drone_start_pos", &enemy_spawner::ran_drone_start_pos)
        .field("drone_generated", &enemy_spawner::drone_generated)
        .field("max_number_of_waves", &enemy_spawner::max_number_of_waves)
        .field("max_of_wave", &enemy_spawner::max_of_wave)
        .field("gui_script", &enemy_spawner::gui_script)
        .op(msg::make_heli, &enemy_spawner::make_heli)
        .op(msg::make_humvee, &enemy_spawner::make_humvee)
        .op(msg::make_drone, &enemy_spawner::make_drone)
        .op("invoke_humvees", &enemy_spawner::invoke_humvees)
        .op("invoke_heli", &enemy_spawner::invoke_heli)
        .op("invoke_drone", &enemy_spawner::invoke_drone);
    // max_rockets is a reference to play_state.max_rockets, so the address taken here is that of
    // the shared value itself. A write through this name therefore changes the same integer the
    // rest of the game uses.
    r.static_field("enemy_spawner", "max_rockets", &enemy_spawner::max_rockets);

    // game_starter looks for this record in the environment it has just created and passes
    // level_elements and array_enemy_pos to place_first_soldiers. The values in level_elements are
    // template numbers, not counts: 0, 0, 2 asks for two soldiers of template 0 and one of
    // template 2.
    r.component<array_start_pos>("array_start_pos")
        .field("array_enemy_pos", &array_start_pos::array_enemy_pos)
        .field("level_elements", &array_start_pos::level_elements)
        .field("player_start_pos", &array_start_pos::player_start_pos)
        .field("rot_x_limits", &array_start_pos::rot_x_limits)
        .field("should_not_fog", &array_start_pos::should_not_fog)
        .field("speed_of_bird", &array_start_pos::speed_of_bird)
        .field("speed_of_chasing", &array_start_pos::speed_of_chasing);
    // The enemy spawner holds three references to this type, one each for armoured-car, helicopter
    // and drone points. The field string matches the member's spelling, "trasn", and scene data
    // has to use it exactly so.
    r.component<class_of_trans>("class_of_trans").field("trasn", &class_of_trans::trasn);
    r.component<Spawner>("Spawner")
        .field("parent", &Spawner::parent)
        .field("ObjectSpawn", &Spawner::ObjectSpawn)
        .field("timeSpawnTemp", &Spawner::timeSpawnTemp)
        .field("TimeSpawn", &Spawner::TimeSpawn)
        .field("ObjectCount", &Spawner::ObjectCount)
        .field("Radiun", &Spawner::Radiun);

    // The two release operations are registered by plain string, so a sender must spell them
    // exactly as here; level_messages.h holds no declaration for them.
    r.component<position_distributor>("position_distributor")
        .field("wandering_pos", &position_distributor::wandering_pos)
        .field("pos_free_lock_wand", &position_distributor::pos_free_lock_wand)
        .field("counter_wand", &position_distributor::counter_wand)
        .field("attacking_positions", &position_distributor::attacking_positions)
        .field("attacking_free_poses", &position_distributor::attacking_free_poses)
        .field("counter_attack_pos", &position_distributor::counter_attack_pos)
        .field("counter", &position_distributor::counter)
        .op("release_wand_pos", &position_distributor::release_wand_pos)
        .op("release_attacking_pos", &position_distributor::release_attacking_pos);
    r.component<dest_positions>("dest_positions")
        .field("dest_pos", &dest_positions::dest_pos)
        .field("pos_free_lock_fired", &dest_positions::pos_free_lock_fired)
        .field("counter_fired", &dest_positions::counter_fired);
    // get_pillar_new_destination is an operation and pillar_new_destination a field; the names
    // differ only by the prefix, so take care which table entry a scene means.
    r.component<target_properties>("target_properties")
        .field("pillar_new_destination", &target_properties::pillar_new_destination)
        .field("is_pillar", &target_properties::is_pillar)
        .field("is_blocker", &target_properties::is_blocker)
        .op("get_pillar_new_destination", &target_properties::get_pillar_new_destination);

    // The play mode until the interface takes it over.
    r.static_field("play_mode", "Mode", &play_mode::Mode);
    // Belongs to play_mode and not to a component, so one value serves the whole process.
    // start_the_game begins the short delay before firing is allowed through
    // play_mode::start_permit_to_fire.
    r.static_field("play_mode", "can_fire", &play_mode::can_fire);
    r.static_field("play_mode", "total_level_rockets", &play_mode::total_level_rockets);
}

}  // namespace game
