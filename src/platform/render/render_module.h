// Start-up entry points of the renderer's scene side.
#pragma once

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace engine::render {

class RenderSystem;

/// Registers "Camera", "MeshRenderer", "Light", "RenderSettings", "ParticleEffect",
/// "Billboard" and "HealthBar" with their fields and operations.
void register_render_types(Registry& registry);
/// Adds the render system to `engine` (once; a second call returns the first).
RenderSystem& install_render(Engine& engine);

}  // namespace engine::render
