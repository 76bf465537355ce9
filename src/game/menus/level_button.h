// A level button of the plain level list that stands in for the main menu's
// level selection: it sets the level number and loads the level scene "1"
// through the loading screen.
#pragma once

#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace game {

class level_button : public engine::Component {
public:
    int level = 1;                 ///< the level this button starts (1-based)
    engine::ObjectRef loading_obj;  ///< the loading screen (loads directly without one)

    /// The button: level number set, level scene loaded.
    void pressed();
};

}  // namespace game
