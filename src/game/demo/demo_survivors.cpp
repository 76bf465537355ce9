// The survivors of a run that ran out of time; see demo_survivors.h.
#include "game/demo/demo_survivors.h"

#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

#include "game/core/play_state.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/enemies/movement/enemy_movement1.h"
#include "game/enemies/movement/enemy_movement2.h"
#include "game/player/weapon/Gun.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace game {

namespace {

// Takes a snapshot of the enemies still active in the scene and writes it out as JSON.
// demo_survivors gathers objects by tag, asks describe_soldier for the phase, point and health of
// soldiers, and tests by ray casts from the main camera whether each one can be seen.
// demo_survivors_json then builds the text by hand from small helpers that append to one string.
// Nothing in the scene is changed, and no state is kept between calls.
void put(float (&out)[3], const glm::vec3& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

bool part_of(engine::GameObject* part, engine::GameObject& enemy) {
    // A ray may hit a limb rather than the root, so a hit on any descendant counts as the enemy; a
    // null part does not.
    return part && (part == &enemy || part->transform().is_child_of(&enemy.transform()));
}

/// Whether a line from the view to the middle of one of its solid parts meets it first.
bool in_sight(engine::Engine& e, engine::GameObject& enemy) {
    engine::GameObject* cam = e.main_camera();
    auto* physics = e.system<engine::physics::PhysicsSystem>();
    if (!cam || !physics) return false;
    std::vector<engine::physics::Collider*> parts = enemy.get_components_in_children<engine::physics::Collider>();
    if (auto* own = enemy.get_component<engine::physics::Collider>()) parts.push_back(own);
    const glm::vec3 eye = cam->transform().position();
    for (engine::physics::Collider* c : parts) {
        if (c->is_trigger || !c->game_object().active_in_hierarchy()) continue;
        const glm::vec3 to = c->transform().transform_point(c->center) - eye;
        const float d = glm::length(to);
        // A part centred on the eye gives no direction, and dividing by its distance would spoil
        // the ray.
        if (d < 1e-3f) continue;
        engine::physics::Ray ray;
        ray.origin = eye;
        ray.direction = to / d;
        // The ray runs one unit past the part's centre so that it does not stop short of it. Only
        // the first hit counts: if a wall is met before the enemy, the next part is tried.
        auto hit = physics->raycast(ray, d + 1.0f, engine::physics::LayerMask::all_except(Gun::kSkippedLayer));
        if (hit && part_of(hit->object, enemy)) return true;
    }
    return false;
}

std::string agent_state(const engine::nav::NavMeshAgent* agent) {
    // Each text starts with a space because it is appended to the phase, as in "cover stands 2
    // path stopped v=0.00".
    if (!agent || !agent->enabled()) return " no-agent";
    if (!agent->is_on_navmesh()) return " off-mesh";
    char buf[64];
    std::snprintf(buf, sizeof buf, " %s%s v=%.2f", agent->has_path() ? "path" : "no-path",
                  agent->is_stopped() ? " stopped" : "", glm::length(agent->velocity()));
    return buf;
}

/// What the soldier's active phase is doing, and its point.
void describe_soldier(engine::GameObject& o, demo_survivor& s) {
    auto* agent = o.get_component<engine::nav::NavMeshAgent>();
    // The first enabled movement component in this chain decides the description, so the order
    // matters if more than one is enabled. enemy_controller comes last and is tested only for
    // being present, not for being enabled.
    if (auto* m1 = o.get_component<enemy_movement1>(); m1 && m1->enabled()) {
        if (!m1->firing_mode_activated) {
            s.state = "patrol";
            s.has_point = bool(m1->target_transform);
            put(s.point, m1->target_point_wand);
        } else {
            // The pillar flag wins over crouching when both are set.
            s.state = m1->pillar_bool ? "cover pillar" : m1->crouching ? "cover firing stand" : "cover";
            s.state += " stands " + std::to_string(m1->fifteen_times);
            s.has_point = bool(m1->target_transform_for_firing);
            put(s.point, m1->target_point_firing);
        }
    } else if (auto* a = o.get_component<enemy_attacking_1>(); a && a->enabled()) {
        s.state = a->is_running ? "attacking running" : "attacking " + a->current_state_name;
        s.state += " point " + std::to_string(a->mover_pos_number);
        // Shots are left out while running. A standing soldier with shoot_counter 2 and
        // max_shooting_allowed 5 ends in "shots 2/5".
        if (!a->is_running)
            s.state += " shots " + std::to_string(a->shoot_counter) + "/" + std::to_string(a->max_shooting_allowed);
        if (a->target_transform) {
            s.has_point = true;
            put(s.point, a->target_transform->transform().position());
        }
    } else if (auto* m2 = o.get_component<enemy_movement2>(); m2 && m2->enabled()) {
        s.state = m2->is_normal_moving ? "wandering walking" : "wandering " + m2->current_state_name;
        if (m2->target_transform) {
            s.has_point = true;
            put(s.point, m2->target_transform->transform().position());
        }
    } else if (auto* c = o.get_component<enemy_controller>()) {
        s.state = std::string(c->is_paratrooper ? "paratrooper" : "standing") + (c->is_running ? " coming" : " firing");
        s.health = c->health_value;
    } else {
        s.state = "soldier";
    }
    // This replaces the health taken from enemy_controller when both components exist; with
    // neither, health stays 0.
    if (auto* d = o.get_component<enemy_damage>()) s.health = d->health_value;
    s.state += agent_state(agent);
    // Soldiers hold still while a golden bullet flies; one that never lands holds them for good.
    if (play_state.golden_bullet) s.state += " held by the golden bullet";
}

void number(std::string& out, float v) {
    char buf[32];
    // JSON has no notation for NaN or infinity, so such a value is written as 0.00 to keep the
    // report parseable.
    std::snprintf(buf, sizeof buf, "%.2f", std::isfinite(v) ? v : 0.0f);
    out += buf;
}

void triple(std::string& out, const float (&v)[3]) {
    out += '[';
    for (int i = 0; i < 3; ++i) {
        if (i) out += ',';
        number(out, v[i]);
    }
    out += ']';
}

/// Names are the level's own, but quote them safely all the same.
void quoted(std::string& out, const std::string& text) {
    out += '"';
    for (char ch : text) {
        // A quote or backslash gets a backslash before it, so a"b is written as a\"b.
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            // JSON forbids raw control characters in strings. The cast to unsigned matters where
            // char is signed: without it, UTF-8 bytes above 0x7f would be negative and be blanked
            // too.
            out += ' ';
        } else {
            out += ch;
        }
    }
    out += '"';
}

}  // namespace

std::vector<demo_survivor> demo_survivors(engine::Engine& e) {
    std::vector<demo_survivor> out;
    // The tags are searched in turn, so objects tagged as soldiers come before the others in the
    // list.
    for (const char* tag : {"enemy_soldier", "Enemy"}) {
        for (engine::GameObject* o : e.find_all_with_tag(tag)) {
            if (!o || o->is_destroyed() || !o->active_in_hierarchy()) continue;
            demo_survivor s;
            s.name = o->name();
            put(s.position, o->transform().position());
            if (o->compare_tag("enemy_soldier")) describe_soldier(*o, s);
            else s.state = "vehicle";
            s.seen = in_sight(e, *o);
            out.push_back(std::move(s));
        }
    }
    return out;
}

std::string demo_survivors_json(const std::vector<demo_survivor>& survivors) {
    std::string out = "[";
    for (const demo_survivor& s : survivors) {
        // A length above 1 means something already follows the opening bracket, so a comma is due.
        // An empty list comes out as "[]".
        if (out.size() > 1) out += ',';
        out += "{\"name\":";
        quoted(out, s.name);
        out += ",\"state\":";
        quoted(out, s.state);
        out += ",\"at\":";
        triple(out, s.position);
        if (s.has_point) {
            out += ",\"point\":";
            triple(out, s.point);
        }
        out += s.seen ? ",\"seen\":true" : ",\"seen\":false";
        out += ",\"health\":" + std::to_string(s.health) + "}";
    }
    return out + "]";
}

}  // namespace game
