// A soldier's floating health bar: the foreground bar shrinks toward its left
// end as health falls, drawing empty at 0 or below and full at 100 or above.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class health_bar_controller : public engine::Component {
  public:
    /// The image widget on the bar's own object (looked up on the first frame).
    engine::Ref<engine::Component> fg_image_bar;
    /// The foreground bar object that is scaled and shifted.
    engine::ObjectRef fg_object;

    void start() override;
    /// Redraws the bar for `health` points (0..100 shown; outside clamps).
    void change_health(int health);
};

}  // namespace game
