// A level button of the plain level list that stands in for the main menu's
// level selection: it enters its level the one way every entry does (the
// first-start stock, the level number, the level scene "1"), through the
// loading screen.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class level_button : public engine::Component {
public:
    int level = 1;                 ///< the level this button starts (1-based)
    engine::ObjectRef loading_obj;  ///< the loading screen (loads directly without one)

    /// The button: the level entered through the loading screen.
    void pressed();
};

}  // namespace game
