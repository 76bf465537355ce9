// The engine services the weapons reach that have no game-facing component of
// their own yet (view camera, cross-hair images, the zoom slider, screen
// rectangles, touch input and the play mode of the in-level display). Each is
// reached here, in one place, by its component's registered type name and the
// fields listed below, so that when those components land only these bodies
// change. A missing component makes a setter do nothing and a getter answer
// its stated default.
//
//   "Camera"        field field_of_view (float, degrees); the component's enabled flag
//   "Image"         field color (vec4)
//   "Slider"        field value (float, 0..1)
//   "Slider"        field interactable (bool)
//   "ScreenTexture" op hit_test(vec3 pixel point) -> bool; field texture (string)
//   "InGameGUI"     field Mode (int), or the static InGameGUI.Mode / play_mode.Mode
//   "MeshRenderer"  field tint_color (vec4): the material's "_TintColor"
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class GameObject;
namespace input {
class InputState;
}
}  // namespace engine

namespace game::weapon_seams {

/// Field of view of a camera object, degrees; 60 when it has no camera.
float camera_fov(const engine::GameObject* camera);
void set_camera_fov(engine::GameObject* camera, float degrees);
/// Whether the camera draws: its object is active and its camera component enabled.
bool camera_enabled(const engine::GameObject* camera);
/// Switches the camera component (the object itself when it has none).
void set_camera_enabled(engine::GameObject* camera, bool enabled);

/// Tints an image widget (r, g, b, a in 0..1).
void set_image_color(engine::GameObject* image, const glm::vec4& rgba);
/// The slider's value, 0..1; 0 without a slider.
float slider_value(const engine::GameObject* slider);
void set_slider_value(engine::GameObject* slider, float value);
/// Lets the slider take drags or not.
void set_slider_interactable(engine::GameObject* slider, bool on);
/// Whether a screen point (pixels, origin bottom-left) lies on the screen rectangle:
/// a ScreenTexture's hit test, else the laid-out rectangle of a shown widget.
bool screen_rect_contains(engine::GameObject* rect, const glm::vec2& point);
/// Shows a texture on a screen rectangle.
void set_screen_texture(engine::GameObject* rect, const std::string& texture);

/// The "_TintColor" of a renderer's material; nullopt without a renderer.
std::optional<glm::vec4> renderer_tint(const engine::GameObject* renderer);
void set_renderer_tint(engine::GameObject* renderer, const glm::vec4& rgba);

/// The play mode of the in-level display: -1 waiting, 0 running, 1 paused, 2 over.
int play_mode();
/// Whether the sound effects are switched off (GameManager1.isSoundMute).
bool sound_muted();

/// The input the look control and the zoom buttons read; nullptr when none was attached.
const engine::input::InputState* input();
/// Attaches the program's input (the window's, or the console's scripted one).
void set_input(const engine::input::InputState* state);
/// Screen size in pixels: the input's, or 1280 x 720 without one.
glm::vec2 screen_size();

/// What a ray through the middle of the view met.
struct AimHit {
    engine::GameObject* object = nullptr;
    glm::vec3 point{0.0f};
};
/// Casts a ray from the main camera through the screen centre, up to
/// `max_distance` units, against every layer except `skipped_layer`. Nothing
/// without a main camera or a physics system.
///
/// Triggers are passed through (incoming bullets, birds' and zones' triggers
/// must not stop a shot), except a soldier's head: a trigger tagged "head" is
/// hit where the ray meets it before anything solid, and also where the ray,
/// having met its own soldier's body first, goes on through the head (the head
/// sits inside the top of the body's capsule). Then the head is what was hit.
std::optional<AimHit> centre_ray(float max_distance, int skipped_layer);

}  // namespace game::weapon_seams
