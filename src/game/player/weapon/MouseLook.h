// The look control on the player: at the start of a level it turns the view
// to the level's starting heading, then turns it by the finger's (on the
// desktop, the mouse drag's; on a game controller, the right stick's) movement,
// more slowly through a zoomed scope,
// within the level's heading and pitch limits. A drag that begins on the zoom
// slider moves the slider and does not turn the view. It acts only while the level is running.
#pragma once

#include <glm/vec2.hpp>

namespace engine::input {
class InputState;
}

#include "game/core/look_control.h"
#include "game/core/play_state.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class MouseLook : public look_control {
public:
    enum RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    static inline float& sensitivity = play_state.look_sensitivity;  ///< the player's aiming sensitivity ("sen_value")
    RotationAxes axes = MouseXAndY;
    float sensitivityX = 15.0f, sensitivityY = 15.0f;
    float minimumX = -360.0f, maximumX = 360.0f;  ///< heading limits, degrees
    float minimumY = -60.0f, maximumY = 60.0f;    ///< pitch limits, degrees
    float rotationX = 0.0f, rotationY = 0.0f;     ///< heading and pitch, degrees
    float rotationXtemp = 0.0f, rotationYtemp = 0.0f;  ///< their targets
    float noiseX = 0.1f, noiseY = 0.1f;
    float noisedeltaX = 0.0f, noisedeltaY = 0.0f;
    bool is_flag_ignore_limit = false;  ///< the opening turn is done
    bool invert_pitch = false;          ///< a drag up looks down ("desktop_invert_look"), read at the start
    float start_x_rot_value = 35.0f;    ///< starting heading, degrees
    float x_max_limit = 360.0f, x_min_limit = -360.0f, y_min_limit = -60.0f, y_max_limit = 60.0f;
    engine::ObjectRef gui_script;  ///< the in-level interface object ("ingamegui")
    engine::ObjectRef slider_obj;                ///< the zoom slider
    engine::ObjectRef slider_tex;                ///< the zoom slider's screen area
    int slider_finger_id = -1;  ///< the finger that began its drag on the zoom slider, or -1

    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;


private:
    void smooth_and_clamp();
    /// Notes the finger whose touch began on the zoom slider, until it lifts.
    void track_slider_finger(const engine::input::InputState& in);
    /// Finger movement (pixels) gathered from the frames since the last physics step.
    glm::vec2 pending_move_{0.0f};
    bool pending_ = false;
};

}  // namespace game
