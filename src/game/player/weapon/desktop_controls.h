// Mouse and keyboard on top of the touch scheme: a click (a press that does not
// drag) or Space fires, held Space keeps firing, the right button raises and
// lowers the scope, Esc pauses and resumes. Dragging still turns the view
// through the look control; clicks on interface buttons stay with the buttons.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class FPSInputController;

class desktop_controls : public engine::Component {
public:
    float click_max_move = 8.0f;      ///< pixels a press may move and still be a click
    float click_max_seconds = 0.35f;  ///< real seconds a press may last and still be a click

    void update() override;

private:
    FPSInputController* controller();
    engine::Ref<FPSInputController> controller_;
    bool pressing_ = false;
    bool press_on_button_ = false;
    glm::vec2 press_at_{0.0f};
    double press_time_ = 0.0;
    float press_travel_ = 0.0f;
};

}  // namespace game
