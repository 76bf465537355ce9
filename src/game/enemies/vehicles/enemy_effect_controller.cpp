// Close-attack effect; see enemy_effect_controller.h.
#include "game/enemies/vehicles/enemy_effect_controller.h"

#include "game/enemies/enemy_messages.h"
#include "game/player/player_messages.h"
#include "game/core/look_control.h"
#include "game/enemies/vehicles/bird_movement_1.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

namespace {
// The player's look control on `obj` or below it (active objects only).
engine::Component* look_in_children(engine::GameObject& obj) {
    if (!obj.active_in_hierarchy()) return nullptr;
    if (auto* c = obj.get_component<look_control>()) return c;
    for (engine::Transform* child : obj.transform().children())
        if (engine::Component* c = look_in_children(child->game_object())) return c;
    return nullptr;
}
}  // namespace

engine::GameObject& enemy_effect_controller::bird_of(engine::Component& bird_anim) {
    // Birds fly under the level's environment object, so the top of the clip
    // player's hierarchy is the environment: the strike goes to the nearest
    // object up the chain that is a bird, and to the top only when none is.
    for (engine::Transform* t = &bird_anim.transform(); t; t = t->parent())
        if (t->game_object().get_component<bird_movement_1>()) return t->game_object();
    return bird_anim.transform().root()->game_object();
}

void enemy_effect_controller::start() {
    player_obj = engine().find_with_tag("Player");
    if (player_obj) touch_script = look_in_children(*player_obj);
    if (fade_in_object && !fade_inout_script)
        fade_inout_script = fade_in_object->get_component<curve_fadeout_image>();
}

void enemy_effect_controller::start_the_effect(engine::Component* bird_anim) {
    enemy_anim = bird_anim;
    // Switching the overlay on rewinds its progress, so this has to precede the wait that reads
    // it.
    if (fade_in_object) fade_in_object->set_active(true);
    if (player_obj && bird_anim) player_obj->transform().look_at(bird_anim->transform().position());
    if (touch_script) touch_script->set_enabled(false);
    // The fade counts unscaled time, so a 1 second fade still takes 1 real second, which is only
    // 0.2 game seconds here.
    engine().time().time_scale = kSlowMotion;
    start_routine(wait_for_fade(engine::Ref<engine::Component>(bird_anim)));
}

void enemy_effect_controller::call_off() {
    if (enemy_anim) return;  // another bird's attack still runs
    engine().time().time_scale = 1.0f;
    if (touch_script) touch_script->set_enabled(true);
    if (fade_in_object) fade_in_object->set_active(false);
}

engine::Routine enemy_effect_controller::wait_for_fade(engine::Ref<engine::Component> bird_anim) {
    // Without an overlay fade there is nothing to wait for.
    while (fade_inout_script && fade_inout_script->incrementStep < 1.0f)
        co_await engine::next_frame();
    engine::Component* a = bird_anim.get();
    if (!a) {
        // The bird was shot down while it hovered: the attack is off.
        call_off();
        co_return;
    }
    bird_of(*a).send(msg::start_killing_player);
    if (player_obj) player_obj->send(msg::hide_gun);
}

}  // namespace game
