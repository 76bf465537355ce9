// A points label that plays its clip when shown and hides itself when the clip
// has run; it can show the points added.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine::anim {
class AnimationComponent;
}

namespace game {

class on_enable_text : public engine::Component {
public:
    engine::Ref<engine::anim::AnimationComponent> anim;  ///< the object's own clip player
    std::string anim_name = "fired_anim_1";
    engine::ObjectRef text_field;  ///< the text label

    void awake() override;
    /// Plays `anim_name` and hides the object when it has run.
    void on_enable() override;
    /// Shows "+n" on the label (when the object has a label).
    void set_added_text(int n);

private:
    engine::Routine hide_after(float seconds);
};

}  // namespace game
