// The view's kick and sway: each shot pitches the view pivot up by a kick that
// decays over the next frames, the scope makes the view drift like a held
// breath, and bolt and ejection kicks roll the view camera for a moment. It
// also reports how the view turned in the last frame, which the weapon model
// uses to lag behind the view.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class FPSController : public engine::Component {
public:
    engine::ObjectRef FPSCamera;   ///< the view camera
    engine::ObjectRef FPSmain;     ///< the pivot this turns (kick and sway)
    engine::ObjectRef GunView;     ///< the camera that draws the weapon model
    float noiseX = 0.1f;           ///< sway amplitude, heading
    float noiseY = 0.1f;           ///< sway amplitude, pitch
    bool Noise = false;            ///< the view sways (set while the scope is up)
    float delayMouse = 3.0f;       ///< the pivot follows its sway target by 1/delayMouse per frame
    float stunY = 0.0f;            ///< current kick, degrees of pitch up
    float breathHolderValtarget = 1.0f;
    float breathHolderVal = 1.0f;  ///< sway scale (0 steadies the aim)
    glm::vec3 rotationDif{0.0f};   ///< change of the view's Euler angles in the last frame, degrees
    glm::vec3 direction{0.0f};     ///< the player's motion in its own axes, units per frame
    glm::vec3 localCameraRotationOffset{0.0f};  ///< camera roll offset, Euler degrees

    // Run-time state.
    float noisedeltaX = 0.0f;
    float noisedeltaY = 0.0f;
    glm::vec2 sway_target{0.0f};   ///< pivot heading and pitch targets, degrees
    glm::vec2 sway{0.0f};          ///< pivot heading and pitch, degrees

    void awake() override;
    void update() override;
    void fixed_update() override;

    /// Shows (true) or hides the weapon model by switching the GunView camera.
    void HideGun(bool visible);
    /// Sets the sway scale the view eases to (0 holds the breath).
    void Holdbreath(float val);
    /// Sets the kick, degrees.
    void Stun(float val);

private:
    glm::quat camera_rest_{1, 0, 0, 0};
    glm::quat last_view_{1, 0, 0, 0};
    glm::vec3 last_position_{0.0f};
    bool rest_taken_ = false;
};

}  // namespace game
