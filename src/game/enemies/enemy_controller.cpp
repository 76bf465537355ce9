// Self-contained soldier; see enemy_controller.h.
#include "game/enemies/enemy_controller.h"

#include <glm/geometric.hpp>

#include "game/core/play_state.h"
#include "game/enemies/aimed_shot.h"
#include "game/enemies/damage_amount.h"
#include "game/enemies/enemy_messages.h"
#include "game/enemies/impact_base.h"
#include "game/enemies/kill_count.h"
#include "platform/anim/animation_component.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {
// A spawn point at height 10 gives a start at 60 and a landing point at 9.7, so the whole drop is
// 50.3 units.
constexpr float kDropHeight = 50.0f;    // paratroopers start this high above their spawn point
constexpr float kLandingOffset = 0.3f;  // and land this far below it
// Each move uses one frame's time but happens every fifth frame, so the real speed is 45 / 5 = 9
// units a second and the drop takes about 5.6 seconds.
constexpr float kDescentSpeed = 45.0f;  // units per second of frame time, on every fifth frame
constexpr float kLandedDistance = 0.2f;
constexpr float kLandingWait = 0.5f;
constexpr float kBlastRange = 15.0f;
constexpr int kBlastDamage = 100;
// The comparison is strict: a bullet of 80 hurts just its target, one of 81 also blasts the
// others.
constexpr int kHeavyBullet = 80;  // above this a bullet blasts the soldiers around
constexpr int kPlainBulletDamage = 50;
constexpr int kStrikeDamage = 1000;
constexpr float kBodySeconds = 4.0f;
constexpr double kFallbackClipSeconds = 1.0;
const glm::quat kNoRotation{1, 0, 0, 0};

// Hands the body to physics. The fields are written, not set_kinematic(), so
// the change takes effect at the next physics step, as a scene edit would.
void drop(engine::physics::Rigidbody* body) {
    if (!body) return;
    body->is_kinematic = false;
    body->use_gravity = true;
}
}  // namespace

// Runs before start() so the landing point is taken from the spawn position before the soldier is
// lifted away from it.
void enemy_controller::awake() {
    if (!is_paratrooper) return;
    glm::vec3 spawn = transform().position();
    target_point = spawn - glm::vec3(0.0f, kLandingOffset, 0.0f);
    transform().set_position(spawn + glm::vec3(0.0f, kDropHeight, 0.0f));
}

void enemy_controller::start() {
    // A short list is not fatal: clip() returns an empty name for a missing entry and play_clip()
    // ignores it.
    if (animations.size() <= size_t(kStartClip))
        engine::log::warning("enemy_controller on " + game_object().path() +
                             " needs 8 clip names in animations");
    // Without a tagged player, player_pos keeps the value it already had, and the soldier faces
    // and aims by that.
    if (engine::GameObject* p = engine().find_with_tag("Player")) {
        player = p;
        player_pos = p->transform().position();
    }
    cam_transform = engine().main_camera();
    is_running = true;
    play_clip(clip(kStartClip), 0.01f);
    current_animation = clip(kStartClip);
    if (play_state.level_no <= 9)
        if (engine::GameObject* arrow = arrow_ptr.get()) arrow->set_active(true);
    float heading = float(engine().random().range(0, 360));
    transform().set_rotation(engine::euler_to_quat({0.0f, heading, 0.0f}));
    gameobject_rigid = game_object().get_component<engine::physics::Rigidbody>();
}

// Living soldiers act only while the game is running. A dead paratrooper gets past that check, so
// it loses its chute and falls in any play mode.
void enemy_controller::update() {
    if (is_dead || play_state.mode != mode_running) {
        if (!is_dead || !is_paratrooper) return;
        if (engine::GameObject* chute = parachute_obj.get(); chute && chute->active_self())
            chute->set_active(false);
        // use_gravity doubles as the "already dropped" mark, since drop() sets it. A body that
        // explode() has handed to physics is therefore left alone here.
        if (engine::physics::Rigidbody* body = gameobject_rigid.get(); body && !body->use_gravity)
            drop(body);
        return;
    }
    if (is_running) {
        // The counter reaches 5 on the fifth frame, then starts again from 0.
        if (++counter > 4) {
            counter = 0;
            if (is_paratrooper) descend();
        }
    } else {
        face_player();
    }
    // The firing clip fires one bullet each time it starts over.
    if (!current_animation.empty() && !clip_playing(current_animation)) {
        // Switching current_animation is enough to change clips: the new one is not playing yet,
        // so it starts here, and a switch to the firing clip fires its first bullet at once.
        // During a golden bullet the clip still restarts but no bullet is made.
        play_clip(current_animation, 0.01f);
        if (current_animation == clip(kFireClip) && !play_state.golden_bullet) fire();
    }
}

void enemy_controller::descend() {
    glm::vec3 pos = transform().position();
    glm::vec3 to = target_point - pos;
    float dist = glm::length(to);
    float step = kDescentSpeed * engine().time().delta_time;
    // A step that would reach or pass the landing point ends exactly on it: with 0.5 left and a
    // step of 0.75 the soldier does not overshoot.
    pos = (dist <= step || dist <= 0.0f) ? target_point : pos + to * (step / dist);
    transform().set_position(pos);
    face_player();
    if (glm::distance(pos, target_point) < kLandedDistance) {
        if (engine::GameObject* chute = parachute_obj.get()) chute->set_active(false);
        // is_running stays true during the landing wait, so descend() keeps coming here; the flag
        // stops it from starting a second wait.
        if (!landing_pending_) start_routine(landing());
    }
}

engine::Routine enemy_controller::landing() {
    landing_pending_ = true;
    co_await engine::wait_seconds(kLandingWait);
    landing_pending_ = false;
    if (is_dead) co_return;  // a body keeps its death clip
    is_running = false;
    current_animation = clip(kFireClip);
}

void enemy_controller::fire() {
    if (!bullet_prefab) return;
    glm::vec3 muzzle =
        bullet_fire_pos ? bullet_fire_pos->transform().position() : transform().position();
    engine::GameObject* bullet = engine().instantiate(bullet_prefab, muzzle, kNoRotation);
    glm::vec3 aim = cam_transform ? cam_transform->transform().position() : player_pos;
    // Integer arguments give whole-number sideways offsets, while the height offset is a fraction
    // centred on -0.5, so shots tend to go a little low.
    int dx = engine().random().range(-2, 2);
    float dy = engine().random().range(-1.5f, 0.5f);
    glm::vec3 target = aim + glm::vec3(float(dx), dy, 0.0f);
    // Every fifth bullet goes straight at where the player stood.
    if (++bullet_count % 5 == 0) target = player_pos;
    if (aimed_shot* shot = bullet ? bullet->get_component<aimed_shot>() : nullptr)
        shot->target = target;
}

// A body can still be hit and bleed until it is removed; is_soldier_dead keeps the kill from being
// counted again.
void enemy_controller::on_trigger_enter(engine::GameObject& other) {
    if (!other.compare_tag("Bullet")) return;
    if (impact_base* impact = other.get_component<impact_base>()) {
        int amount = impact->Damage;
        health_value = lower_health(health_value, amount);
        send_health();
        if (amount > kHeavyBullet) {
            glm::vec3 here = transform().position();
            // The blast goes to every tagged soldier and explode() does the range check. It does
            // not spread further, because explode() sends no blast of its own.
            for (engine::GameObject* o : engine().find_all_with_tag("enemy_soldier"))
                if (o != &game_object()) o->send(msg::explode, here);
        }
    } else {
        health_value = lower_health(health_value, kPlainBulletDamage);
        send_health();
    }
    bleed();
    if (health_value <= 0 && !is_soldier_dead) {
        is_dead = true;
        if (engine::anim::AnimationComponent* p = clip_player()) p->stop();
        play_clip(clip(kDeathClip), 0.1f);
        current_animation = clip(kDeathClip);
        death_steps();
        other.send(msg::Active);
    }
}

// Truncation makes 49.9 cost 49 points, and a hit of 0.9 costs nothing yet still bleeds.
void enemy_controller::damage_is(float amount) {
    if (is_dead) return;
    health_value = lower_health(health_value, truncate_amount(amount));
    common_hit();
}

// The effect depends on is_dead after the hit, so a soldier with more than 1000 health survives
// without it.
void enemy_controller::die_with_air_strike() {
    if (is_dead) return;
    health_value = lower_health(health_value, kStrikeDamage);
    common_hit();
    if (is_dead && air_strike_explosion)
        engine().instantiate(air_strike_explosion, transform().position(), kNoRotation);
}

// A soldier exactly 15 units away is still hit. The body goes to physics before health is checked,
// so survivors are knocked over too.
void enemy_controller::explode(glm::vec3 centre) {
    if (is_dead || is_soldier_dead) return;
    if (glm::distance(transform().position(), centre) > kBlastRange) return;
    drop(gameobject_rigid.get());
    health_value = lower_health(health_value, kBlastDamage);
    send_health();
    bleed();
    if (health_value <= 0) {
        is_dead = true;
        if (engine::anim::AnimationComponent* p = clip_player()) p->set_speed(clip(kBlastDeathClip), 0.8f);
        play_clip(clip(kBlastDeathClip), 0.01f);
        current_animation = clip(kBlastDeathClip);
        death_steps();
    }
}

void enemy_controller::start_shooting() {
    if (is_paratrooper || is_dead) return;
    is_running = false;
    current_animation = clip(kFireClip);
}

// Callers must have turned away dead soldiers and lowered the health already; this shows the
// result and handles a death.
void enemy_controller::common_hit() {
    send_health();
    bleed();
    if (health_value > 0) return;
    is_dead = true;
    play_clip(clip(kDeathClip), 0.01f);
    current_animation = clip(kDeathClip);
    death_steps();
}

// The new tag takes the body out of later "enemy_soldier" searches. Removal is delayed, so
// update() can still drop a dead paratrooper meanwhile.
void enemy_controller::death_steps() {
    is_soldier_dead = true;
    game_object().set_tag("dead_soldier");
    count_soldier_kill(engine());
    engine().destroy(&game_object(), kBodySeconds);
}

void enemy_controller::send_health() {
    if (engine::GameObject* bar = health_dis_contrl.get())
        bar->send(msg::change_health, health_value);
}

void enemy_controller::bleed() {
    if (!blood_prefab) return;
    glm::vec3 at = blood_ins_pos ? blood_ins_pos->transform().position() : transform().position();
    engine().instantiate(blood_prefab, at, kNoRotation);
}

// Uses the position stored in start(), so the soldier does not turn after a moving player.
void enemy_controller::face_player() {
    transform().look_at(player_pos);
}

// The empty name is static because the function returns a reference that must outlive the call.
const std::string& enemy_controller::clip(int index) const {
    static const std::string none;
    return (index >= 0 && size_t(index) < animations.size()) ? animations[size_t(index)] : none;
}

// The search is done once and a failed one is remembered too, so changing `anim` or adding a clip
// player after the first call has no effect.
engine::anim::AnimationComponent* enemy_controller::clip_player() {
    if (!clip_player_looked_up_) {
        clip_player_looked_up_ = true;
        engine::GameObject* holder = anim ? anim.get() : &game_object();
        clip_player_ = holder->get_component_in_children<engine::anim::AnimationComponent>();
    }
    return clip_player_.get();
}

void enemy_controller::play_clip(const std::string& name, float fade) {
    if (name.empty()) return;
    if (engine::anim::AnimationComponent* p = clip_player()) {
        p->cross_fade(name, fade);
        return;
    }
    fallback_clip_ = name;
    fallback_started_at_ = engine().time().time;
}

// Without a clip player the name stops counting as playing after one second, which makes update()
// restart it and a firing soldier shoot about once a second.
bool enemy_controller::clip_playing(const std::string& name) {
    if (engine::anim::AnimationComponent* p = clip_player()) return p->is_playing(name);
    return name == fallback_clip_ &&
           engine().time().time - fallback_started_at_ < kFallbackClipSeconds;
}

}  // namespace game
