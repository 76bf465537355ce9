// Shows the voice line now sounding as a short caption (a Text widget) and
// hides the caption's panel while nothing is said. Players who play muted
// still read what the commander says. Sits on an object that stays active.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class caption_label : public engine::Component {
public:
    engine::ObjectRef label;  ///< the object with the caption's Text label
    engine::ObjectRef panel;  ///< shown only while a caption is up (usually the label's parent)

    void update() override;

private:
    std::string shown_;
    bool visible_ = true;
};

}  // namespace game
