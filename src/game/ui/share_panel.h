// The share prompt shown over the results: sharing earns the share bonus.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class share_panel : public engine::Component {
public:
    engine::ObjectRef added_coins_panel;  ///< confirmation that the bonus was added

    /// Hides the prompt and shares the game. Once the share has happened:
    /// remembers it ("share_us_propmt" = 1), shows the confirmation and asks the
    /// interface for the bonus (unless this level end's bonus is paid already).
    void share_us_ingame_pressed();
    /// Hides the prompt.
    void share_close_ingame_pressed();
};

}  // namespace game
