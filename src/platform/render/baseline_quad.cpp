// One textured quad over the whole window; see baseline_quad.h.
#include "platform/render/baseline_quad.h"

#include "platform/render/gl_program.h"
#include "platform/render/renderer_impl.h"

#include <cstdint>
#include <vector>

namespace engine::render {

namespace {

// The quad's corners come from the vertex number: no buffers to bind.
constexpr const char* kVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
    vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    v_uv = c * vec2(5.0, 2.8);
    gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A single texture fetch per pixel, with no lighting or fog, keeps the shading cost near the
// minimum for a textured surface.
constexpr const char* kFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() { o_colour = texture(u_texture, v_uv); }
)";

}  // namespace

// Builds the program first, so a failed link returns before any texture or vertex array exists.
// The pixels are computed here, so no image file is needed.
std::unique_ptr<BaselineQuad> BaselineQuad::create(std::string* error) {
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<BaselineQuad> q(new BaselineQuad());
    q->program_ = link_program(kVertex, kFragment, error);
    if (!q->program_) return nullptr;
    q->u_texture_ = glGetUniformLocation(q->program_, "u_texture");
    // A 256 x 256 checker with a gradient: sampled and filtered like a level's textures.
    constexpr int kSize = 256;
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = &px[static_cast<size_t>(y * kSize + x) * 4];
            // Squares are 32 texels wide, eight to a side. Texel (40, 10) gives 1 + 0, which is
            // odd, so it is dark.
            const bool dark = ((x / 32) + (y / 32)) % 2 != 0;
            // x / 4 reaches at most 63, so the brightest red is 233 and the cast to a byte never
            // wraps.
            p[0] = static_cast<uint8_t>(dark ? 60 + x / 4 : 170 + x / 4);
            p[1] = static_cast<uint8_t>(dark ? 70 : 180);
            p[2] = static_cast<uint8_t>(dark ? 80 + y / 4 : 160 + y / 4);
            p[3] = 255;
        }
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // The minifying filter reads mipmap levels; without them the texture would be incomplete and
    // sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The shader's coordinates run to 5.0 across and 2.8 up, so the image has to repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    q->texture_ = tex;
    GLuint vao = 0;
    // A core profile refuses to draw without a bound vertex array, even one with no attributes.
    glGenVertexArrays(1, &vao);
    q->vao_ = vao;
    return q;
}

// Handles still at 0 are skipped, which covers the half-built object create() drops when linking
// fails. The GL context must still be current.
BaselineQuad::~BaselineQuad() {
    if (vao_) {
        GLuint v = vao_;
        glDeleteVertexArrays(1, &v);
    }
    if (texture_) {
        GLuint t = texture_;
        glDeleteTextures(1, &t);
    }
    if (program_) glDeleteProgram(program_);
}

// Sets the state it depends on, whatever was drawn before. The disabled tests stay disabled and
// the texture stays bound afterwards.
void BaselineQuad::draw(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(u_texture_, 0);
    glBindVertexArray(vao_);
    // Vertices 0 to 3 become corners (0,0), (1,0), (0,1) and (1,1), a strip of two triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace engine::render
