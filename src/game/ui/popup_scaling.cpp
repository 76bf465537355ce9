// The pop-up animation; see popup_scaling.h.
#include "game/ui/popup_scaling.h"

#include "game/core/play_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace game {

// Grows a panel by moving incrementStep towards 1 and feeding it through the curve. Being shown
// rewinds the step (with QuickSlideOnEnable) and hides the follow-up objects; update() then eases
// the scale and advances the step until it reaches 1.
void popup_scaling::awake() { sound_player = game_object().get_component<engine::audio::AudioSource>(); }

void popup_scaling::on_shown(bool first) {
    once = false;
    show_all(next_obj, false);
    if (!first) targetToReach = transform().position();
    if (QuickSlideOnEnable) {
        transform().set_local_scale(glm::vec3(initial_scale_factor));
        incrementStep = 0.0f;
        if (is_sound_depended && !play_state.sound_mute) play_hit_sound();
    }
    once = false;
}

void popup_scaling::play_hit_sound() {
    if (!sound_player || !hit_sound) return;
    sound_player->play_one_shot(hit_sound, 1.0f);
    sound_time = float(hit_sound->length());
}

float popup_scaling::sound_step(float plain_step) const {
    // Before any clip has played (sound muted, or no clip) the length is unknown:
    // dividing by it would end the pop-up at once or, paused, stall it on NaN.
    if (sound_time <= 0.0f) return plain_step;
    // The steps add up to 1 over the clip's length, whatever the speed: a 2 s clip at 0.02 s a
    // frame adds 0.01 each time.
    return frame_time() / sound_time;
}

void popup_scaling::ease() {
    glm::vec3 target(final_scale_factor);
    glm::vec3 s = transform().local_scale();
    // Closes a share of the gap that is left, not of the whole distance: from 0 to 1 with a curve
    // value of 0.5 twice gives 0.5, then 0.75.
    transform().set_local_scale(s + (target - s) * evaluate_curve(curve, incrementStep));
}

void popup_scaling::update() {
    if (incrementStep >= 1.0f) {
        if (!once) {
            once = true;
            show_all(next_obj, true);
        }
        return;
    }
    if (game_paused()) {
        // Counted per frame, not per second: alone it takes 34 frames from 0, as 33 give 0.99.
        incrementStep += 0.03f;
        ease();
    }
    if (is_sound_depended) {
        ease();
        incrementStep += sound_step(speed * 5.0f * frame_time());
        if (incrementStep >= 0.3f && !once) {
            once = true;
            glm::vec3 p = transform().position();
            if (sound_end_effect)
                engine().instantiate(sound_end_effect, glm::vec3(p.x, p.y, instantiate_z_pos), glm::quat(1, 0, 0, 0));
        }
        return;
    }
    ease();
    incrementStep += speed * 5.0f * frame_time();
}

}  // namespace game
