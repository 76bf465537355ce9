// The rendering settings the scene dressing changes: the scene's sky, ambient
// light and fog (on its "RenderSettings" component), a light's colour, and the
// shadow switches of mesh renderers. They are reached here, in one place, by
// registered names, so the dressing does not depend on how the renderer is
// built; a scene without them makes every call a no-op.
//
//   "RenderSettings"  fields skybox (string: sky material), ambient_color (vec4),
//                     fog_color (vec4), fog_density (float)
//   "Light"           field color (vec4)
//   "MeshRenderer"    fields cast_shadows, receive_shadows (bool)
//   "MeshCollider"    (destroyed)
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::render_seams {

void set_skybox(engine::Engine& eng, const std::string& material);
void set_ambient(engine::Engine& eng, const glm::vec4& color);
void set_fog_color(engine::Engine& eng, const glm::vec4& color);
void set_fog_density(engine::Engine& eng, float density);
/// Recolours the light on `light` (when it has one).
void set_light_color(engine::GameObject* light, const glm::vec4& color);

/// Shadows off on every mesh renderer; the mesh colliders of the scene destroyed.
/// Returns the number of renderers changed.
int strip_shadows_and_mesh_colliders(engine::Engine& eng);

}  // namespace game::render_seams
