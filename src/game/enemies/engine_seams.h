// The few engine services soldiers and the player's overlay use that are still
// being bridged into components (animator, clip player, rigid body, renderer,
// screen texture). Each is reached here, in one place, by its component's
// registered type name and the fields and operations listed below; when the
// service headers land, only these bodies change. A missing component makes
// every call a no-op (and every query answer "no").
//
//   "Animator"      op set_bool([name, value])
//   "Animation"     ops cross_fade([clip, seconds]), is_playing(clip) -> bool,
//                   stop(), set_speed([clip, speed])
//   "Rigidbody"     fields is_kinematic, use_gravity (bool)
//   "MeshRenderer"  field main_texture (string: texture asset name)
//   "ScreenTexture" enabled flag; field color (vec4)
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game::seams {

/// The first animator on `root` or among its children; nullptr when none.
engine::Component* find_animator(engine::GameObject& root);
/// Sets an animator bool parameter.
void animator_set_bool(engine::Component* animator, std::string_view name, bool value);

/// The clip player on `obj` or among its children; nullptr when none.
engine::Component* find_clip_player(engine::GameObject& obj);
/// Fades `clip` in over `seconds` (game time) and the others out.
void clip_cross_fade(engine::Component* player, const std::string& clip, float seconds);
/// Whether `clip` is playing; false without a player.
bool clip_is_playing(engine::Component* player, const std::string& clip);
/// Stops every clip.
void clip_stop(engine::Component* player);
/// Playback speed factor of one clip (1 = as authored).
void clip_set_speed(engine::Component* player, const std::string& clip, float speed);

/// The rigid body on `obj`; nullptr when none.
engine::Component* find_body(engine::GameObject& obj);
/// Whether the body is under gravity (false without a body).
bool body_uses_gravity(const engine::Component* body);
/// Hands the body to physics: not kinematic, gravity on.
void body_drop(engine::Component* body);

/// Sets the main texture ("_MainTex") of the renderer on `model`.
void set_main_texture(engine::GameObject& model, const std::string& texture);

/// Shows or hides a full-screen overlay object (its screen texture, or the object itself).
void overlay_set_enabled(engine::GameObject& overlay, bool enabled);
/// The overlay's colour (r, g, b, a in 0..1); nullopt when it has no screen texture.
std::optional<glm::vec4> overlay_color(engine::GameObject& overlay);
void overlay_set_color(engine::GameObject& overlay, const glm::vec4& rgba);

}  // namespace game::seams
