// Draws the Terrain of its object: flat-shaded cells tinted by slope (gentle
// ground one colour, steep hillsides another), textured in metres. The mesh is
// made once per terrain and renderer.
#pragma once

#include "platform/render/frame.h"
#include "platform/render/mesh_data.h"
#include "platform/core/component.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {
struct HeightField;
}

namespace engine::render {

class RenderSystem;

class TerrainRenderer : public Component {
public:
    std::string texture;       ///< generated texture name or "file:<path>"; "" for plain colour
    float uv_scale = 0.25f;    ///< texture repeats per metre
    glm::vec4 colour{1.0f};    ///< multiplies the texture
    glm::vec4 steep_colour{0.55f, 0.5f, 0.44f, 1.0f};  ///< multiplies the colour on slopes past about 30 degrees
    bool receive_shadows = true;
    /// Cells lying wholly below this height are not drawn (a lake's bed under
    /// opaque water costs the software renderer its pixels twice).
    float hidden_below = -1e30f;

    void on_enable() override;
    void on_disable() override;

    /// Appends the terrain's draw item (RenderSystem use).
    void emit(RenderSystem& system, RenderList& list);

private:
    MeshId mesh_;
    MaterialId material_;
    uint32_t gpu_generation_ = 0;
    uint32_t built_revision_ = 0;
    float built_hidden_below_ = 0.0f;
};

/// The terrain's surface as the renderer draws it: two flat triangles a cell,
/// vertex colours from `steep` (multiplied) by slope; triangles wholly below
/// `hidden_below` are left out.
MeshData terrain_mesh(const HeightField& field, glm::vec3 steep, float hidden_below = -1e30f);

}  // namespace engine::render
