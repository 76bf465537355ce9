// Player health; see player_damage_controller.h.
#include "game/player/player_damage_controller.h"

#include <algorithm>
#include <cmath>

#include "game/audio/audio_messages.h"
#include "game/core/play_state.h"
#include "game/enemies/damage_amount.h"
#include "game/enemies/enemy_messages.h"
#include "game/level/array_start_pos.h"
#include "game/level/level_messages.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {
// Turns hits into accumulated damage, a screen flash and, at the limit, death. A hit enters
// through make_damage, which closes can_damage, shows the flash, reports to the interface and
// starts the protection routine; that routine later reopens can_damage and resets the flash.
// Meanwhile update fades the flash frame by frame. The bird attack ends in the same make_damage
// call, so death is decided in one place. can_damage, protection_ and overlay_alpha_ describe one
// window and have to change together.
constexpr float kDeadly = 100.0f;
// Above both kHeavyHit and kDeadly, so the bird's hit passes the protection window and kills
// however little damage was taken before.
constexpr float kBirdKill = 1000.0f;
constexpr float kFadePerFrame = 0.05f;

// The damage flash is a screen texture; without one its object shows and hides.
engine::ui::ScreenTexture* flash_of(engine::GameObject& overlay) {
    return overlay.get_component<engine::ui::ScreenTexture>();
}

void overlay_set_enabled(engine::GameObject& overlay, bool enabled) {
    // With a texture only the component is switched and the object stays active; otherwise the
    // whole object is.
    if (auto* tex = flash_of(overlay))
        tex->set_enabled(enabled);
    else
        overlay.set_active(enabled);
}

void overlay_set_color(engine::GameObject& overlay, const glm::vec4& rgba) {
    if (auto* tex = flash_of(overlay)) tex->colour = rgba;
}
}  // namespace

float player_damage_controller::protection_window(int level) {
    // The window loses 0.05 s per level: level 10 gives 1.2 - 0.5 = 0.7 s. The clamp keeps it from
    // reaching zero on high levels.
    return std::clamp(1.2f - 0.05f * float(level), 0.3f, 1.2f);
}

void player_damage_controller::start() {
    can_damage = true;
    if (engine::GameObject* overlay = damage_shower_texture.get()) {
        overlay_set_enabled(*overlay, false);
        if (const auto* tex = flash_of(*overlay)) {
            // The colour is copied because later writes set all four channels; without a texture
            // the defaults from the header stay.
            r = tex->colour.r;
            g = tex->colour.g;
            b = tex->colour.b;
            overlay_alpha_ = tex->colour.a;
        }
    }
    // A failed search keeps the reference the scene may have supplied. This comes before
    // report_health, which sends to gui_obj.
    if (engine::GameObject* gui = engine().find_with_tag("ingamegui")) gui_obj = gui;
    level_no = play_state.level_no;
    healed_time = protection_window(level_no);
    report_health();
}

void player_damage_controller::update() {
    engine::GameObject* overlay = damage_shower_texture.get();
    if (!overlay) return;
    // A nearly stopped game clears the flash at once, so it does not stay on screen during a
    // pause.
    if (engine().time().time_scale < 0.1f && overlay_alpha_ > 0.0f) {
        overlay_alpha_ = 0.0f;
        overlay_set_color(*overlay, {r, g, b, overlay_alpha_});
    }
    if (!can_damage && !is_player_dead) {
        // The flash fades by a share of its remaining strength each frame.
        overlay_alpha_ += (0.0f - overlay_alpha_) * kFadePerFrame;
        // At 0.05 per frame the alpha runs 1, 0.95, 0.9025 and so on; it nears zero without
        // reaching it, and the end of the window hides the flash.
        overlay_set_color(*overlay, {r, g, b, overlay_alpha_});
    }
}

void player_damage_controller::make_damage(float current_damage) {
    // A NaN or infinity added to overall_damage would stay there through every later sum, so it is
    // refused before any state changes.
    if (!std::isfinite(current_damage)) {
        engine::log::warning("make_damage: ignored a damage that is not a number");
        return;
    }
    if (current_damage >= kHeavyHit) {
        // The running routine must be stopped, or it would end the new window early: with a 1.15 s
        // window, a heavy hit 1 s after the first would be protected for only 0.15 s.
        stop_routine(protection_);
        protection_ = {};
        can_damage = true;
        reset_overlay();
    }
    if (!can_damage || is_player_dead) return;
    can_damage = false;
    overall_damage += current_damage;
    if (overall_damage >= kDeadly) {
        // Set before the messages go out, so a hit that arrives while they are handled is refused
        // and death is announced once.
        is_player_dead = true;
        set_overlay_enabled(false);
        if (engine::GameObject* gui = gui_obj.get()) gui->send(msg::player_dead);
        if (engine::GameObject* cam = engine().main_camera())
            cam->send(msg::play_player_killed_sound, engine::SendOptions::DontRequireReceiver);
    }
    // A pause (the level's start freeze too) clears the flash; the next hit
    // must still show one.
    if (engine::GameObject* overlay = damage_shower_texture.get(); overlay && overlay_alpha_ <= 0.0f) {
        overlay_alpha_ = 1.0f;
        overlay_set_color(*overlay, {r, g, b, overlay_alpha_});
    }
    set_overlay_enabled(true);
    report_health();
    protection_ = start_routine(protection());
}

engine::Routine player_damage_controller::protection() {
    co_await engine::wait_seconds(healed_time);
    // The handle is cleared because the routine is about to finish; a later heavy hit then has no
    // old window to stop.
    protection_ = {};
    can_damage = true;
    reset_overlay();
}

void player_damage_controller::kill_the_player() {
    if (engine::GameObject* cracks = scraths.get()) cracks->set_active(true);
    if (engine::GameObject* panel = ingame_panel.get()) panel->set_active(false);
    start_routine(bird_death());
}

engine::Routine player_damage_controller::bird_death() {
    co_await engine::wait_seconds(0.25f);
    // The body falls back to the player's present position when the level has no "env" object,
    // start record or start point.
    glm::vec3 at = transform().position();
    if (engine::GameObject* env = engine().find_with_tag("env")) {
        if (const auto* rec = env->get_component<array_start_pos>())
            if (engine::GameObject* p = rec->player_start_pos.get()) at = p->transform().position();
    }
    if (ragdol_player) engine().instantiate(ragdol_player, at, transform().rotation());
    // The deadly hit lands 0.25 + 1.2 = 1.45 s after the attack began, which leaves the body on
    // view first.
    co_await engine::wait_seconds(1.2f);
    make_damage(kBirdKill);
}

void player_damage_controller::use_medic_kit() {
    overall_damage = 0.0f;
    report_health();
}

void player_damage_controller::alarm_enemies() {
    if (flag_alarmed) return;
    // Set before sending, so a call made while the soldiers respond does not start a second round.
    flag_alarmed = true;
    for (engine::GameObject* soldier : engine().find_all_with_tag("enemy_soldier"))
        soldier->send(msg::start_shooting, engine::SendOptions::DontRequireReceiver);
}

void player_damage_controller::report_health() {
    if (engine::GameObject* gui = gui_obj.get())
        gui->send(msg::health_changes, truncate_amount(overall_damage));
}

void player_damage_controller::reset_overlay() {
    engine::GameObject* overlay = damage_shower_texture.get();
    if (!overlay) return;
    overlay_set_enabled(*overlay, false);
    // The alpha returns to full while the flash is hidden, ready for the next hit.
    overlay_alpha_ = 1.0f;
    overlay_set_color(*overlay, {r, g, b, overlay_alpha_});
}

void player_damage_controller::set_overlay_enabled(bool on) {
    if (engine::GameObject* overlay = damage_shower_texture.get())
        overlay_set_enabled(*overlay, on);
}

}  // namespace game
