// Test-only stand-ins for what enemy and player code reaches in other parts of
// the game: the level's counters, the HUD, the announcer, a soldier's movement
// phases, projectile impact and the level record. Those reached by message
// register under the name the real one answers to; each records what it was
// asked. Engine services (animator, clip player, rigid body, renderer) are the
// real components.
#pragma once

#include <string>
#include <vector>

#include "game/core/play_state.h"
#include "game/enemies/aimed_shot.h"
#include "game/enemies/impact_base.h"
#include "game/enemies/soldier_phase.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace stubs {

/// The level's shared values: the play state's, under the names the tests use.
struct Counters {
    static inline int& level_no = game::play_state.level_no;
    static inline int& soldier_killed = game::play_state.soldier_killed;
    static inline bool& is_golden_bullet = game::play_state.golden_bullet;
    static inline int& play_mode = game::play_state.mode;
    static void reset() {
        game::reset_play_state();
        play_mode = game::mode_running;
        level_no = 1;
    }
};

/// The HUD on "ingamegui".
struct InGameGUI : engine::Component {
    int kills_shown = 0;
    int player_dead_count = 0;
    std::vector<int> health_reports;
    std::vector<std::vector<int>> item_reports;
    void update_soldier_killed() { kills_shown = Counters::soldier_killed; }
    void set_items_gui_values(engine::Value v) {
        std::vector<int> row;
        for (const auto& e : v.as_list()) row.push_back(e.as_int());
        item_reports.push_back(row);
    }
    void health_changes(int d) { health_reports.push_back(d); }
    void player_dead() { ++player_dead_count; }
};

/// Base of the receivers that record the names of the operations called on them.
struct Recorder : engine::Component {
    std::vector<std::string> calls;
    int count(const std::string& what) const {
        int n = 0;
        for (auto& c : calls) n += (c == what);
        return n;
    }
};
/// On "interactive_sound".
struct Voice : Recorder {
    void enemy_die_play() { calls.push_back("enemy_die_play"); }
};
/// On the main camera.
struct CameraSounds : Recorder {
    void play_player_killed_sound() { calls.push_back("play_player_killed_sound"); }
};
/// A soldier phase that records what the soldier's health asked of it, under
/// the names of the real phase's operations.
struct PhaseRecorder : game::soldier_phase {
    std::vector<std::string> calls;
};
/// Type-1 legs: hear the alarm even when off, and run scared.
struct Movement1 : PhaseRecorder {
    bool alarm() override {
        calls.push_back("start_firing");
        return true;
    }
    bool hears_alarm_when_off() const override { return true; }
};
/// Type-2 wandering phase.
struct Movement2 : PhaseRecorder {
    void hit_reaction() override { calls.push_back("hit_play_2"); }
    bool alarm() override {
        calls.push_back("start_action");
        return false;
    }
    void golden_stop() override { calls.push_back("stop_movement"); }
    void release_held_position() override { calls.push_back("release_position"); }
};
/// Type-2 attacking phase: not alarmed.
struct Attacker : PhaseRecorder {
    void hit_reaction() override { calls.push_back("play_hit_2"); }
    void golden_stop() override { calls.push_back("stop_movement"); }
    void release_held_position() override { calls.push_back("release_position"); }
};
/// Anything that answers "start_shooting" (to see who was alarmed).
struct Alarmable : Recorder {
    void start_shooting() { calls.push_back("start_shooting"); }
};

/// A projectile's impact component.
struct Impact : game::impact_base {
    int& damage = impact_base::Damage;
    int actives = 0;
    void Active() { ++actives; }
};

struct BulletMover : game::aimed_shot {};

struct ArrayStartPos : engine::Component {
    engine::ObjectRef player_start_pos;
};

inline void register_all(engine::Registry& r) {
    r.static_field("GameManager", "level_no", &Counters::level_no);
    r.static_field("GameManager", "soldier_killed", &Counters::soldier_killed);
    r.static_field("play_mode", "Mode", &Counters::play_mode);
    r.static_field("golden_effect_controller", "is_golden_bullet", &Counters::is_golden_bullet);
    r.component<InGameGUI>("InGameGUI")
        .op("update_soldier_killed", &InGameGUI::update_soldier_killed)
        .op("set_items_gui_values", &InGameGUI::set_items_gui_values)
        .op("health_changes", &InGameGUI::health_changes)
        .op("player_dead", &InGameGUI::player_dead);
    r.component<Voice>("VoiceStub").op("enemy_die_play", &Voice::enemy_die_play);
    r.component<CameraSounds>("CameraSoundsStub")
        .op("play_player_killed_sound", &CameraSounds::play_player_killed_sound);
    // Found by type, so under names of their own.
    r.component<Movement1>("Movement1Stub");
    r.component<Movement2>("Movement2Stub");
    r.component<Attacker>("AttackerStub");
    r.component<Alarmable>("AlarmStub").op("start_shooting", &Alarmable::start_shooting);
    r.component<Impact>("Damage").field<int>("Damage", &game::impact_base::Damage).op("Active", &Impact::Active);
    r.component<BulletMover>("enemy_bullet_mover").field<glm::vec3>("target", &BulletMover::target);
    r.component<ArrayStartPos>("array_start_pos")
        .field("player_start_pos", &ArrayStartPos::player_start_pos);
}

}  // namespace stubs
