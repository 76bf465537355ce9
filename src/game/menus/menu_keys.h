// The menu's keyboard: Esc opens the exit prompt, and closes it again.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class main_menu_1;

class menu_keys : public engine::Component {
  public:
    engine::Ref<main_menu_1> menu;

    void update() override;
    /// What Esc does: the exit prompt opens, or closes when it shows.
    void escape_pressed();
};

/// A dialog's card takes the clicks that land on it, so that only a click
/// beside the card reaches the dimmed window behind it (which closes the dialog).
class click_sink : public engine::Component {
  public:
    void swallow() {}
};

/// Turns its object slowly about the vertical axis (the menu's backdrop camera).
class backdrop_turn : public engine::Component {
  public:
    float degrees_per_second = 3.0f;

    void update() override;
};

}  // namespace game
