// What the level shows where the item shop will be: a small panel that says
// where to buy, shows the player's coins and stock, and a back button that
// puts back the panel that opened it. It answers the shop's "set_prev_panel",
// and like the shop it holds the game still while it is open, so a player who
// tapped an empty air-strike or medical-kit button is never left without a way on.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class item_shop_notice : public engine::Component {
public:
    engine::ObjectRef prev_panel;     ///< the panel that opened it (set by "set_prev_panel")
    engine::ObjectRef default_panel;  ///< shown by back when no panel was named (the HUD)
    float held_time_scale = 1.0f;     ///< the time scale when it was opened

    /// Holds the game still.
    void on_enable() override;
    /// Gives the game its time back.
    void on_disable() override;

    /// The panel to return to.
    void set_prev_panel(engine::GameObject* panel);
    /// Shows the panel to return to and hides the notice.
    void back_pressed();
};

}  // namespace game
