// The slow-motion close attack of a bird. When a diving bird comes close it
// asks for the effect: the overlay fades in, the player is turned to face the
// bird with the look control locked, and the game runs at a fifth of its
// speed. Once the overlay has faded in, the bird is told to strike and the
// player's gun is hidden. Each request runs its own wait, so a bird that asks
// twice is told to strike twice. A bird shot down before the overlay is in
// calls the attack off: normal speed, the look control back, the overlay gone.
#pragma once

#include "game/enemies/vehicles/curve_fadeout_image.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class enemy_effect_controller : public engine::Component {
  public:
    /// Time scale while the effect runs.
    static constexpr float kSlowMotion = 0.2f;

    /// The overlay; switching it on starts its fade.
    engine::ObjectRef fade_in_object;
    /// The object tagged "Player".
    engine::ObjectRef player_obj;
    /// The player's look control (a look_control: MouseLook), switched off during the effect.
    engine::Ref<engine::Component> touch_script;
    /// The overlay's fade.
    engine::Ref<curve_fadeout_image> fade_inout_script;
    /// The attacking bird's clip player.
    engine::Ref<engine::Component> enemy_anim;

    void start() override;

    /// Starts the slow-motion sequence for the bird whose clip player is `bird_anim`.
    void start_the_effect(engine::Component* bird_anim);

    /// The bird a clip player belongs to: the object that answers "start_killing_player".
    static engine::GameObject& bird_of(engine::Component& bird_anim);

  private:
    /// A bird shot down before its strike: normal speed, the look control and a clear view again.
    void call_off();
    engine::Routine wait_for_fade(engine::Ref<engine::Component> bird_anim);
};

}  // namespace game
