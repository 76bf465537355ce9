// Soldier health and death; see enemy_damage.h.
#include "game/enemies/enemy_damage.h"

#include "game/audio/audio_messages.h"
#include "game/enemies/damage_amount.h"
#include "game/enemies/enemy_messages.h"
#include "game/enemies/kill_count.h"
#include "game/enemies/soldier_phase.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"

namespace game {

namespace {
constexpr int kBlastHit = 1000;
const glm::quat kNoRotation{1, 0, 0, 0};

// A phase is asked whether it is on when its turn comes: an earlier one may
// have switched it on or off.
bool is_on(const soldier_phase* p) { return !p->is_destroyed() && p->is_active_and_enabled(); }
}  // namespace

std::vector<soldier_phase*> enemy_damage::phases() const {
    return game_object().get_components<soldier_phase>();
}

void enemy_damage::awake() {
    // The wave spawner alarms a soldier right after creating it, before its
    // first frame, so the animator must be known from the start.
    if (!animator) animator = game_object().get_component_in_children<engine::anim::AnimatorComponent>();
}

void enemy_damage::damage_is(float amount) {
    hit(truncate_amount(amount));
}

// The position is read before the hit, which may destroy this soldier. The effect is spawned even
// if the soldier was already dead and the hit was ignored.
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
    for (soldier_phase* p : phases())
        if (is_on(p)) p->hit_reaction();
}

void enemy_damage::die() {
    engine::GameObject& self = game_object();
    for (soldier_phase* p : phases())
        if (is_on(p)) p->release_held_position();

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
    for (soldier_phase* p : phases()) {
        if (p->is_destroyed() || !(p->hears_alarm_when_off() || p->is_active_and_enabled())) continue;
        if (!p->alarm()) continue;
        if (!animator)
            animator = game_object().get_component_in_children<engine::anim::AnimatorComponent>();
        if (engine::anim::AnimatorComponent* a = animator.get()) a->set_bool("scared_run", true);
    }
}

void enemy_damage::golden_shot_stop_navmesh_agent() {
    for (soldier_phase* p : phases())
        if (is_on(p)) p->golden_stop();
}

// An unset template means no effect, so blood and explosions are optional for each soldier.
void enemy_damage::spawn_here(const engine::TemplateRef& effect, const glm::vec3& position) {
    if (effect) engine().instantiate(effect, position, kNoRotation);
}

}  // namespace game
