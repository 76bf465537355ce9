// Renderer start-up and tear-down: programs, shared buffers, the sky dome, the
// shadow map and the scaled-view framebuffer; and the GL error check.
#include "platform/render/gl_program.h"
#include "platform/render/renderer_impl.h"

#include "platform/render/gl_shaders.h"
#include "platform/log/log.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::render {

using namespace detail;

namespace {

// Returns a shader name, or 0 when compilation fails. In that case the driver's log goes into
// error, if the caller passed one, and the shader object is already deleted.
GLuint compile(GLenum type, const char* source, std::string* error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log_text[2048] = {};
        // The log belongs to the shader object, so it is read before the delete. The buffer starts
        // zeroed, so the text is a valid string even if the driver writes nothing, and longer logs
        // are cut at 2047 characters.
        glGetShaderInfoLog(s, sizeof log_text, nullptr, log_text);
        if (error) *error = std::string("shader does not compile: ") + log_text;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Returns a program name or 0. Each failing path deletes what was created before it, so the caller
// has nothing to release. The function stops at the first failure, so error holds the message of
// the stage that failed.
GLuint link(const char* vs, const char* fs, std::string* error) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here and lives on until the program goes, so
    // deleting the program later frees all three objects.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log_text[2048] = {};
        glGetProgramInfoLog(p, sizeof log_text, nullptr, log_text);
        if (error) *error = std::string("shader program does not link: ") + log_text;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace

// Gives code outside this file access to the file-local link, with the same contract: 0 on
// failure, and error may be null.
GLuint link_program(const char* vs, const char* fs, std::string* error) { return link(vs, fs, error); }

// Links one variant of the lit program. The variant number is both the index into lits and a set
// of flag bits, which become the SHADOWS and TEXTURED defines. A variant with only kLitTextured
// set compiles with SHADOWS 0 and TEXTURED 1.
bool Renderer::Impl::build_lit(int variant, std::string* error) {
    LitProgram& lp = lits[static_cast<size_t>(variant)];
    if (lp.id) return true;  // built by an earlier try that failed further on
    // GLSL wants #version before anything else but comments and white space, so it leads this
    // prefix and the shared shader sources must not carry their own.
    const std::string defines = std::string("#version 330 core\n#define SHADOWS ") +
                                ((variant & kLitShadows) ? "1" : "0") + "\n#define TEXTURED " +
                                ((variant & kLitTextured) ? "1" : "0") + "\n";
    const std::string vs = defines + shaders::kLitVertex, fs = defines + shaders::kLitFragment;
    lp.id = link(vs.c_str(), fs.c_str(), error);
    if (!lp.id) return false;
    auto L = [&](const char* n) { return glGetUniformLocation(lp.id, n); };
    // The values are matched to the members by position, so this order must follow the declaration
    // of the uniform struct. A name the linker dropped as unused gives -1, which glUniform calls
    // ignore.
    lp.u = {L("u_view_proj"), L("u_shadow_matrix"), L("u_uv_scale"), L("u_colour"), L("u_tint"), L("u_texture"),
            L("u_shadow_map"), L("u_unlit"), L("u_shadows"), L("u_ambient"), L("u_to_sun"), L("u_sun_colour"),
            L("u_fog"), L("u_fog_colour"), L("u_fog_density"), L("u_camera"), L("u_shadow_bias")};
    // glUniform1i writes to the program in use, hence the bind. The program keeps the values, so
    // the sampler units are set once here: the surface texture is read from unit 0 and the shadow
    // map from unit 1.
    glUseProgram(lp.id);
    glUniform1i(lp.u.texture, 0);
    glUniform1i(lp.u.shadow_map, 1);
    glUseProgram(0);
    return true;
}

// The shadow programs are linked when shadows are first drawn: the presets of a
// software renderer never draw them, and a linked program keeps some of the
// driver's memory for as long as it lives.
bool Renderer::Impl::build_shadow_programs(std::string* error) {
    // depth is linked last, so a nonzero value means the shadowed lit variants are ready too.
    // After a failure it stays 0, and the next call resumes, with build_lit skipping the variants
    // that already linked.
    if (depth) return true;
    for (int v = 0; v < kLitVariants; ++v)
        if ((v & kLitShadows) && !build_lit(v, error)) return false;
    depth = link(shaders::kDepthVertex, shaders::kDepthFragment, error);
    if (!depth) return false;
    u_depth_view_proj = glGetUniformLocation(depth, "u_view_proj");
    return true;
}

// Needs a current OpenGL context. Programs come first, so a shader failure returns false before
// any buffer, vertex array or texture is created. The shadow map gets only its names here;
// allocate_shadow_map gives it storage.
bool Renderer::Impl::build(std::string* error) {
    for (int v = 0; v < kLitVariants; ++v)
        if (!(v & kLitShadows) && !build_lit(v, error)) return false;
    sky = link(shaders::kSkyVertex, shaders::kSkyFragment, error);
    // Each link runs only if the one before it succeeded, so testing outline covers all three and
    // error keeps the first failure.
    sprite = sky ? link(shaders::kSpriteVertex, shaders::kSpriteFragment, error) : 0;
    outline = sprite ? link(shaders::kOutlineVertex, shaders::kOutlineFragment, error) : 0;
    if (!outline) return false;
    auto L = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    u_outline = {L(outline, "u_view_proj"), L(outline, "u_viewport"), L(outline, "u_focal"), L(outline, "u_ring"),
                 L(outline, "u_min_height"), L(outline, "u_camera"), L(outline, "u_push")};
    u_sky = {L(sky, "u_rotation_view_proj"), L(sky, "u_top"), L(sky, "u_horizon"), L(sky, "u_bottom"),
             L(sky, "u_use_texture"), L(sky, "u_texture"), L(sky, "u_to_sun"), L(sky, "u_sun_colour"),
             L(sky, "u_sun_disc"), L(sky, "u_fog"), L(sky, "u_fog_colour")};
    u_sprite = {L(sprite, "u_view_proj"), L(sprite, "u_right"), L(sprite, "u_up"), L(sprite, "u_camera"),
                L(sprite, "u_fog_density"), L(sprite, "u_fog"), L(sprite, "u_bar"), L(sprite, "u_additive"),
                L(sprite, "u_fog_colour")};

    glUseProgram(sky);
    glUniform1i(u_sky.texture, 0);
    glUseProgram(0);

    glGenBuffers(1, &instance_vbo);
    glGenVertexArrays(1, &empty_vao);

    // The sky dome: unit directions, 16 rings by 32 segments, denser near the horizon.
    {
        std::vector<glm::vec3> dirs;
        std::vector<uint32_t> idx;
        const int rings = 16, segs = 32;
        for (int r = 0; r <= rings; ++r) {
            const float t = static_cast<float>(r) / rings * 2.0f - 1.0f;        // -1..1
            // t * |t| squares the height but keeps its sign, so rings crowd around zero. Ring 8
            // has t = 0 and lies on the horizon, ring 9 has t = 0.125 and rises only about 1.4
            // degrees, ring 15 stands near 69 and ring 16 at 90.
            const float elevation = glm::half_pi<float>() * t * std::abs(t);    // bunched at the horizon
            // Runs to segs inclusive: the last vertex of a ring repeats the first direction, so
            // the index loop can take k + 1 without wrapping. That makes 33 vertices per ring and
            // 561 in all.
            for (int k = 0; k <= segs; ++k) {
                const float a = glm::two_pi<float>() * static_cast<float>(k) / segs;
                dirs.push_back({std::cos(elevation) * std::cos(a), std::sin(elevation), std::cos(elevation) * std::sin(a)});
            }
        }
        for (int r = 0; r < rings; ++r)
            for (int k = 0; k < segs; ++k) {
                // The corners of one cell: a and b on ring r, c and e above them on ring r + 1.
                // For r = 1, k = 2 they are 35, 36, 68 and 69, giving triangles 35 68 36 and 36 68
                // 69. The dome totals 16 * 32 * 6 = 3072 indices.
                const auto a = static_cast<uint32_t>(r * (segs + 1) + k), b = a + 1, c = a + segs + 1, e = c + 1;
                idx.insert(idx.end(), {a, c, b, b, c, e});
            }
        glGenVertexArrays(1, &dome_vao);
        glGenBuffers(1, &dome_vbo);
        glGenBuffers(1, &dome_ibo);
        glBindVertexArray(dome_vao);
        glBindBuffer(GL_ARRAY_BUFFER, dome_vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dirs.size() * sizeof(glm::vec3)), dirs.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
        // The element buffer binding is stored in the vertex array, so it must be made while
        // dome_vao is bound and must not be undone before the vertex array is unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dome_ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        dome_indices = static_cast<GLsizei>(idx.size());
    }

    // Sprites: one shared quad and a per-sprite instance stream.
    glGenVertexArrays(1, &sprite_vao);
    glGenBuffers(1, &sprite_quad);
    glGenBuffers(1, &sprite_vbo);
    glBindVertexArray(sprite_vao);
    // Corners of a unit square centred on the origin, in triangle strip order: bottom left, bottom
    // right, top left, top right.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glBindBuffer(GL_ARRAY_BUFFER, sprite_quad);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // glVertexAttribPointer records the buffer bound at the time of the call. Attribute 0
    // therefore stays with the quad, while the attributes set below read from sprite_vbo.
    glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(1 + i);
        // Attributes 1 to 4 take four vec4s at byte offsets 0, 16, 32 and 48, so SpriteInstance
        // must begin with those 64 bytes of floats. A change to its layout must be matched here
        // and in the sprite vertex shader.
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
                              reinterpret_cast<const void*>(sizeof(glm::vec4) * i));
        // Divisor 1 advances these attributes once per sprite instead of once per corner.
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);

    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter expects mipmaps, and without them this single-level texture
    // would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &shadow_tex);
    glGenFramebuffers(1, &shadow_fbo);
    glBindTexture(GL_TEXTURE_2D, 0);
    // GL errors found here are logged and counted but do not make start-up fail.
    check("start-up");
    return true;
}

// Needs the context that owns these objects to be current. The glDelete calls ignore the name 0,
// so targets that were never created, such as the scaled or anti-aliased view, need no test.
void Renderer::Impl::destroy() {
    for (GpuMesh& m : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (GpuTexture& t : textures) glDeleteTextures(1, &t.name);
    for (LitProgram& lp : lits) {
        if (lp.id) glDeleteProgram(lp.id);
        // build_lit takes a nonzero id as already linked, so a deleted program must not leave its
        // name behind.
        lp.id = 0;
    }
    for (GLuint p : {depth, sky, sprite, outline})
        if (p) glDeleteProgram(p);
    glDeleteBuffers(1, &instance_vbo);
    glDeleteBuffers(1, &sprite_vbo);
    glDeleteBuffers(1, &sprite_quad);
    glDeleteVertexArrays(1, &sprite_vao);
    glDeleteVertexArrays(1, &empty_vao);
    glDeleteVertexArrays(1, &dome_vao);
    glDeleteBuffers(1, &dome_vbo);
    glDeleteBuffers(1, &dome_ibo);
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &shadow_tex);
    glDeleteFramebuffers(1, &shadow_fbo);
    glDeleteFramebuffers(1, &view_fbo);
    glDeleteRenderbuffers(1, &view_colour);
    glDeleteRenderbuffers(1, &view_depth);
    glDeleteFramebuffers(1, &msaa_fbo);
    glDeleteRenderbuffers(1, &msaa_colour);
    glDeleteRenderbuffers(1, &msaa_depth);
}

// Rebuilds the shadow map from config. shadow_size is the size in effect: it drops to 0 when the
// programs do not link or the framebuffer is incomplete, while config.shadow_map_size keeps the
// requested value.
void Renderer::Impl::allocate_shadow_map() {
    shadow_size = std::clamp(config.shadow_map_size, 0, 8192);
    // The new storage has undefined contents, so whatever was drawn into the old map no longer
    // counts.
    shadow_valid = false;
    shadow_map_pending = false;
    std::string error;
    if (shadow_size > 0 && !build_shadow_programs(&error)) {
        log::warning("render: " + error + "; shadows off");
        shadow_size = 0;
    }
    glBindTexture(GL_TEXTURE_2D, shadow_tex);
    // With shadows off the texture shrinks to 1x1 instead of 0x0, which releases the large storage
    // yet keeps the framebuffer attachment complete.
    const int s = std::max(shadow_size, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, s, s, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    const GLint shadow_filter = config.soft_shadows ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shadow_filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, shadow_filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison instead of the stored depth: 1 where the
    // reference is less than or equal to it, otherwise 0. With GL_LINEAR the results may be
    // blended between neighbouring texels, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_tex, 0);
    // The framebuffer has depth only. Without these two calls it would still name a colour
    // attachment that does not exist, and OpenGL 3.3 would report it incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::warning("render: shadow map framebuffer incomplete; shadows off");
        shadow_size = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Makes the multisampled target match size and samples, doing nothing if it already does. The
// names are created once and later changes only replace the storage. When it has to rebuild, it
// leaves framebuffer 0 bound, so the caller must bind its own target afterwards.
bool Renderer::Impl::ensure_msaa_target(glm::ivec2 size, int samples) {
    if (msaa_fbo && msaa_size == size && msaa_samples == samples) return true;
    if (!msaa_fbo) {
        glGenFramebuffers(1, &msaa_fbo);
        glGenRenderbuffers(1, &msaa_colour);
        glGenRenderbuffers(1, &msaa_depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, msaa_colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, msaa_depth);
    // Colour and depth must have the same sample count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, msaa_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaa_colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaa_depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log::warning("render: the anti-aliased view framebuffer is incomplete; anti-aliasing off");
        // Clears the setting itself, so code that reads config sees anti-aliasing as off. Zeroing
        // msaa_samples also keeps the early return from accepting this target for a later nonzero
        // request.
        config.msaa_samples = 0;
        msaa_samples = 0;
        return false;
    }
    msaa_size = size;
    msaa_samples = samples;
    return true;
}

// The single-sample counterpart of ensure_msaa_target, with the same reuse of names and the same
// rebinding of framebuffer 0. On failure it sets render_scale to 1 and returns false.
bool Renderer::Impl::ensure_view_target(glm::ivec2 size) {
    if (view_fbo && view_size == size) return true;
    if (!view_fbo) {
        glGenFramebuffers(1, &view_fbo);
        glGenRenderbuffers(1, &view_colour);
        glGenRenderbuffers(1, &view_depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, view_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, view_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, view_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, view_colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, view_depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log::warning("render: the scaled view framebuffer is incomplete; drawing at full size");
        config.render_scale = 1.0f;
        return false;
    }
    view_size = size;
    return true;
}

// Drains the GL error queue, logs each entry and returns how many this call found, adding them to
// the running total in errors. An error may stem from any GL call since the last drain, so where
// names the checkpoint, not necessarily the culprit.
int Renderer::Impl::check(const char* where) {
    int n = 0;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        char text[96];
        std::snprintf(text, sizeof text, "render: GL error 0x%04x in %s", e, where);
        log::error(text);
        ++n;
        // The count is raised before this test, so one call reports at most 17 errors.
        if (n > 16) break;  // a lost context reports forever
    }
    errors += n;
    return n;
}

}  // namespace engine::render
