// enemy_spawner: waves of soldiers and the vehicles that follow them.
#include "game/level/enemy_spawner.h"

#include "game/audio/audio_messages.h"
#include "game/core/keys.h"
#include "game/enemies/enemy_messages.h"
#include "game/level/GameManager.h"
#include "game/level/array_start_pos.h"
#include "game/level/class_of_trans.h"
#include "game/level/game_starter.h"
#include "game/level/level_messages.h"
#include "game/level/play_mode.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/scene/loader.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {
// Runs a level's waves as a small state machine: wait until few soldiers are left, make one
// soldier per frame, then close the wave and add vehicles. awake settles the level number and the
// rocket total, start uses that number to look up spawn points and wave sizes, and update drives
// the states through can_gen_enemies and number_to_generate. Closing the last wave sets the shared
// flag in GameManager that lets its victory check begin.
constexpr const char* kTableFault = "problem is with the level number and array in enemy_spawner";

// The lower bound matters because a negative index cast to size_t would become huge.
bool valid_index(const std::vector<int>& table, int i) { return i >= 0 && i < int(table.size()); }

/// The point at `index` of a list, or nullptr.
engine::GameObject* point_at(const std::vector<engine::ObjectRef>& list, int index) {
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[size_t(index)].get();
}

class_of_trans* points_tagged(engine::Engine& eng, const char* tag) {
    engine::GameObject* o = eng.find_with_tag(tag);
    return o ? o->get_component<class_of_trans>() : nullptr;
}
}  // namespace

// A table of three entries covers levels 0 to 2, so level 3 gets `safe`. The logged flag is shared
// with awake, which keeps the message to one line per spawner.
int enemy_spawner::level_entry(const std::vector<int>& table, int level, int safe) {
    if (valid_index(table, level)) return table[size_t(level)];
    if (!table_fault_logged_) engine::log::info(kTableFault);
    table_fault_logged_ = true;
    return safe;
}

void enemy_spawner::awake() {
    level_no = game_starter::corrected_level_no();
    if (level_no == 0) level_no = 1;
    if (valid_index(number_of_helis, level_no) && valid_index(number_of_humvees, level_no)) {
        max_rockets = number_of_helis[size_t(level_no)] + number_of_humvees[size_t(level_no)];
    } else {
        max_rockets = 3;
        if (!table_fault_logged_) engine::log::info(kTableFault);
        table_fault_logged_ = true;
    }
    engine::store::SettingsStore* st = engine().store();
    if (st) keys::init_if_missing(*st, keys::saved_missiles);
    if (engine::GameObject* gui = engine().find_with_tag("ingamegui")) {
        gui_script = gui;
        play_mode::set_total_level_rockets(max_rockets);
    } else {
        engine::log::info("enemy spawner::: issue in finding ingamegui script");
    }
    if (st) max_rockets += keys::get(*st, keys::saved_missiles);
}

void enemy_spawner::start() {
    engine::Engine& eng = engine();
    can_gen_enemies = false;
    waves_completed = false;
    if (engine::GameObject* env = eng.find_with_tag("env"))
        if (auto* rec = env->get_component<array_start_pos>()) start_positions_script = rec;
    max_start_pos = start_positions_script ? int(start_positions_script->array_enemy_pos.size()) : 0;
    current_wave = 0;
    max_waves = level_entry(number_of_waves, level_no, 1);

    // A point list set in the editor is kept when no tagged object is found. Drones have no lookup
    // here, so their list, count and first index keep their scene values.
    if (class_of_trans* p = points_tagged(eng, "humvee_spawn_pos")) start_pos_script = p;
    max_humvee_start_pos = start_pos_script ? int(start_pos_script->trasn.size()) : 0;
    humvee_rand_pos = eng.random().range(0, max_humvee_start_pos);
    if (class_of_trans* p = points_tagged(eng, "heli_spawn_pos")) heli_start_pos = p;
    max_heli_start_pos = heli_start_pos ? int(heli_start_pos->trasn.size()) : 0;
    ran_heli_start_pos = eng.random().range(0, max_heli_start_pos);

    if (level_no >= 1 && level_no < int(max_number_of_waves.size())) {
        max_of_wave = max_number_of_waves[size_t(level_no)];
    } else {
        max_of_wave = eng.random().range(10, 15);
        engine::log::info("maximum number of waves is not defined in aray");
    }
}

void enemy_spawner::update() {
    // Also covers a level with 0 waves, where finish_wave never runs to set the shared flag.
    if (current_wave >= max_waves) {
        if (!waves_completed) GameManager::waves_completed = true;
        waves_completed = true;
        return;
    }
    if (!can_gen_enemies) {
        if (counter < 5) ++counter;  // never reset; held at 5 once the checks run
        if (counter < 5) return;
        if (engine().count_with_tag("enemy_soldier") > min_enemies) return;
        begin_wave();
    } else if (number_to_generate >= 1) {
        make_soldier();
    } else {
        finish_wave();
    }
}

void enemy_spawner::begin_wave() {
    number_to_generate = max_of_wave;
    can_gen_enemies = true;
    start_rand = 0;
    if (engine::GameObject* voice = engine().find_with_tag("interactive_sound")) voice->send(msg::play_wave_sound);
}

void enemy_spawner::make_soldier() {
    engine::Engine& eng = engine();
    engine::GameObject* at = start_positions_script ? point_at(start_positions_script->array_enemy_pos, start_rand)
                                                    : nullptr;
    glm::vec3 pos = at ? at->transform().position() : transform().position();
    if (engine::GameObject* s = eng.instantiate(enemy_soldier_prefab, pos, glm::quat(1, 0, 0, 0))) {
        s->send(msg::start_shooting, engine::SendOptions::DontRequireReceiver);
        s->send(msg::my_spawn_id, start_rand);
    }
    --number_to_generate;
    ++start_rand;
    if (start_rand >= max_start_pos) start_rand = 0;
}

// The wave is counted first so that the test for the last wave below includes it. With 3 waves and
// 5 helicopters, one follows each wave and the last call then makes the remaining 2.
void enemy_spawner::finish_wave() {
    ++current_wave;
    can_gen_enemies = false;
    if (heli_generated < level_entry(number_of_helis, level_no, 0)) {
        make_heli();
        ++heli_generated;
    }
    if (humvee_generated < level_entry(number_of_humvees, level_no, 0)) {
        make_humvee();
        ++humvee_generated;
    }
    if (drone_generated < level_entry(number_of_drone, level_no, 0)) {
        make_drone();
        ++drone_generated;
    }
    if (current_wave < max_waves) return;
    // Raised before the owed vehicles exist, yet GameManager still waits until its quotas are
    // destroyed.
    GameManager::waves_completed = true;
    for (int owed = level_entry(number_of_humvees, level_no, 0); humvee_generated < owed; ++humvee_generated)
        make_humvee();
    for (int owed = level_entry(number_of_helis, level_no, 0); heli_generated < owed; ++heli_generated) make_heli();
    for (int owed = level_entry(number_of_drone, level_no, 0); drone_generated < owed; ++drone_generated)
        make_drone();
}

void enemy_spawner::make_vehicle(const engine::TemplateRef& tmpl, class_of_trans* points, int& index, int count,
                                 const engine::Message<int>& id_message) {
    if (!tmpl) return;
    engine::GameObject* at = points ? point_at(points->trasn, index) : nullptr;
    if (!at) engine::log::warning("enemy_spawner: no spawn point " + std::to_string(index) + " for " + tmpl->name() +
                                  "; made at the spawner");
    glm::vec3 pos = at ? at->transform().position() : transform().position();
    if (engine::GameObject* v = engine().instantiate(tmpl, pos, glm::quat(1, 0, 0, 0)))
        v->send(id_message, index);
    ++index;
    if (index >= count) index = 0;
}

void enemy_spawner::make_heli() {
    make_vehicle(heli_prefab, heli_start_pos.get(), ran_heli_start_pos, max_heli_start_pos, msg::my_spawn_id);
}

void enemy_spawner::make_humvee() {
    make_vehicle(humvee_prefab, start_pos_script.get(), humvee_rand_pos, max_humvee_start_pos, msg::set_spawn_id);
}

void enemy_spawner::make_drone() {
    make_vehicle(drone_prefab, drone_start_pos.get(), ran_drone_start_pos, max_drone_start_pos, msg::my_spawn_id);
}

void enemy_spawner::invoke_humvees() {
    humvee_rand_pos = engine().random().range(0, max_humvee_start_pos);
    int n = level_entry(number_of_humvees, level_no, 0);
    for (int i = 1; i <= n; ++i) invoke(msg::make_humvee.name(), 10.0f * float(i));
}

void enemy_spawner::invoke_heli() {
    int n = level_entry(number_of_helis, level_no, 0);
    for (int i = 1; i <= n; ++i) invoke(msg::make_heli.name(), 12.0f * float(i));
}

void enemy_spawner::invoke_drone() {
    int n = level_entry(number_of_drone, level_no, 0);
    for (int i = 1; i <= n; ++i) invoke(msg::make_drone.name(), 12.0f * float(i));
}

}  // namespace game
