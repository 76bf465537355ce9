// OpenGL side of the renderer. Per camera: cull items against the view frustum,
// sort the survivors by material and mesh, write one instance record per item
// into a streaming buffer and issue one instanced draw per run. The same path
// (with the depth-only program) fills the sun's shadow map.
#include "platform/render/renderer.h"
#include "platform/render/renderer_impl.h"

#include "platform/render/gl_shaders.h"
#include "platform/log/log.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine::render {

using namespace detail;

namespace {

// Splits a big mesh's triangles into a grid of pieces over x and z.
std::vector<Cluster> make_clusters(MeshData& m) {
    // Reorders the indices of `m` so that each piece is one contiguous run, and returns those runs
    // with a bounding sphere each. When the result is empty, `m` is unchanged.
    std::vector<Cluster> out;
    const size_t tris = m.triangle_count();
    // Meshes under 1024 triangles, or less than 80 units across on both x and z, stay in one
    // piece.
    if (tris < 1024) return out;
    const glm::vec3 lo = m.bounds_min(), hi = m.bounds_max();
    if (std::max(hi.x - lo.x, hi.z - lo.z) < 80.0f) return out;
    constexpr int kGrid = 8;
    std::vector<std::vector<uint32_t>> cells(kGrid * kGrid);
    for (size_t t = 0; t < tris; ++t) {
        // The triangle's centroid picks the cell, so each triangle lands in exactly one piece even
        // when it crosses a cell border.
        const glm::vec3 c = (m.vertices[m.indices[t * 3]].position + m.vertices[m.indices[t * 3 + 1]].position +
                             m.vertices[m.indices[t * 3 + 2]].position) / 3.0f;
        // With x running from 0 to 160, a centroid at 50 gives 50 / 160 * 8 = 2.5, so column 2.
        // One exactly on the upper edge would give 8 and is clamped to 7. The 1e-3 floor avoids
        // dividing by zero when the mesh has no extent on an axis.
        const int gx = std::clamp(static_cast<int>((c.x - lo.x) / std::max(hi.x - lo.x, 1e-3f) * kGrid), 0, kGrid - 1);
        const int gz = std::clamp(static_cast<int>((c.z - lo.z) / std::max(hi.z - lo.z, 1e-3f) * kGrid), 0, kGrid - 1);
        auto& cell = cells[static_cast<size_t>(gz * kGrid + gx)];
        cell.insert(cell.end(), {m.indices[t * 3], m.indices[t * 3 + 1], m.indices[t * 3 + 2]});
    }
    std::vector<uint32_t> indices;
    indices.reserve(m.indices.size());
    for (const auto& cell : cells) {
        if (cell.empty()) continue;
        Cluster c;
        // Both numbers count indices, not bytes or triangles, and refer to the reordered list.
        c.first = static_cast<GLsizei>(indices.size());
        c.count = static_cast<GLsizei>(cell.size());
        // The bounds come from the piece's own vertices and not from its grid cell, because
        // triangles may reach past the cell. Spheres of neighbouring pieces can therefore overlap.
        glm::vec3 a = m.vertices[cell[0]].position, b = a;
        for (uint32_t i : cell) {
            a = glm::min(a, m.vertices[i].position);
            b = glm::max(b, m.vertices[i].position);
        }
        c.centre = (a + b) * 0.5f;
        for (uint32_t i : cell) c.radius = std::max(c.radius, glm::length(m.vertices[i].position - c.centre));
        indices.insert(indices.end(), cell.begin(), cell.end());
        out.push_back(c);
    }
    m.indices = std::move(indices);
    return out;
}

}  // namespace

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

// impl_ is null when create() failed, since it has already destroyed and released it there.
Renderer::~Renderer() {
    if (impl_) impl_->destroy();
}

std::unique_ptr<Renderer> Renderer::create(const RendererConfig& config, std::string* error) {
    // A context must be current on this thread. The version is major times ten plus minor, so 33
    // means 3.3, and 0 means that no context was found.
    const int version = epoxy_gl_version();
    if (version < 33 || !epoxy_is_desktop_gl()) {
        if (error) {
            *error = version == 0 ? "no OpenGL context is current"
                                  : "OpenGL 3.3 is needed, the context offers " + std::to_string(version / 10) + "." +
                                        std::to_string(version % 10);
        }
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->impl_->config = config;
    r->impl_->config.render_scale = std::clamp(config.render_scale, 0.25f, 1.0f);
    GLint max_samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
    r->impl_->config.msaa_samples = std::clamp(config.msaa_samples, 0, static_cast<int>(max_samples));
    if (!r->impl_->build(error)) {
        // The partly built objects are freed while the context is still current, and the reset
        // keeps the destructor from freeing them a second time.
        r->impl_->destroy();
        r->impl_.reset();
        return nullptr;
    }
    glFrontFace(GL_CW);  // the Z mirror turns our outward-CCW triangles clockwise on screen
    glCullFace(GL_BACK);
    return r;
}

MeshId Renderer::add_mesh(const MeshData& source) {
    MeshData mesh = share_flat_vertices(source);
    GpuMesh g;
    // This must come before the index upload, because it changes the order of the indices that the
    // clusters refer to.
    g.clusters = make_clusters(mesh);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    // From here to the unbind, the vertex array records the attribute setup and the index buffer.
    // Each attribute keeps the array buffer bound at the time of its pointer call, so binding the
    // instance buffer later does not disturb attributes 0 to 3.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // All meshes read their instance records from this one shared buffer. The first mesh gives it
    // room for 256 records.
    glBindBuffer(GL_ARRAY_BUFFER, impl_->instance_vbo);
    if (impl_->instance_capacity == 0) {
        impl_->instance_capacity = sizeof(Instance) * 256;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(impl_->instance_capacity), nullptr, GL_STREAM_DRAW);
    }
    // Locations 4 to 9 each read one vec4 of the instance record, at offsets 0, 16, and so on up
    // to 80. The divisor of 1 advances them once per instance instead of once per vertex. The
    // layout must match Instance and the shaders.
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(sizeof(glm::vec4) * i));
        glVertexAttribDivisor(4 + i, 1);
    }
    // Unbound so that a later index buffer binding elsewhere cannot replace the one recorded in
    // this mesh.
    glBindVertexArray(0);
    g.index_count = static_cast<GLsizei>(mesh.indices.size());
    const glm::vec3 lo = mesh.bounds_min(), hi = mesh.bounds_max();
    g.centre = (lo + hi) * 0.5f;
    for (const Vertex& v : mesh.vertices) g.radius = std::max(g.radius, glm::length(v.position - g.centre));
    impl_->meshes.push_back(g);
    // Ids are the position plus one, taken after the push, so the first mesh is 1 and 0 is left to
    // mean none. Textures and materials number theirs the same way.
    return MeshId{static_cast<uint32_t>(impl_->meshes.size())};
}

// With immutable storage the driver makes every mip level once, instead of the
// base level first and all of them again when the mipmaps are made (on a
// software renderer both live in the process). The smaller levels come made
// (prepare_texture) rather than from glGenerateMipmap, which on a software
// renderer compiles a shader the first time for each texture format: about
// 70 ms each, in the first frame of a window.
static void upload_texture(GLuint& name, const PreparedTexture& t, bool sized_before) {
    // Immutable texture storage is core since OpenGL 4.2 and an extension before that. The answer
    // is looked up on the first call and kept for the rest of the process.
    static const bool storage = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    if (storage && sized_before) {
        // Immutable storage keeps its size: a new size needs a new texture (same name kept by the caller).
        glDeleteTextures(1, &name);
        // `name` is a reference, so the new GL name lands in the caller's GpuTexture. The
        // TextureId stays the same, but a number obtained earlier from native_texture() may no
        // longer be the right one.
        glGenTextures(1, &name);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed. With the default alignment of 4, a one-channel picture 5 texels
    // wide would be read as if each row took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto levels = static_cast<int>(t.levels.size());
    // A coverage picture is stored as one byte per texel instead of four; the swizzle below turns
    // it back into a colour with alpha.
    const bool rgba = t.coverage == Coverage::None;
    const GLenum format = rgba ? GL_RGBA8 : GL_R8;
    const GLenum layout = rgba ? GL_RGBA : GL_RED;
    if (storage) glTexStorage2D(GL_TEXTURE_2D, levels, format, t.width, t.height);
    int w = t.width, h = t.height;
    for (int l = 0; l < levels; ++l) {
        const uint8_t* texels = t.levels[static_cast<size_t>(l)].data();
        if (storage) glTexSubImage2D(GL_TEXTURE_2D, l, 0, 0, w, h, layout, GL_UNSIGNED_BYTE, texels);
        else glTexImage2D(GL_TEXTURE_2D, l, static_cast<GLint>(format), w, h, 0, layout, GL_UNSIGNED_BYTE, texels);
        // Each level is half the last, rounded down and never below 1: 5x2, then 2x1, then 1x1.
        // The prepared levels must follow the same sizes, since only their texels are passed on.
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
    if (!rgba) {
        // Red, green and blue read as a constant 0 or 1, and alpha reads the stored channel, so
        // shaders can sample it like any RGBA texture.
        const GLint c = t.coverage == Coverage::Black ? GL_ZERO : GL_ONE;
        const GLint swizzle[4] = {c, c, c, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    const TextureOptions& o = t.options;
    const GLint wrap = o.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, o.nearest ? GL_NEAREST : GL_LINEAR);
    if (o.mipmaps) {
        // The default highest level is far above what exists, and a mipmapped filter needs every
        // level up to the limit to be present.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, o.nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
    } else {
        // The default minifying filter expects mipmaps, so it has to be replaced for a texture
        // that has none.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, o.nearest ? GL_NEAREST : GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

TextureId Renderer::add_texture(const TextureData& image, const TextureOptions& options) {
    return add_texture(prepare_texture(image, options));
}

TextureId Renderer::add_texture(const PreparedTexture& texture) {
    // A texture without levels goes through prepare_texture as an empty image. That must return at
    // least one level, because these two overloads call each other.
    if (texture.levels.empty()) return add_texture(TextureData{}, texture.options);
    GpuTexture t;
    t.options = texture.options;
    glGenTextures(1, &t.name);
    upload_texture(t.name, texture, false);
    t.width = texture.width;
    t.height = texture.height;
    t.mean = texture.mean;
    impl_->textures.push_back(t);
    return TextureId{static_cast<uint32_t>(impl_->textures.size())};
}

// Replaces the picture under an existing id, keeping the options it was added with. A zero or
// unknown id or an empty image returns false and leaves the texture as it was.
bool Renderer::update_texture(TextureId id, const TextureData& image) {
    if (!id || id.value > impl_->textures.size() || image.empty()) return false;
    GpuTexture& t = impl_->textures[id.value - 1];
    const PreparedTexture prepared = prepare_texture(image, t.options);
    upload_texture(t.name, prepared, true);
    t.width = prepared.width;
    t.height = prepared.height;
    t.mean = prepared.mean;
    return true;
}

MaterialId Renderer::add_material(const Material& material) {
    impl_->materials.push_back(material);
    return MaterialId{static_cast<uint32_t>(impl_->materials.size())};
}

Material* Renderer::material(MaterialId id) {
    if (!id || id.value > impl_->materials.size()) return nullptr;
    return &impl_->materials[id.value - 1];
}

uint32_t Renderer::native_texture(TextureId id) const {
    if (!id || id.value > impl_->textures.size()) return 0;
    return impl_->textures[id.value - 1].name;
}

glm::ivec2 Renderer::texture_size(TextureId id) const {
    if (!id || id.value > impl_->textures.size()) return {0, 0};
    const GpuTexture& t = impl_->textures[id.value - 1];
    return {t.width, t.height};
}

// Works in a fixed order: sort the cameras, refresh or reuse the shadow map, choose the target,
// draw the cameras in groups, then copy the result to the window. The statistics are reset before
// the size check, so a window of no size reports an empty frame.
void Renderer::render(const Frame& frame, glm::ivec2 size) {
    Impl& d = *impl_;
    d.stats = {};
    if (size.x <= 0 || size.y <= 0) return;
    static const RenderList empty;
    const RenderList& list = frame.list ? *frame.list : empty;

    d.camera_order.clear();
    for (uint32_t i = 0; i < frame.cameras.size(); ++i)
        if (frame.cameras[i].enabled) d.camera_order.push_back(i);
    // Lower depths draw first and higher ones over them. The sort is stable, so cameras of equal
    // depth keep their order in the frame.
    std::stable_sort(d.camera_order.begin(), d.camera_order.end(),
                     [&](uint32_t a, uint32_t b) { return frame.cameras[a].depth < frame.cameras[b].depth; });

    // The shadow map follows the first camera that draws a whole view.
    const Environment& env = frame.environment;
    // set_quality() only marks the change. The map is remade here once shadows are wanted, or at
    // once when the new size is zero or less.
    if (d.shadow_map_pending && (env.shadows || d.config.shadow_map_size <= 0)) d.allocate_shadow_map();
    bool shadows = false;
    glm::mat4 light_vp(1.0f);
    const int interval = std::max(d.config.shadow_update_interval, 1);
    // The counter advances only while a valid map exists. At an interval of 3, counts 3, 4 and 5
    // give draw, reuse, reuse; at 1 the remainder is always 0, so the map is redrawn each frame.
    const bool reuse = d.shadow_valid && (d.frame_number++ % interval) != 0;
    // Forgetting the map here makes the first frame after shadows return draw a fresh one instead
    // of reusing an old view.
    if (!env.shadows || d.shadow_size <= 0) d.shadow_valid = false;
    if (env.shadows && d.shadow_size > 0 && reuse) {
        light_vp = d.shadow_light_vp;
        shadows = true;
    } else if (env.shadows && d.shadow_size > 0) {
        for (uint32_t i : d.camera_order) {
            const Camera& cam = frame.cameras[i];
            if (cam.clear != Clear::Sky && cam.clear != Clear::SolidColour) continue;
            // The shadowed region is centred half the shadow distance ahead of the camera: a
            // distance of 100 gives a radius of 50 around a point 50 units in front.
            const float radius = std::max(env.shadow_distance, 1.0f) * 0.5f;
            const glm::vec3 focus = cam.position + cam.forward() * radius;
            // A zero vector cannot be normalised, so a missing sun direction falls back to
            // straight down.
            glm::vec3 dir = glm::length(env.sun_direction) > 1e-6f ? glm::normalize(env.sun_direction) : glm::vec3(0, -1, 0);
            // lookAt breaks down when up is parallel to the view direction, so a nearly vertical
            // sun uses the z axis instead.
            const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            // The light view sits at the world origin and not at the camera, so the texel grid
            // used for snapping stays put as the camera moves.
            const glm::mat4 light_view = glm::lookAt(glm::vec3(0.0f), dir, up);
            glm::vec3 fl = glm::vec3(light_view * glm::vec4(focus, 1.0f));
            // Snap to whole texels so the shadows do not crawl as the view turns.
            const float texel = radius * 2.0f / static_cast<float>(d.shadow_size);
            // With a radius of 50 and a 2048 map a texel is about 0.0488 units, so a focus at 10.0
            // moves down to about 9.961.
            fl.x = std::floor(fl.x / texel) * texel;
            fl.y = std::floor(fl.y / texel) * texel;
            // The light looks along negative z, so -fl.z is the focus's distance along it. The
            // range reaches 4 radii towards the sun, to catch casters outside the region, and 1.5
            // radii beyond the focus.
            const glm::mat4 proj = glm::ortho(fl.x - radius, fl.x + radius, fl.y - radius, fl.y + radius,
                                              -fl.z - radius * 4.0f, -fl.z + radius * 1.5f);
            light_vp = proj * light_view;
            d.shadow_pass(frame, list, light_vp, focus, radius, light_view);
            // The matrix is kept with the map, because frames that reuse the map must look it up
            // with the matrix it was drawn with.
            d.shadow_light_vp = light_vp;
            d.shadow_valid = true;
            shadows = true;
            break;
        }
    }
    // Cameras draw into a smaller framebuffer when scaled, which is then stretched over the window;
    // with anti-aliasing into a multisampled one, resolved into that framebuffer first.
    const glm::ivec2 view = glm::max(glm::ivec2(glm::round(glm::vec2(size) * d.config.render_scale)), glm::ivec2(1));
    // Anti-aliasing needs both targets, one to draw into and one to resolve into. If either cannot
    // be made, drawing falls back to the plain scaled target, or straight to the window when that
    // is not needed or not available either.
    const bool msaa = d.config.msaa_samples > 1 && d.ensure_view_target(view) &&
                      d.ensure_msaa_target(view, d.config.msaa_samples);
    const bool scaled = msaa || (view != size && d.ensure_view_target(view));
    d.target_fbo = msaa ? d.msaa_fbo : scaled ? d.view_fbo : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, d.target_fbo);
    // Cameras stacked on the one before them (depth-only clear, same viewport) draw as one group.
    const glm::ivec2 target = scaled ? view : size;
    // The shown area in whole target pixels, rounded outward so no seen pixel is left out.
    const glm::vec4 a = glm::clamp(frame.shown_area, glm::vec4(0.0f), glm::vec4(1.0f));
    const glm::vec2 lo = glm::vec2(a.x, a.y) * glm::vec2(target), hi = glm::vec2(a.x + a.z, a.y + a.w) * glm::vec2(target);
    d.shown_px = glm::ivec4(glm::ivec2(glm::floor(lo)), glm::min(glm::ivec2(glm::ceil(hi)), target));
    d.group.clear();
    for (uint32_t i : d.camera_order) {
        const Camera& c = frame.cameras[i];
        // A group shares its first camera's viewport. The first camera starts a group whatever its
        // clear mode, and any other that does not stack closes the group before it.
        const bool stacks = c.clear == Clear::DepthOnly && !d.group.empty() && c.viewport == d.group.front()->viewport;
        if (!stacks && !d.group.empty()) {
            d.draw_group(frame, list, d.group, target, shadows, light_vp);
            d.group.clear();
        }
        d.group.push_back(&c);
    }
    if (!d.group.empty()) d.draw_group(frame, list, d.group, target, shadows, light_vp);
    if (msaa) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msaa_fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.view_fbo);
        glDisable(GL_SCISSOR_TEST);
        // Resolving samples needs equal source and target sizes, so the stretch to the window is a
        // separate copy afterwards. The scissor test is off for both, since it would clip them.
        glBlitFramebuffer(0, 0, view.x, view.y, 0, 0, view.x, view.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.view_fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, view.x, view.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          view == size ? GL_NEAREST : GL_LINEAR);
        // The window's framebuffer is bound again so that whatever is drawn next, and
        // read_pixels(), uses the window.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        d.target_fbo = 0;
        if (d.config.check_errors) d.check("view scaling");
    }
    glBindVertexArray(0);
    glUseProgram(0);
}

void Renderer::set_render_scale(float scale) { impl_->config.render_scale = std::clamp(scale, 0.25f, 1.0f); }
float Renderer::render_scale() const { return impl_->config.render_scale; }

void Renderer::set_quality(const GraphicsQuality& q) {
    Impl& d = *impl_;
    d.config.render_scale = std::clamp(q.render_scale, 0.25f, 1.0f);
    d.config.shadow_update_interval = std::max(q.shadow_update_interval, 1);
    GLint max_samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
    d.config.msaa_samples = std::clamp(q.msaa_samples, 0, static_cast<int>(max_samples));
    d.config.detail_textures = q.ground_texture;
    // Only a real change of size or softness marks the map for remaking, so setting the same
    // quality again keeps it.
    if (q.shadow_map_size != d.config.shadow_map_size || q.soft_shadows != d.config.soft_shadows) {
        d.config.shadow_map_size = q.shadow_map_size;
        d.config.soft_shadows = q.soft_shadows;
        d.shadow_map_pending = true;
    }
    if (d.config.check_errors) d.check("quality change");
}

GraphicsQuality Renderer::quality() const {
    const RendererConfig& c = impl_->config;
    GraphicsQuality q;
    q.render_scale = c.render_scale;
    // While a change is pending this reports the requested size, limited to 0..8192; afterwards it
    // reports the size actually in use.
    q.shadow_map_size = impl_->shadow_map_pending ? std::clamp(c.shadow_map_size, 0, 8192) : impl_->shadow_size;
    q.shadow_update_interval = c.shadow_update_interval;
    q.soft_shadows = c.soft_shadows;
    q.msaa_samples = c.msaa_samples > 1 ? c.msaa_samples : 0;
    q.ground_texture = c.detail_textures;
    return q;
}

// Reads the back buffer, so the window's framebuffer must be bound and the call must come before
// the swap. A size of zero or less gives an empty picture.
TextureData Renderer::read_pixels(glm::ivec2 size) const {
    TextureData img;
    if (size.x <= 0 || size.y <= 0) return img;
    img.width = size.x;
    img.height = size.y;
    img.rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // OpenGL's first row is the bottom one.
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. With 5 rows, 0 and 4 swap, then 1 and 3, and the middle one
    // stays.
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* a = &img.rgba[static_cast<size_t>(y) * row];
        uint8_t* b = &img.rgba[static_cast<size_t>(size.y - 1 - y) * row];
        std::copy(a, a + row, tmp.begin());
        std::copy(b, b + row, a);
        std::copy(tmp.begin(), tmp.end(), b);
    }
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the window has no meaningful alpha
    return img;
}

const FrameStats& Renderer::stats() const { return impl_->stats; }
int Renderer::gl_error_count() const { return impl_->errors; }
int Renderer::check_gl(const char* where) { return impl_->check(where); }

std::string Renderer::gl_renderer() const {
    const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, for instance on an error, and a std::string must not be built
    // from a null pointer.
    return s ? s : "";
}

std::string Renderer::gl_version() const {
    const auto* s = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return s ? s : "";
}

}  // namespace engine::render
