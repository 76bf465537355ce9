// A button of the player's on-screen controls (the scope button): the
// interface is a template of its own and cannot name the level's player, so
// this points its button at the object tagged "Player" on the first frame.
// The button's operation (e.g. "zoom_pressed") then reaches FPSInputController.
#pragma once

#include "platform/core/component.h"

namespace game {

class player_button : public engine::Component {
public:
    void start() override;
};

}  // namespace game
