// A zoom-step button: lights up while a finger is on it and, when the finger
// lifts, moves the shared zoom step index one step in or out.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class ZoomInOut : public engine::Component {
public:
    enum ButtonType { zoomIn = 0, zoomOut = 1 };

    engine::ObjectRef guiBtn;  ///< the button's screen rectangle
    std::string imgActive;     ///< texture while pressed
    std::string imgSimple;     ///< texture at rest
    ButtonType btnType = zoomIn;

    void start() override;
    void update() override;
};

}  // namespace game
