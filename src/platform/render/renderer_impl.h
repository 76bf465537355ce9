// Private to the renderer: GPU-side records and the Impl shared by the
// renderer's source files (setup, passes, sky and sprites, public calls).
#pragma once

#include "platform/render/renderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace engine::render::detail {

// A spatial piece of a large mesh (the ground), culled on its own.
struct Cluster {
    GLsizei first = 0, count = 0;  // index range
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei index_count = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    std::vector<Cluster> clusters;  // empty: drawn whole
};

struct GpuTexture {
    GLuint name = 0;
    int width = 0, height = 0;
    glm::vec4 mean{1.0f};  // the average texel, standing in for a detail texture
    TextureOptions options;
};

struct Instance {
    glm::mat4 model;
    glm::vec4 colour;
    glm::vec4 flags;  // x: receives shadows
};

struct SpriteInstance {
    glm::vec4 position_size;
    glm::vec4 colour;
    glm::vec4 extra;
    glm::vec4 back;
};

struct Visible {
    uint64_t key;     // material then mesh
    float distance;   // squared, from the camera
    uint32_t item;
};

// Sort keys carry the mesh and the cluster together; kWhole means the whole mesh.
inline constexpr uint32_t kWhole = 0xff;
inline uint32_t pack(uint32_t mesh, uint32_t cluster) { return (mesh << 8) | cluster; }
inline uint32_t mesh_of(uint64_t key) { return static_cast<uint32_t>(key) >> 8; }
inline uint32_t cluster_of(uint64_t key) { return static_cast<uint32_t>(key) & 0xffu; }

// World to OpenGL eye space: the inverse camera pose, then a Z mirror because the
// world is left-handed and OpenGL's eye space looks down -Z.
inline glm::mat4 view_matrix(const Camera& c) {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), c.position) * glm::mat4_cast(c.rotation);
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

using Planes = std::array<glm::vec4, 6>;

inline Planes frustum_planes(const glm::mat4& m) {
    Planes p;
    const glm::vec4 r0 = glm::row(m, 0), r1 = glm::row(m, 1), r2 = glm::row(m, 2), r3 = glm::row(m, 3);
    p[0] = r3 + r0;
    p[1] = r3 - r0;
    p[2] = r3 + r1;
    p[3] = r3 - r1;
    p[4] = r3 + r2;
    p[5] = r3 - r2;
    for (glm::vec4& q : p) q /= glm::length(glm::vec3(q));
    return p;
}

inline bool sphere_visible(const Planes& planes, const glm::vec3& c, float r) {
    for (const glm::vec4& q : planes)
        if (glm::dot(glm::vec3(q), c) + q.w < -r) return false;
    return true;
}

inline float max_scale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace engine::render::detail

namespace engine::render {

struct Renderer::Impl {
    using GpuMesh = detail::GpuMesh;
    using GpuTexture = detail::GpuTexture;
    using Instance = detail::Instance;
    using SpriteInstance = detail::SpriteInstance;
    using Visible = detail::Visible;

    RendererConfig config;
    std::vector<GpuMesh> meshes;
    std::vector<GpuTexture> textures;
    std::vector<Material> materials;

    // The lit program in its variants: index kLitShadows | kLitTextured.
    static constexpr int kLitShadows = 1, kLitTextured = 2, kLitVariants = 4;
    struct LitProgram {
        GLuint id = 0;
        struct {
            GLint view_proj, shadow_matrix, uv_scale, colour, tint, texture, shadow_map, unlit, shadows, ambient, to_sun,
                sun_colour, fog, fog_colour, fog_density, camera, shadow_bias;
        } u{};
        bool frame_set = false;  // this draw_items call's uniforms uploaded
    };
    std::array<LitProgram, kLitVariants> lits{};
    int lit_in_use = -1;
    GLuint depth = 0, sky = 0, sprite = 0, outline = 0;
    GLint u_depth_view_proj = -1;
    struct {
        GLint view_proj, viewport, focal, ring, min_height, camera, push;
    } u_outline{};
    struct {
        GLint rotation_view_proj, top, horizon, bottom, use_texture, texture, to_sun, sun_colour, sun_disc, fog, fog_colour;
    } u_sky{};
    GLuint dome_vao = 0, dome_vbo = 0, dome_ibo = 0;
    GLsizei dome_indices = 0;
    struct {
        GLint view_proj, right, up, camera, fog_density, fog, bar, additive, fog_colour;
    } u_sprite{};

    GLuint instance_vbo = 0;
    size_t instance_capacity = 0;
    GLuint sprite_vao = 0, sprite_quad = 0, sprite_vbo = 0;
    size_t sprite_capacity = 0;
    GLuint empty_vao = 0;
    GLuint white = 0;
    GLuint shadow_fbo = 0, shadow_tex = 0;
    int shadow_size = 0;
    // The shadow map (and its programs) are made by the first frame that draws
    // shadows, or that runs without them once they were on: a preset without
    // shadows never pays for them.
    bool shadow_map_pending = true;
    // The scaled-down view and the framebuffer the cameras draw into this frame.
    GLuint view_fbo = 0, view_colour = 0, view_depth = 0;
    glm::ivec2 view_size{0, 0};
    GLuint target_fbo = 0;
    // The multisampled view, resolved into view_fbo each frame.
    GLuint msaa_fbo = 0, msaa_colour = 0, msaa_depth = 0;
    glm::ivec2 msaa_size{0, 0};
    int msaa_samples = 0;  // allocated samples
    // The shadow map kept between updates, and the light's matrix it was drawn with.
    long frame_number = 0;
    bool shadow_valid = false;
    glm::mat4 shadow_light_vp{1.0f};

    FrameStats stats;
    int errors = 0;

    // Scratch space kept between frames so drawing allocates nothing once warm.
    std::vector<Visible> visible;
    std::vector<Instance> instances;
    std::vector<SpriteInstance> sprites;
    std::vector<uint32_t> camera_order;
    std::vector<std::pair<float, uint32_t>> particle_order;

    bool build(std::string* error);
    bool build_lit(int variant, std::string* error);
    bool build_shadow_programs(std::string* error);
    void destroy();
    void upload_instances(const std::vector<Instance>& data);
    void bind_instances(const GpuMesh& mesh, size_t first);
    /// Draws `n` instances (from instance `first`) of the mesh piece in `key`; returns its index count.
    GLsizei draw_run(uint64_t key, size_t first, GLsizei n);
    void shadow_pass(const Frame& frame, const RenderList& list, const glm::mat4& light_vp, const glm::vec3& focus,
                     float radius, const glm::mat4& light_view);
    struct View {
        const Camera* cam = nullptr;
        int x = 0, y = 0, w = 1, h = 1;
        glm::mat4 proj{1.0f}, view_proj{1.0f};
    };
    std::vector<View> views;
    std::vector<const Camera*> group;
    View make_view(const Camera& cam, glm::ivec2 size) const;
    /// Sets the viewport, the depth range and the scissor (the view clipped to
    /// the shown area); false when nothing of the view can be seen.
    bool bind_view(const View& v, float depth_near, float depth_far);
    // The frame's shown area in target pixels (x0, y0, x1, y1).
    glm::ivec4 shown_px{0, 0, 0, 0};
    void clear_view(const Frame& frame, const Camera& cam);
    void draw_group(const Frame& frame, const RenderList& list, const std::vector<const Camera*>& group, glm::ivec2 size,
                    bool shadows, const glm::mat4& light_vp);
    void draw_sky(const Environment& env, const Camera& cam, const glm::mat4& proj, bool fog);
    void draw_items(const RenderList& list, const Environment& env, const Camera& cam, const glm::mat4& view_proj,
                    bool shadows, const glm::mat4& light_vp, bool transparent_pass);
    void draw_sprites(const RenderList& list, const Environment& env, const Camera& cam, const glm::mat4& view_proj);
    /// Tracers, after the particles (renderer_effects.cpp).
    void draw_streaks(const RenderList& list, const Camera& cam);
    /// The rims of outlined items, over the opaque picture (renderer_outline.cpp).
    void draw_outlines(const RenderList& list, const Camera& cam, const View& view);
    /// Binds the lit variant for `material`'s texture and this pass's shadows.
    /// `upload` sends the pass's uniforms the first time a variant is used in it.
    LitProgram& use_lit(int variant, const std::function<void(LitProgram&)>& upload);
    void set_material(const Material& m, LitProgram& program);
    int check(const char* where);
    bool ensure_view_target(glm::ivec2 size);
    bool ensure_msaa_target(glm::ivec2 size, int samples);
    /// (Re)makes the sun's shadow map from config (size, filtering); size 0 frees nothing but turns it off.
    void allocate_shadow_map();
};

}  // namespace engine::render
