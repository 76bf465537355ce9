// What every curve-driven panel animation has in common (the pop-ups, the
// slide-ins and the fade): the designed curve, the step rate, the progress,
// the place the object was shown at, whether to jump to the start state when
// shown, and the latch of the animation's one-off event. The first showing is
// set up on the object's first frame, later showings when it is shown again.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/ui/anim_curve.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace game {

class curve_animation : public engine::Component {
public:
    anim_curve curve;                    ///< step (0..1) -> interpolation factor
    float speed = 1.0f;                  ///< step rate, per second
    glm::vec3 targetToReach{0.0f};       ///< the object's own position when shown
    float incrementStep = 0.0f;          ///< progress
    bool QuickSlideOnEnable = true;      ///< jump to the start state when shown
    glm::vec3 quickSlideDistance{-200.0f, 0.0f, 0.0f};  ///< start offset, in the object's own axes
    bool first_time = true;              ///< the first showing is handled on the first frame
    bool once = false;                   ///< latch of the one-off event

    /// The first showing.
    void start() override {
        first_time = false;
        on_shown(true);
    }
    /// Later showings.
    void on_enable() override {
        if (!first_time) on_shown(false);
    }

protected:
    /// Puts the object into its start state; `first` for the first showing.
    virtual void on_shown(bool first) = 0;
    /// The time scale is low enough that the game counts as paused.
    bool game_paused() const;
    float frame_time() const;
    static void show_all(const std::vector<engine::ObjectRef>& objs, bool on);
};

}  // namespace game
