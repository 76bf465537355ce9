// A button that hands itself over: its click sends `operation` to `target` with
// the button's own object as the argument (the music and sound switches tell
// the menu which switch to redraw), or `argument` when set (the weapon shop's
// buy button hands over its price label). The object's Button sends "send_self" to it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class self_button : public engine::Component {
  public:
    engine::ObjectRef target;
    std::string operation;
    engine::ObjectRef argument;  ///< sent instead of the button itself when set (a price label)

    void send_self();
};

}  // namespace game
