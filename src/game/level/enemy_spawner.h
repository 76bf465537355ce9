// The wave spawner of a level (on the object tagged "enemy_spawner"). Whenever
// few enough soldiers are alive it sends a wave, one soldier per frame over the
// level's spawn points, already alarmed; after each wave it adds at most one
// helicopter, armoured car and drone until the level's quota of each is made,
// and after the last wave it sends every vehicle still owed. It tells the level
// flow when the last wave has gone out and works out the level's rockets.
//
// Per-level tables are indexed by the level number (entry 0 unused). A level
// beyond a table is a data mistake: it is logged and read as 0 vehicles and one
// wave, so the level can still be played and won.
#pragma once

#include <vector>

#include "game/core/play_state.h"
#include "platform/core/message_id.h"
#include "platform/core/message.h"
#include "platform/core/value.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class array_start_pos;
class class_of_trans;

class enemy_spawner : public engine::Component {
public:
    /// Rockets the player may fire in this level (shared by every spawner).
    static inline int& max_rockets = play_state.max_rockets;

    std::vector<int> number_of_waves;           ///< waves per level
    engine::TemplateRef enemy_soldier_prefab;   ///< the soldier waves are made of
    int min_enemies = 0;                        ///< a wave starts at this many living soldiers or fewer
    engine::Ref<array_start_pos> start_positions_script;  ///< the environment record ("env")
    int counter = 0;                            ///< frames before the first wave check
    bool can_gen_enemies = false;               ///< a wave is being created
    int number_to_generate = 0;                 ///< soldiers of this wave still to make
    int start_rand = 0;                         ///< next soldier spawn point
    int max_start_pos = 0;                      ///< number of soldier spawn points
    bool waves_completed = false;               ///< the last wave is out
    int current_wave = 0;                       ///< waves finished so far
    int max_waves = 0;                          ///< waves in this level
    int level_no = 0;                           ///< the level (1 when the shared number is 0)

    engine::TemplateRef humvee_prefab;
    std::vector<int> number_of_humvees;         ///< armoured cars per level
    engine::Ref<class_of_trans> start_pos_script;  ///< armoured-car spawn points ("humvee_spawn_pos")
    int max_humvee_start_pos = 0;
    int humvee_rand_pos = 0;
    int humvee_generated = 0;

    std::vector<int> number_of_helis;           ///< helicopters per level
    engine::Ref<class_of_trans> heli_start_pos; ///< helicopter spawn points ("heli_spawn_pos")
    int max_heli_start_pos = 0;
    int ran_heli_start_pos = 0;
    int heli_generated = 0;
    engine::TemplateRef heli_prefab;

    engine::TemplateRef drone_prefab;
    std::vector<int> number_of_drone;           ///< drones per level
    engine::Ref<class_of_trans> drone_start_pos;  ///< drone spawn points (editor)
    int max_drone_start_pos = 0;                ///< drone points to cycle through (editor)
    int ran_drone_start_pos = 0;
    int drone_generated = 0;

    std::vector<int> max_number_of_waves;       ///< soldiers per wave, per level
    int max_of_wave = 0;                        ///< soldiers per wave in this level
    engine::ObjectRef gui_script;               ///< the interface object ("ingamegui")

    void awake() override;
    void start() override;
    void update() override;

    /// Make one vehicle at the next point of its list (nothing without a template).
    void make_heli();
    void make_humvee();
    void make_drone();
    /// Schedule the level's vehicles: armoured cars every 10 s, helicopters and drones every 12 s.
    void invoke_humvees();
    void invoke_heli();
    void invoke_drone();

    /// Entry `level` of a per-level table; `safe` (with one log line per spawner)
    /// when the table has no such entry.
    int level_entry(const std::vector<int>& table, int level, int safe);


private:
    void begin_wave();
    void make_soldier();
    void finish_wave();
    void make_vehicle(const engine::TemplateRef& tmpl, class_of_trans* points, int& index, int count,
                      const engine::Message<int>& id_message);
    bool table_fault_logged_ = false;
};

}  // namespace game
