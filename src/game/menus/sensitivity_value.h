// The aiming-sensitivity slider: it shows "sen_value" halved (0 to 1) and
// stores twice the slider's value, kept within 0.1 to 2; the look control's
// sensitivity follows it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class sensitivity_value : public engine::Component {
  public:
    engine::ObjectRef sen_slider;  ///< the slider (value 0 to 1)

    void on_enable() override;
    void start() override;
    /// The slider and the look sensitivity from "sen_value" (1.0 stored when absent).
    void set_value();
    /// The slider moved to `value`.
    void on_slider_change(float value);

  private:
    bool setting_ = false;  // the slider's own change event while set_value moves it
};

}  // namespace game
