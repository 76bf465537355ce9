// Soldier health and death; see enemy_damage.h.
#include "game/enemies/enemy_damage.h"

#include "game/audio/audio_messages.h"
#include "game/enemies/damage_amount.h"
#include "game/enemies/enemy_messages.h"
#include "game/enemies/kill_count.h"
#include "game/enemies/engine_seams.h"
#include "game/enemies/shared_state.h"
#include "platform/object/engine.h"

namespace game {

namespace {
constexpr int kBlastHit = 1000;
const glm::quat kNoRotation{1, 0, 0, 0};
}  // namespace

void enemy_damage::awake() {
    // The wave spawner alarms a soldier right after creating it, before its
    // first frame, so the animator must be known from the start.
    if (!animator) animator = seams::find_animator(game_object());
}

void enemy_damage::damage_is(float amount) {
    hit(truncate_amount(amount));
}

void enemy_damage::die_with_barrel_explosion() {
    glm::vec3 at = transform().position();
    hit(kBlastHit);
    spawn_here(barrel_explosion, at);
}

void enemy_damage::die_with_air_strike() {
    glm::vec3 at = transform().position();
    hit(kBlastHit);
    spawn_here(explosion_prefeb, at);
}

void enemy_damage::hit(int amount) {
    if (is_dead) return;
    health_value = lower_health(health_value, amount);
    spawn_here(blood_prefab, transform().position());
    if (engine::GameObject* bar = health_dis_contrl.get())
        bar->send(msg::change_health, health_value);
    if (health_value <= 0) {
        is_dead = true;
        die();
        return;
    }
    // Type-2 soldiers react to the hit in whichever phase they are in.
    shared::call(shared::active_component_named(game_object(), "enemy_movement2"), "hit_play_2");
    shared::call(shared::active_component_named(game_object(), "enemy_attacking_1"), "play_hit_2");
}

void enemy_damage::die() {
    engine::GameObject& self = game_object();
    shared::call(shared::active_component_named(self, "enemy_movement2"), "release_position");
    shared::call(shared::active_component_named(self, "enemy_attacking_1"), "release_position");

    self.set_tag("dead_soldier");
    count_soldier_kill(engine());
    if (engine::GameObject* voice = engine().find_with_tag("interactive_sound"))
        voice->send(msg::enemy_die_play);

    if (dead_rag_doll) {
        if (engine::GameObject* body =
                engine().instantiate(dead_rag_doll, transform().position(), transform().rotation()))
            body->send(msg::texture_is, text_no);
    }
    engine().destroy(&self);
}

void enemy_damage::start_shooting() {
    if (engine::Component* m1 = shared::component_named(game_object(), "enemy_movement1")) {
        shared::call(m1, "start_firing");
        if (!animator) animator = seams::find_animator(game_object());
        seams::animator_set_bool(animator.get(), "scared_run", true);
    }
    shared::call(shared::active_component_named(game_object(), "enemy_movement2"), "start_action");
}

void enemy_damage::golden_shot_stop_navmesh_agent() {
    shared::call(shared::active_component_named(game_object(), "enemy_movement2"), "stop_movement");
    shared::call(shared::active_component_named(game_object(), "enemy_attacking_1"),
                 "stop_movement");
}

void enemy_damage::spawn_here(const engine::TemplateRef& effect, const glm::vec3& position) {
    if (effect) engine().instantiate(effect, position, kNoRotation);
}

}  // namespace game
