// The camera of a view object (the scope's camera, the gun view): its field
// of view and whether it draws, with the answers a view without a camera
// component gets.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game::view_camera {

/// Field of view of a camera object, degrees; 60 when it has no camera.
float fov(const engine::GameObject* camera);
void set_fov(engine::GameObject* camera, float degrees);
/// Whether the camera draws: its object is active and its camera component enabled.
bool enabled(const engine::GameObject* camera);
/// Switches the camera component (the object itself when it has none).
void set_enabled(engine::GameObject* camera, bool on);

}  // namespace game::view_camera
