// The tutorial of the first three levels: when play starts it sends a
// pointer from the camera to every soldier, so a new player sees where the
// enemies are.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace game {

class tut_manager : public engine::Component {
public:
    engine::ObjectRef main_camera_obj;   ///< where the pointers start
    engine::TemplateRef enemy_hint_obj;  ///< the pointer (carries hint_mover)
    bool should_show_help = true;        ///< cleared by stop_help

    /// Play has started: one pointer per soldier, levels 1 to 3 only.
    void custom_start();
    /// Ends the tutorial and hides it.
    void stop_help();
};

}  // namespace game
