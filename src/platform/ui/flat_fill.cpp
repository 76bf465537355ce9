// See flat_fill.h.
#include "platform/ui/flat_fill.h"

#include "platform/render/gl_program.h"

#include <epoxy/gl.h>

namespace engine::ui {

namespace {

// The backend's vertex layout (its GLSL 330 shader binds the same locations).
constexpr const char* kVertex = R"(#version 330 core
layout (location = 0) in vec2 Position;
layout (location = 2) in vec4 Color;
uniform mat4 ProjMtx;
out vec4 Frag_Color;
void main() {
    Frag_Color = Color;
    gl_Position = ProjMtx * vec4(Position.xy, 0.0, 1.0);
}
)";

// Alpha goes out untouched, so the blending the backend has set up still applies to these fills.
constexpr const char* kFragment = R"(#version 330 core
in vec4 Frag_Color;
layout (location = 0) out vec4 Out_Color;
void main() { Out_Color = Frag_Color; }
)";

}  // namespace

std::unique_ptr<FlatFill> FlatFill::create(std::string* error) {
    const GLuint p = render::link_program(kVertex, kFragment, error);
    if (!p) {
        // The prefix goes before whatever link_program left in the string, so its own message is
        // kept.
        if (error) *error = "the flat fill program: " + *error;
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<FlatFill> f(new FlatFill());
    f->program_ = p;
    f->projection_ = glGetUniformLocation(p, "ProjMtx");
    return f;
}

FlatFill::~FlatFill() {
    if (program_) glDeleteProgram(program_);
}

// Nothing is bound here: use() runs when the list is rendered, so this object must live until
// then.
void FlatFill::begin(ImDrawList& list) { list.AddCallback(&FlatFill::use, this); }

// ImGui's reset value is a marker the backend recognises, not a function of ours, so it needs no
// user data.
void FlatFill::end(ImDrawList& list) { list.AddCallback(ImDrawCallback_ResetRenderState, nullptr); }

// Runs inside the backend's draw, with its vertex arrays bound: only the program
// and its projection change (the backend's own orthographic one).
void FlatFill::use(const ImDrawList*, const ImDrawCmd* cmd) {
    const auto* self = static_cast<const FlatFill*>(cmd->UserCallbackData);
    const ImDrawData* data = ImGui::GetDrawData();
    const float l = data->DisplayPos.x, r = l + data->DisplaySize.x;
    const float t = data->DisplayPos.y, b = t + data->DisplaySize.y;
    // Each inner row is one matrix column, hence GL_FALSE below. For an 800x600 display at the
    // origin, x=800 gives 2-1=1 and y=600 gives -2+1=-1, the bottom edge.
    const float ortho[4][4] = {
        {2.0f / (r - l), 0.0f, 0.0f, 0.0f},
        {0.0f, 2.0f / (t - b), 0.0f, 0.0f},
        {0.0f, 0.0f, -1.0f, 0.0f},
        {(r + l) / (l - r), (t + b) / (b - t), 0.0f, 1.0f},
    };
    glUseProgram(self->program_);
    glUniformMatrix4fv(self->projection_, 1, GL_FALSE, &ortho[0][0]);
}

}  // namespace engine::ui
