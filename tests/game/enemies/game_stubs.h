// Test-only stand-ins for what enemy and player code reaches in other parts of
// the game and in engine services not bridged yet: the level's counters, the
// HUD, the announcer, soldier movement, animator, clip player, rigid body,
// renderer, screen texture, projectile impact and the level record. Each
// registers under the name the real one uses and records what it was asked.
#pragma once

#include <string>
#include <vector>

#include "game/core/play_state.h"
#include "game/enemies/aimed_shot.h"
#include "game/enemies/vehicles/DamageBase.h"
#include "platform/data/registry.h"
#include "platform/object/engine.h"

namespace stubs {

/// The level's shared values: the play state's, under the names the tests use.
struct Counters {
    // The counters are references bound to the members of game::play_state, so a write through
    // either name changes the same variable and nothing has to be synchronised between test and
    // game code.
    static inline int& level_no = game::play_state.level_no;
    static inline int& soldier_killed = game::play_state.soldier_killed;
    static inline bool& is_golden_bullet = game::play_state.golden_bullet;
    static inline int& play_mode = game::play_state.mode;
    // The play state is reset first and the two values are set after it, because the reset works
    // on the same variables and would overwrite them. A test therefore begins in running mode on
    // level 1.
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
    // Copies the kill count as it stands at the moment of the call. If the HUD is told before the
    // counter is raised, kills_shown keeps the old number until the next call.
    void update_soldier_killed() { kills_shown = Counters::soldier_killed; }
    // Stores one row of integers per call, in call order, so a test can check both how often the
    // items were reported and with which values.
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
    // Counts exact matches of the whole name. Each comparison adds 0 or 1, so a name that was not
    // called gives 0.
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
struct Movement1 : Recorder {
    void start_firing() { calls.push_back("start_firing"); }
};
struct Movement2 : Recorder {
    void hit_play_2() { calls.push_back("hit_play_2"); }
    void start_action() { calls.push_back("start_action"); }
    void stop_movement() { calls.push_back("stop_movement"); }
    void release_position() { calls.push_back("release_position"); }
};
struct Attacker : Recorder {
    void play_hit_2() { calls.push_back("play_hit_2"); }
    void stop_movement() { calls.push_back("stop_movement"); }
    void release_position() { calls.push_back("release_position"); }
};
/// Anything that answers "start_shooting" (to see who was alarmed).
struct Alarmable : Recorder {
    void start_shooting() { calls.push_back("start_shooting"); }
};

// Keeps only the bools that were switched on. The argument is a list of name and value, for
// example ["run", true], which appends "run". A false value or a list of another length leaves no
// trace.
struct Animator : engine::Component {
    std::vector<std::string> bools_set;
    void set_bool(engine::Value v) {
        const auto& l = v.as_list();
        if (l.size() == 2 && l[1].as_bool()) bools_set.push_back(l[0].as_string());
    }
};

/// A clip player whose clips all last `clip_length` game seconds.
struct Animation : engine::Component {
    float clip_length = 1.0f;
    std::string playing;
    double started = -1.0;
    std::vector<std::string> fades;
    std::vector<std::string> speeds;
    int stops = 0;
    // Takes the clip name from the first list element and ignores the rest. The start time is
    // taken anew on each call, so fading to the clip that is already playing restarts its
    // duration. An empty list throws from at().
    void cross_fade(engine::Value v) {
        playing = v.as_list().at(0).as_string();
        started = engine().time().time;
        fades.push_back(playing);
    }
    // True only for the clip last faded to, and only until clip_length has passed. With a length
    // of 1.0 and a start at 2.0 it is true at 2.5 and false from 3.0 on, because the comparison is
    // strict.
    bool is_playing(std::string clip) {
        return clip == playing && engine().time().time - started < double(clip_length);
    }
    // Clearing the name is what ends the clip: is_playing() then answers false for a named clip,
    // even though the start time is left as it was.
    void stop() {
        ++stops;
        playing.clear();
    }
    // Records which clip had its speed set. The speed value that follows in the list is not kept.
    void set_speed(engine::Value v) { speeds.push_back(v.as_list().at(0).as_string()); }
};

struct Rigidbody : engine::Component {
    bool is_kinematic = true;
    bool use_gravity = false;
};

struct MeshRenderer : engine::Component {
    std::string main_texture;
};

struct ScreenTexture : engine::Component {
    glm::vec4 color{1.0f, 0.0f, 0.0f, 1.0f};
};

/// A projectile's impact component.
struct Damage : game::DamageBase {
    // A second name for the inherited member, bound to the same integer. The base has to be named
    // explicitly because inside this struct the plain word Damage means the struct itself.
    int& damage = DamageBase::Damage;
    int actives = 0;
    void Active() { ++actives; }
};

struct BulletMover : game::aimed_shot {};

struct ArrayStartPos : engine::Component {
    engine::ObjectRef player_start_pos;
};

inline void register_all(engine::Registry& r) {
    // Counters::level_no is a reference, so its address is that of the integer inside the play
    // state, and the registry reads and writes the live value.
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
    r.component<Movement1>("enemy_movement1").op("start_firing", &Movement1::start_firing);
    r.component<Movement2>("enemy_movement2")
        .op("hit_play_2", &Movement2::hit_play_2)
        .op("start_action", &Movement2::start_action)
        .op("stop_movement", &Movement2::stop_movement)
        .op("release_position", &Movement2::release_position);
    r.component<Attacker>("enemy_attacking_1")
        .op("play_hit_2", &Attacker::play_hit_2)
        .op("stop_movement", &Attacker::stop_movement)
        .op("release_position", &Attacker::release_position);
    r.component<Alarmable>("AlarmStub").op("start_shooting", &Alarmable::start_shooting);
    r.component<Animator>("Animator").op("set_bool", &Animator::set_bool);
    r.component<Animation>("Animation")
        .field("clip_length", &Animation::clip_length)
        .op("cross_fade", &Animation::cross_fade)
        .op("is_playing", &Animation::is_playing)
        .op("stop", &Animation::stop)
        .op("set_speed", &Animation::set_speed);
    r.component<Rigidbody>("Rigidbody")
        .field("is_kinematic", &Rigidbody::is_kinematic)
        .field("use_gravity", &Rigidbody::use_gravity);
    r.component<MeshRenderer>("MeshRenderer").field("main_texture", &MeshRenderer::main_texture);
    r.component<ScreenTexture>("ScreenTexture").field("color", &ScreenTexture::color);
    // The field is given as the base's member because C++ has no pointer to a reference member,
    // which rules out Damage::damage. That pointer belongs to DamageBase, and the value type is
    // spelled out beside it.
    r.component<Damage>("Damage").field<int>("Damage", &game::DamageBase::Damage).op("Active", &Damage::Active);
    // BulletMover declares nothing of its own, so target is a member inherited from aimed_shot and
    // the pointer has the base's type, as with the damage field above.
    r.component<BulletMover>("enemy_bullet_mover").field<glm::vec3>("target", &BulletMover::target);
    r.component<ArrayStartPos>("array_start_pos")
        .field("player_start_pos", &ArrayStartPos::player_start_pos);
}

}  // namespace stubs
