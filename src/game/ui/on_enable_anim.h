// A score pop-up in the world: when shown it plays its clip and hides itself
// when the clip has run; its 3D text can show the points of a hit.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine::anim {
class AnimationComponent;
}

namespace game {

class on_enable_anim : public engine::Component {
public:
    engine::Ref<engine::anim::AnimationComponent> anim;  ///< the object's own clip player
    std::string anim_name = "fired_anim_1";
    engine::ObjectRef text_mesh;  ///< the object carrying its 3D text (found on first use)

    void awake() override;
    /// Plays `anim_name` and hides the object when it has run.
    void on_enable() override;

    /// Shows the points of a hit: 0 "You have Missed" (with the "missed" clip),
    /// above 10 "bull's eye", else "+n Score".
    void set_text(int n);

private:
    engine::Routine hide_after(float seconds);
};

}  // namespace game
