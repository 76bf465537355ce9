// The interface widgets the game's panels drive (text labels, images with a
// fill amount, a colour and a sprite). They are reached here, in one place, by
// the registered component names and fields below, so game code never depends
// on how the widget module is built; an object without the widget makes every
// call a no-op and every query answer "nothing".
//
//   "Text"   field text (string); a 3D text in the world is "TextMesh", same field
//   "Image"  fields fill_amount (float 0..1), color (vec4 rgba 0..1), sprite (string)
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace game::widgets {

/// Whether the object has a text label (or a 3D text).
bool has_text(const engine::GameObject* o);
/// Shows `text` on the label of `label`.
void set_text(engine::GameObject* label, const std::string& text);
/// The label's text; "" without a label.
std::string text(const engine::GameObject* label);

/// Sets the image's fill amount (0..1).
void set_fill(engine::GameObject* image, float amount);
/// The image's fill amount; nullopt without an image.
std::optional<float> fill(const engine::GameObject* image);

/// Sets the image's colour (r, g, b, a in 0..1).
void set_color(engine::GameObject* image, const glm::vec4& rgba);
/// The image's colour; nullopt without an image.
std::optional<glm::vec4> color(const engine::GameObject* image);

/// Sets the sprite the image shows, by name.
void set_sprite(engine::GameObject* image, const std::string& sprite);
/// The sprite the image shows; "" without an image.
std::string sprite(const engine::GameObject* image);

/// Shows or hides an object; a null object is skipped.
void set_active(engine::GameObject* object, bool active);

}  // namespace game::widgets
