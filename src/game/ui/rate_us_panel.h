// The rate prompt: shown after a level ends until the player has rated the
// game, and reused by the main menu as its exit prompt.
#pragma once

#include "platform/core/component.h"

namespace game {

class rate_us_panel : public engine::Component {
public:
    /// Opens the store page, remembers that the player rated ("rate_us_propmt" = 1) and hides the prompt.
    void rate_us_ingame_pressed();
    /// Hides the prompt.
    void close_ingame_pressed();
    /// Opens the store page and hides the prompt; the key is left alone.
    void rate_us_pressed();
    /// The main menu's exit prompt: quits the application.
    void close_main_menu_pressed();
};

}  // namespace game
