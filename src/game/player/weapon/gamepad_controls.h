// A game controller on top of the touch, mouse and keyboard schemes, through
// the one binding table (pad_bindings.h): the right trigger fires (held: it
// keeps firing), the left trigger holds the scope up, the shoulders move the
// zoom, B calls the air strike, X uses a medical kit, Y switches the weapon and
// Start starts the level from its start panel, pauses and resumes. The right
// stick turns the view through the look control. Weapon actions go through
// FPSInputController, which refuses them unless the level is being played;
// the consumables and the switch answer only while it runs, as their
// on-screen buttons do. While the level runs the pad is the player's alone;
// otherwise (the start panel, paused, the results) it works the interface's
// buttons, as in the menus.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine::input {
class GamepadState;
}

namespace game {

class FPSInputController;
class GunHanddle;

class gamepad_controls : public engine::Component {
public:
    float zoom_per_second = 0.8f;  ///< zoom slider travel (of 1) per second a shoulder is held

    void update() override;
    void on_disable() override;

private:
    void share_pad_with_interface();
    FPSInputController* controller();
    void pause_or_start();
    void scope(const engine::input::GamepadState& pad, FPSInputController& fire);
    void zoom(const engine::input::GamepadState& pad);
    engine::Ref<FPSInputController> controller_;
};

}  // namespace game
