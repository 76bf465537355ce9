// The hold-to-fire button: while it is held down it asks the player's weapon
// for a shot every frame (the weapon's fire rate decides how many land).
// The interface's button tells it when the pointer goes down and up.
#pragma once

#include "platform/object/component.h"
#include "platform/object/game_object.h"

namespace game {

class FPSInputController;

class continous_clicked : public engine::Component {
public:
    engine::Ref<FPSInputController> input_controller_script;  ///< taken from the "Player" object
    bool is_held = false;  ///< the button is held down

    void start() override;
    void update() override;
    /// The pointer went down on the button.
    void pointer_down() { is_held = true; }
    /// The pointer left the button or went up.
    void pointer_up() { is_held = false; }
};

}  // namespace game
