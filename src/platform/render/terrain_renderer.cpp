// The terrain's mesh and material, made lazily in the windowed renderer.
#include "platform/render/terrain_renderer.h"

#include "platform/core/engine.h"
#include "platform/core/terrain.h"
#include "platform/render/model_library.h"
#include "platform/render/noise.h"
#include "platform/render/renderer.h"
#include "platform/render/render_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>

namespace engine::render {

// Builds a flat-shaded, slope-tinted mesh from a height field and puts it in the frame's draw
// list. The component registers itself with the render system while enabled. Each emit compares
// the library generation, the terrain revision and hidden_below with the values of the last build,
// and only a difference fetches a mesh and adds a material. The ids from that build are kept and
// serve the calls after it.
MeshData terrain_mesh(const HeightField& field, glm::vec3 steep, float hidden_below) {
    std::vector<glm::vec3> v;
    std::vector<uint32_t> idx;
    field.triangles(v, idx);
    MeshData m;
    m.vertices.reserve(idx.size());
    m.indices.reserve(idx.size());
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const glm::vec3 &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        // All three corners must lie below the limit, so a triangle that crosses it is kept whole.
        if (a.y < hidden_below && b.y < hidden_below && c.y < hidden_below) continue;
        // For a unit normal, n.y is the cosine of the slope: at 30 degrees it is about 0.866, and
        // (1 - 0.866) * 7.5 just reaches 1.
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // 0 on flat ground, 1 from about 30 degrees up.
        const float s = std::clamp((1.0f - n.y) * 7.5f, 0.0f, 1.0f);
        // t / 3 counts triangles before any are left out, so a change of hidden_below does not
        // alter the tint of those that stay.
        const float jitter = 0.95f + 0.1f * lattice_value(int(t / 3), int(a.z), 17u);
        const glm::vec3 tint = glm::mix(glm::vec3(1.0f), steep, s) * jitter;
        m.add_flat_triangle(a, b, c, {a.x, a.z}, {b.x, b.z}, {c.x, c.z}, tint);
    }
    return share_flat_vertices(m);
}

void TerrainRenderer::on_enable() {
    if (auto* s = engine().system<RenderSystem>()) s->add(this);
}

void TerrainRenderer::on_disable() {
    if (auto* s = engine().system<RenderSystem>()) s->remove(this);
}

void TerrainRenderer::emit(RenderSystem& system, RenderList& list) {
    const Terrain* terrain = game_object().get_component<Terrain>();
    if (!terrain) return;
    if (ModelLibrary* library = system.library()) {
        const uint32_t revision = terrain->revision();
        if (gpu_generation_ != system.library_generation() || built_revision_ != revision ||
            built_hidden_below_ != hidden_below) {
            gpu_generation_ = system.library_generation();
            built_revision_ = revision;
            built_hidden_below_ = hidden_below;
            const glm::vec3 steep(steep_colour);
            // The key mixes in the terrain's content, the steep tint and the hiding height, which
            // are the inputs of the mesh built below.
            const std::size_t key = terrain->content_key() ^
                                    (std::hash<float>{}(steep.x + 3.0f * steep.y + 9.0f * steep.z) << 3) ^
                                    (std::hash<float>{}(hidden_below) << 7);
            mesh_ = system.cached_mesh(key, [&] { return terrain_mesh(terrain->field(), steep, hidden_below); });
            Material mat;
            mat.colour = colour;
            mat.uv_scale = uv_scale;
            if (!texture.empty()) mat.main_texture = library->texture(texture);
            mat.detail_texture = true;
            material_ = library->renderer().add_material(mat);
        }
    }
    // Without a library the item still goes out, with the ids the last build left.
    DrawItem item;
    item.mesh = mesh_;
    item.material = material_;
    item.model = transform().local_to_world();
    // The layer number becomes a single-bit mask: layer 3 gives 8.
    item.layer = 1u << static_cast<uint32_t>(game_object().layer());
    // The ground catches shadows but throws none worth drawing: its own hills are lit by slope.
    item.cast_shadows = false;
    item.receive_shadows = receive_shadows;
    list.items.push_back(item);
}

}  // namespace engine::render
