// A view object's camera; see view_camera.h.
#include "game/player/weapon/view_camera.h"

#include "platform/core/game_object.h"
#include "platform/render/render_components.h"

namespace game::view_camera {

namespace {
// Null for a missing or destroyed object and also for one without a camera; enabled() and
// set_enabled() treat these cases differently, so they check the object first.
engine::render::CameraComponent* camera_of(const engine::GameObject* obj) {
    return (obj && !obj->is_destroyed()) ? obj->get_component<engine::render::CameraComponent>() : nullptr;
}
}  // namespace

float fov(const engine::GameObject* camera) {
    const auto* c = camera_of(camera);
    return c ? c->field_of_view : 60.0f;
}

void set_fov(engine::GameObject* camera, float degrees) {
    if (auto* c = camera_of(camera)) c->field_of_view = degrees;
}

bool enabled(const engine::GameObject* camera) {
    if (!camera || camera->is_destroyed() || !camera->active_in_hierarchy()) return false;
    const auto* c = camera_of(camera);
    // Without a camera component an active object counts as drawing, which matches set_enabled()
    // switching the object itself.
    return !c || c->enabled();
}

void set_enabled(engine::GameObject* camera, bool on) {
    if (!camera || camera->is_destroyed()) return;
    // A component is switched alone, so under an inactive object enabled() stays false.
    if (auto* c = camera_of(camera))
        c->set_enabled(on);
    else
        camera->set_active(on);
}

}  // namespace game::view_camera
