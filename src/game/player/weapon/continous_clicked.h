// The hold-to-fire button: while it is held down it asks the player's weapon
// for a shot every frame (the weapon's fire rate, cool-down and bolt decide
// how many land). It sits on the fire button's object and reads that button's
// held state; a click that no held frame has answered yet (a tap shorter than
// a frame, the console's press) asks for one shot. The pointer operations let
// code without a button hold it too.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class FPSInputController;

class continous_clicked : public engine::Component {
public:
    engine::Ref<FPSInputController> input_controller_script;  ///< taken from the "Player" object
    bool is_held = false;  ///< held down through pointer_down / pointer_up

    void start() override;
    void update() override;
    void on_destroy() override;
    /// The pointer went down on the button.
    void pointer_down() { is_held = true; }
    /// The pointer left the button or went up.
    void pointer_up() { is_held = false; }
    /// Held by the pointer operations or by a touch on the button.
    bool held() const;

private:
    void shoot();
    /// This hold has already asked for shots, so its closing click adds none.
    bool asked_this_hold_ = false;
};

}  // namespace game
