// The OpenGL 3.3 core renderer. It owns meshes, textures and materials (referred
// to by small handles) and draws a Frame: for each enabled camera in depth order it
// clears as asked, draws the sky, the opaque items batched by material and mesh
// (one instanced draw per batch), then transparent items, billboards and particles.
// A sun shadow map covers the area in front of the first camera that clears.
// Needs a current GL 3.3 core context (see platform/window/window.h).
#pragma once

#include "platform/render/frame.h"
#include "platform/render/mesh_data.h"
#include "platform/render/prepared_texture.h"
#include "platform/render/renderer_presets.h"
#include "platform/render/texture_data.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine::render {

struct RendererConfig {
#ifdef NDEBUG
    bool check_errors = false;  ///< glGetError after every pass (costs a little)
#else
    bool check_errors = true;
#endif
    int shadow_map_size = 1024;  ///< texels per side; 0 turns shadows off entirely
    /// Frames between shadow map updates: 2 halves the map's cost, and moving
    /// shadows then trail by one frame (a few centimetres at walking pace).
    int shadow_update_interval = 2;
    /// Smooths shadow edges (four shadow-map taps instead of one; a little slower).
    bool soft_shadows = false;
    /// The 3D view is drawn at this fraction of the window's size and stretched to
    /// fit (widgets stay sharp): 1 is full size. For big windows on slow GPUs; on
    /// Mesa's software renderer at 1280x720 the stretch costs about what it saves.
    float render_scale = 1.0f;
    /// Multisample anti-aliasing of the 3D view (samples per pixel; 0 or 1: none).
    int msaa_samples = 0;
    /// Detail textures (Material::detail_texture) sampled; off, their mean colour.
    bool detail_textures = true;
};

class Renderer {
public:
    /// Creates the renderer on the current context. Returns null and sets `error`
    /// when the context is not OpenGL 3.3 core or a shader does not build.
    static std::unique_ptr<Renderer> create(const RendererConfig& config = {}, std::string* error = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Uploads a mesh; an empty mesh gives a handle that draws nothing.
    MeshId add_mesh(const MeshData& mesh);
    TextureId add_texture(const TextureData& image, const TextureOptions& options = {});
    /// Uploads a texture prepared beforehand (on any thread): only the copy into the driver.
    TextureId add_texture(const PreparedTexture& texture);
    /// Replaces a texture's pixels (its size may change). False for an unknown handle.
    bool update_texture(TextureId id, const TextureData& image);
    MaterialId add_material(const Material& material);
    /// The material behind a handle, or null. Changes apply from the next frame.
    Material* material(MaterialId id);

    /// The OpenGL texture name behind a handle (for the widget layer), 0 if unknown.
    uint32_t native_texture(TextureId id) const;
    glm::ivec2 texture_size(TextureId id) const;

    /// Draws the frame into the current framebuffer of `size` pixels.
    void render(const Frame& frame, glm::ivec2 size);
    /// Reads the back buffer (call before swapping) as an image, top row first.
    TextureData read_pixels(glm::ivec2 size) const;

    /// Changes the render scale (clamped to 0.25..1) from the next frame.
    void set_render_scale(float scale);
    float render_scale() const;
    /// Applies a preset's render scale, shadows and anti-aliasing from the next
    /// frame (GPU buffers are remade as needed). Particle detail is the render
    /// system's business and is ignored here.
    void set_quality(const GraphicsQuality& quality);
    /// The quality in force (the anti-aliasing as granted by the driver).
    GraphicsQuality quality() const;

    const FrameStats& stats() const;
    /// GL errors seen so far (counted only with check_errors).
    int gl_error_count() const;
    /// Checks glGetError now, logging any error with `where`; returns how many it found.
    int check_gl(const char* where);
    std::string gl_renderer() const;
    std::string gl_version() const;

private:
    Renderer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
