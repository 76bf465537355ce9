// View kick and sway; see FPSController.h.
#include "game/player/weapon/FPSController.h"

#include <cmath>

#include "game/player/weapon/view_camera.h"
#include "platform/core/engine.h"

namespace game {

namespace {
// Moves the view for recoil, scope sway and camera kicks, and measures how it moved. update eases
// the kick and sway, turns the FPSmain pivot by their sum, then compares the view with the
// previous frame's. fixed_update separately brings the FPSCamera offset back to rest. Other code
// steers this through Stun, Holdbreath and the public fields.
float wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    // fmod keeps the sign of its input: -200 gives -20 here, becomes 340, and returns as 160.
    if (a < 0.0f) a += 360.0f;
    return a - 180.0f;
}
}  // namespace

void FPSController::awake() {
    // Starting from the real pose keeps the first update from reporting a jump from the origin.
    last_view_ = transform().rotation();
    last_position_ = transform().position();
}

void FPSController::update() {
    engine::Time& time = engine().time();
    const float ts = time.time_scale;
    const float t = float(time.time);

    // The kick fades by a fortieth each frame.
    stunY += (0.0f - stunY) / 40.0f;

    if (Noise) {
        const int r = engine().random().range(-10, 10);
        // The time scale multiplies each step, so the sway stands still while the game is stopped.
        noisedeltaX += ts * (noiseX * std::cos(t) * float(r) / 5.0f - noisedeltaX) / 100.0f;
        noisedeltaY += ts * (noiseY * std::sin(t) * float(r) / 5.0f - noisedeltaY) / 100.0f;
    } else {
        noisedeltaX = 0.0f;
        noisedeltaY = 0.0f;
    }
    // The noise adds up in the target, so a breath scale of 0 holds the aim where it is and does
    // not recentre it.
    sway_target += glm::vec2(noisedeltaX, noisedeltaY) * breathHolderVal;
    // With delayMouse at 3 the pivot closes a third of the gap per frame at normal speed; the
    // check avoids dividing by zero.
    if (delayMouse > 0.0f) sway += (sway_target - sway) / delayMouse * ts;
    breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;

    if (engine::GameObject* pivot = FPSmain.get())
        pivot->transform().set_local_rotation(engine::euler_to_quat({-sway.y - stunY, sway.x, 0.0f}));

    // How the view turned and moved since the last frame, for the weapon's lag.
    const glm::quat view = transform().rotation();
    const glm::vec3 now = engine::quat_to_euler(view);
    const glm::vec3 before = engine::quat_to_euler(last_view_);
    // Wrapping gives the short way round: a heading going from 359 to 1 counts as 2 degrees, not
    // -358.
    rotationDif = {wrap180(now.x - before.x), wrap180(now.y - before.y), wrap180(now.z - before.z)};
    last_view_ = view;
    const glm::vec3 pos = transform().position();
    // The inverse rotation turns the world displacement into the view's own axes.
    direction = glm::inverse(view) * (pos - last_position_);
    last_position_ = pos;
}

void FPSController::fixed_update() {
    engine::GameObject* cam = FPSCamera.get();
    if (!cam) return;
    if (!rest_taken_) {
        // The rest rotation is taken once, before the first offset; reading it each step would
        // pile the offsets up.
        camera_rest_ = cam->transform().local_rotation();
        rest_taken_ = true;
    }
    const float dt = engine().time().delta_time;
    // The clamp stops a long step from overshooting zero; a step of 0.02 s removes 6 percent of
    // the offset.
    localCameraRotationOffset = glm::mix(localCameraRotationOffset, glm::vec3(0.0f), glm::clamp(3.0f * dt, 0.0f, 1.0f));
    cam->transform().set_local_rotation(camera_rest_ * engine::euler_to_quat(localCameraRotationOffset));
}

void FPSController::HideGun(bool visible) {
    if (engine::GameObject* view = GunView.get()) view_camera::set_enabled(view, visible);
}

void FPSController::Holdbreath(float val) { breathHolderValtarget = val; }

// Replaces the current kick, so quick shots do not add up.
void FPSController::Stun(float val) { stunY = val; }

}  // namespace game
