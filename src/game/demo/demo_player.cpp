// The demo player; see demo_player.h.
#include "game/demo/demo_player.h"

#include <cmath>
#include <limits>
#include <vector>

#include "game/demo/demo_finger.h"
#include "game/enemies/enemy_controller.h"
#include "game/level/game_starter.h"
#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/FPSInputController.h"
#include "game/player/weapon/Gun.h"
#include "game/player/weapon/GunHanddle.h"
#include "game/player/weapon/MouseLook.h"
#include "game/player/weapon/weapon_console.h"
#include "game/core/play_state.h"
#include "game/enemies/vehicles/heli_controller.h"
#include "game/enemies/vehicles/bird_movement_1.h"
#include "game/player/weapon/centre_ray.h"
#include "game/player/weapon/view_camera.h"
#include "platform/ui/ui_components.h"
#include "game/ui/InGameGUI.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace game {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
/// Share of the weapon's view kick that fades each frame, as a player learns it.
constexpr float kKickFade = 1.0f / 40.0f;

/// Heading (degrees about Y, +X of +Z) and elevation (degrees up) of a direction.
glm::vec2 heading_up(const glm::vec3& dir) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return glm::vec2(0.0f);
    const glm::vec3 d = dir / len;
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::asin(glm::clamp(d.y, -1.0f, 1.0f)))};
}

float wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a - 180.0f;
}

float angle_between(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 180.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

bool is_enemy(const engine::GameObject& o) {
    return o.compare_tag("enemy_soldier") || o.compare_tag("Enemy") || o.compare_tag("head");
}

/// Whether the object, or one of its parents, is an enemy.
bool enemy_part(engine::GameObject* o) {
    for (engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (is_enemy(t->game_object())) return true;
    return false;
}

bool alive_enemy(engine::GameObject* o) {
    return o && !o->is_destroyed() && o->active_in_hierarchy() && (o->compare_tag("enemy_soldier") || o->compare_tag("Enemy"));
}

/// Whether `part` is `enemy` or one of its children.
bool part_of(engine::GameObject* part, engine::GameObject& enemy) {
    return part && (part == &enemy || part->transform().is_child_of(&enemy.transform()));
}

/// Points on a collider a person might see of a body: its centre, then
/// towards its top, sides and bottom (object units, before the transform).
std::vector<glm::vec3> sample_points(const engine::physics::Collider& c) {
    glm::vec3 half(0.0f);
    if (auto* box = dynamic_cast<const engine::physics::BoxCollider*>(&c)) half = box->size * 0.4f;
    else if (auto* cap = dynamic_cast<const engine::physics::CapsuleCollider*>(&c)) half = glm::vec3(cap->radius * 0.7f, cap->height * 0.4f, cap->radius * 0.7f);
    else if (auto* sph = dynamic_cast<const engine::physics::SphereCollider*>(&c)) half = glm::vec3(sph->radius * 0.6f);
    const glm::vec3 m = c.center;
    return {m, m + glm::vec3(0, half.y, 0), m + glm::vec3(half.x, 0, 0), m - glm::vec3(half.x, 0, 0),
            m - glm::vec3(0, half.y, 0), m + glm::vec3(0, 0.5f * half.y, half.z), m + glm::vec3(0, 0.5f * half.y, -half.z)};
}

}  // namespace

bool demo_player::sees(engine::GameObject& enemy, const glm::vec3& point) const {
    engine::GameObject* cam = engine().main_camera();
    auto* physics = engine().system<engine::physics::PhysicsSystem>();
    if (!cam || !physics) return false;
    engine::physics::Ray ray;
    ray.origin = cam->transform().position();
    const glm::vec3 to = point - ray.origin;
    const float d = glm::length(to);
    if (d < 1e-3f) return false;
    ray.direction = to / d;
    auto hit = physics->raycast(ray, d + 1.0f, engine::physics::LayerMask::all_except(Gun::kSkippedLayer));
    return hit && part_of(hit->object, enemy);
}

std::optional<glm::vec3> demo_player::visible_point(engine::GameObject& enemy) const {
    // The part aimed at last is looked at first, so the aim does not hop about.
    if (aim_collider_ && aim_enemy_ == &enemy) {
        const glm::vec3 p = aim_collider_->transform().transform_point(aim_local_);
        if (sees(enemy, p)) return p;
    }
    std::vector<engine::physics::Collider*> parts;
    if (auto* c = enemy.get_component<engine::physics::Collider>()) parts.push_back(c);
    for (auto* c : enemy.get_components_in_children<engine::physics::Collider>())
        if (c->game_object().active_in_hierarchy() && (parts.empty() || c != parts.front())) parts.push_back(c);
    for (auto* c : parts) {
        for (const glm::vec3& local : sample_points(*c)) {
            const glm::vec3 p = c->transform().transform_point(local);
            if (!sees(enemy, p)) continue;
            aim_collider_ = c;
            aim_enemy_ = &enemy;
            aim_local_ = local;
            return p;
        }
    }
    return std::nullopt;
}

float demo_player::kick_now() const {
    engine::GameObject* player = engine().find_with_tag("Player");
    GunHanddle* holder = player ? player->get_component<GunHanddle>() : nullptr;
    Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
    FPSController* motor = gun ? gun->FPSmotor.get() : nullptr;
    return motor ? motor->stunY : 0.0f;
}

demo_finger* demo_player::finger() const { return engine().system<demo_finger>(); }

void demo_player::press_start() {
    started = true;
    // The start button calls the level starter; so does the demo player.
    if (auto* starter = engine().find_object_of_type<game_starter>()) {
        starter->start_the_game();
        return;
    }
    engine::log::warning("demo player: the level has no start button to press");
}

void demo_player::use_items() {
    auto* gui = engine().find_object_of_type<InGameGUI>();
    const double now = engine().time().time;
    if (!gui || now - last_item_ < item_cooldown) return;
    if (gui->player_health < medic_health && gui->total_medic_packs >= 1) {
        gui->medi_kit_pressed();
        ++medic_kits_used;
        last_item_ = now;
        return;
    }
    // The air strike is kept for a crowd that is hurting the player, or for
    // the last stand when no medical kit is left.
    const int alive = engine().count_with_tag("enemy_soldier");
    const bool crowded = alive >= crowd_for_air_strike && gui->player_health < 70;
    const bool desperate = gui->player_health < medic_health && gui->total_medic_packs < 1 && alive >= 2;
    if (gui->total_air_strikes >= 1 && (crowded || desperate)) {
        gui->air_strike_pressed();
        ++air_strikes_called;
        last_item_ = now;
    }
}

bool demo_player::shooting(const engine::GameObject& enemy, double now) const {
    auto* shooter = enemy.get_component<enemy_controller>();
    return (shooter && !shooter->is_running) || threats_.fired_within(enemy, now, fired_lately);
}

engine::GameObject* demo_player::choose_target() {
    engine::GameObject* cam = engine().main_camera();
    if (!cam) return nullptr;
    const glm::vec3 eye = cam->transform().position();
    const glm::vec3 fwd = cam->transform().forward();
    const double now = engine().time().time;
    engine::GameObject* best = nullptr;
    float best_score = std::numeric_limits<float>::max();
    // Soldiers fall to a shot or two, vehicles take many: `vehicle_penalty`
    // can hold the cars and drones back while soldiers are up.
    const bool soldiers_up = engine().count_with_tag("enemy_soldier") > 0;
    for (const char* tag : {"enemy_soldier", "Enemy"}) {
        for (engine::GameObject* o : engine().find_all_with_tag(tag)) {
            if (!alive_enemy(o)) continue;
            if (skipped_ == o && now < skipped_until_) continue;
            const glm::vec3 to = aim_point_of(*o) - eye;
            // The nearest turn first, as a person sweeps the view; nearer
            // soldiers count for more (their shots hit more often); one that
            // cannot be seen comes last.
            float score = angle_between(fwd, to) + threat_weight * glm::length(to);
            // A soldier firing at the player goes first: a landed paratrooper
            // or a standing shooter (they fire without pause from where they
            // stand), or any soldier seen firing lately.
            if (shooting(*o, now)) score -= shooter_priority;
            // So does a bird: once alarmed it dives at the player and kills outright.
            if (o->get_component<bird_movement_1>()) score -= shooter_priority;
            if (soldiers_up && o->compare_tag("Enemy") && !o->get_component<heli_controller>())
                score += vehicle_penalty;
            if (!visible_point(*o)) score += 1000.0f;
            if (score < best_score) {
                best_score = score;
                best = o;
            }
        }
    }
    return best;
}

bool demo_player::turn_towards(const glm::vec3& point, float tolerance_deg) {
    engine::GameObject* cam = engine().main_camera();
    if (!cam) return false;
    const glm::vec3 to = point - cam->transform().position();
    const glm::vec3 fwd = cam->transform().forward();
    const glm::vec2 want = heading_up(to);
    const glm::vec2 view = heading_up(fwd);
    glm::vec2 rest{wrap180(want.x - view.x), want.y - view.y};

    engine::GameObject* player = engine().find_with_tag("Player");
    MouseLook* look = player ? player->get_component_in_children<MouseLook>() : nullptr;
    if (look) {
        // The look control is still easing toward where the finger already put
        // it; only the rest of the turn needs dragging.
        const glm::vec2 body = heading_up(look->transform().forward());
        rest.x -= wrap180(look->rotationXtemp - body.x);
        rest.y -= look->rotationYtemp - body.y;
    }
    // The view lags the finger by about `look_lag_frames`: aim where the
    // target will be by then, and where the weapon's kick will have faded to
    // (it fades by a fortieth a frame), not where both are now. Without this
    // the view trails a moving target and settles under a fading kick, which
    // at a hundred units and more is the whole width of a soldier.
    const glm::vec2 moved{wrap180(want.x - last_want_.x), want.y - last_want_.y};
    if (have_last_want_ && glm::length(moved) < 1.0f)
        want_velocity_ += (moved - want_velocity_) * 0.3f;
    else
        want_velocity_ = glm::vec2(0.0f);  // a new target or another part of it
    last_want_ = want;
    have_last_want_ = true;
    rest += want_velocity_ * look_lag_frames;
    rest.y += kick_now() * (1.0f - std::pow(1.0f - kKickFade, look_lag_frames));

    const float per_frame = turn_speed * kFrameSeconds;
    const glm::vec2 step = glm::clamp(rest * ease, glm::vec2(-per_frame), glm::vec2(per_frame));
    const float degrees_per_pixel = view_camera::fov(cam) / 600.0f * MouseLook::sensitivity;
    if (demo_finger* f = finger(); f && degrees_per_pixel > 1e-6f && glm::length(rest) > 0.02f)
        f->drag(step / degrees_per_pixel);
    return angle_between(fwd, to) <= tolerance_deg;
}

void demo_player::handle_weapon(engine::GameObject& enemy) {
    engine::GameObject* player = engine().find_with_tag("Player");
    GunHanddle* holder = player ? player->get_component<GunHanddle>() : nullptr;
    FPSInputController* buttons = player ? player->get_component<FPSInputController>() : nullptr;
    engine::GameObject* cam = engine().main_camera();
    if (!holder || !buttons || !cam) return;
    Gun* gun = holder->CurrentGun.get();
    const double now = engine().time().time;

    const bool in_hand = gun && gun->is_rocket_launcher;
    // The launcher counts its rockets once it is first taken up; until then
    // the demo player, like a person, assumes the level gave it some.
    if (in_hand) launcher_seen_ = true;
    bool launcher_has_rockets = false;
    for (auto& g : holder->Guns)
        if (g && g->is_rocket_launcher && (g->rocket_count > 0 || !launcher_seen_)) launcher_has_rockets = true;
    // Rockets are few (about one per helicopter of the level): they are kept
    // for the helicopters, which a rifle takes very long to bring down.
    // A soldier that stays behind cover is flushed out with a rocket on the
    // cover, unless a helicopter is up and needs it more.
    const bool want_launcher = launcher_has_rockets && (enemy.get_component<heli_controller>() != nullptr ||
                                                        (flush_out_ && !helicopter_up()));
    if (want_launcher != in_hand && now - last_switch_ > 1.5) {
        if (auto* gui = engine().find_object_of_type<InGameGUI>()) {
            gui->switch_gun();
            ++weapon_switches;
            last_switch_ = now;
            return;
        }
    }
    if (!gun) return;

    // The scope goes up once the view is nearly on a distant target and down
    // for a wide sweep, as a person would look for the next one.
    const glm::vec3 to = aim_point_of(enemy) - cam->transform().position();
    const float off = angle_between(cam->transform().forward(), to);
    const float distance = glm::length(to);
    bool want_scope = Gun::Zooming;
    if (gun->is_rocket_launcher || distance < scope_distance || off > 60.0f) want_scope = false;
    else if (off < 10.0f) want_scope = true;
    if (want_scope != Gun::Zooming && now - last_scope_ > 0.6) {
        buttons->zoom_pressed();
        last_scope_ = now;
        return;
    }
    if (Gun::Zooming && gun->zoom_slider && now - last_wheel_ > 0.25) {
        const engine::GameObject* slider = gun->zoom_slider.get();
        const auto* zoom_slider = slider ? slider->get_component<engine::ui::Slider>() : nullptr;
        const float zoom = zoom_slider ? zoom_slider->value : 0.0f;
        const float wanted = distance > zoom_distance ? 1.0f : 0.3f;
        if (std::fabs(zoom - wanted) > 0.15f) {
            if (demo_finger* f = finger()) f->wheel(zoom < wanted ? 1.0f : -1.0f);
            last_wheel_ = now;
        }
    }
}

bool demo_player::helicopter_up() const {
    for (engine::GameObject* o : engine().find_all_with_tag("Enemy"))
        if (o->active_in_hierarchy() && o->get_component<heli_controller>()) return true;
    return false;
}

void demo_player::fire_if_on_enemy() {
    const double now = engine().time().time;
    auto hit = game::centre_ray(1500.0f, Gun::kSkippedLayer);
    if (!hit) return;
    bool fire = enemy_part(hit->object);
    if (fire) {
        last_clear_shot_ = now;
        if (engine::GameObject* t = target.get(); t && part_of(hit->object, *t)) last_on_target_ = now;
    } else if (flush_out_ && hit->object->compare_tag("blocker")) {
        // The rocket's blast reaches a soldier a few units behind the cover it hits.
        engine::GameObject* player = engine().find_with_tag("Player");
        GunHanddle* holder = player ? player->get_component<GunHanddle>() : nullptr;
        Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
        engine::GameObject* t = target.get();
        fire = gun && gun->is_rocket_launcher && t && glm::distance(hit->point, t->transform().position()) < 8.0f;
    }
    // A weapon just taken up is not fired at once (it is still being raised).
    if (!fire || now - last_switch_ < 0.4) return;
    if (!InGameGUI::can_fire || now - last_fire_ < fire_interval) return;
    engine::GameObject* player = engine().find_with_tag("Player");
    if (auto* buttons = player ? player->get_component<FPSInputController>() : nullptr) {
        buttons->shoot_pressed();
        ++shots;
        last_fire_ = now;
    }
}

void demo_player::update() {
    const int mode = play_state.mode;
    if (mode == InGameGUI::mode_waiting) {
        if (!started && ++frames_waiting_ >= start_delay_frames) press_start();
        return;
    }
    demo_finger* f = finger();
    if (mode != InGameGUI::mode_running) {
        if (f && f->finger_down()) f->lift();
        return;
    }
    use_items();
    const double now = engine().time().time;
    const bool new_shots = threats_.observe(engine(), now);
    engine::GameObject* enemy = target.get();
    // A soldier opening fire draws the aim off one that is not shooting.
    if (new_shots && alive_enemy(enemy) && !shooting(*enemy, now) && now - target_since_ > reaction_time) {
        if (engine::GameObject* other = choose_target(); other && other != enemy && shooting(*other, now))
            enemy = nullptr;
    }
    if (!alive_enemy(enemy)) {
        enemy = choose_target();
        target = enemy;
        target_since_ = last_clear_shot_ = last_on_target_ = now;
        have_last_want_ = false;
    }
    if (!enemy || now - target_since_ < reaction_time) return;

    handle_weapon(*enemy);
    // Aim at whatever part of it shows; the centre when it is out of sight.
    const std::optional<glm::vec3> seen = visible_point(*enemy);
    if (seen) {
        last_clear_shot_ = now;
        hidden_since_ = -1.0;
    } else if (hidden_since_ < 0.0) {
        hidden_since_ = now;
    }
    flush_out_ = !seen && hidden_since_ >= 0.0 && now - hidden_since_ > flush_delay;
    turn_towards(seen ? *seen : aim_point_of(*enemy), 2.0f);
    fire_if_on_enemy();
    // Out of sight (cover), or in sight but the cross-hair never gets on it
    // (out of the look's reach, only a sliver showing): try another one for a
    // while rather than stand still under fire.
    if (!flush_out_ && (now - last_clear_shot_ > blocked_time || now - last_on_target_ > give_up_time)) {
        skipped_ = enemy;
        skipped_until_ = now + 3.0;
        target.reset();
    }
}

}  // namespace game
