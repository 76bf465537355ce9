// ImGui context and backends. Events reach ImGui through the window's event hook;
// the game still sees them unless an ImGui window has the mouse or keyboard.
#include "platform/ui/imgui_layer.h"

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_draw.h"
#include "platform/ui/flat_fill.h"
#include "platform/ui/font_atlas.h"
#include "platform/window/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cstdint>

namespace engine::ui {

namespace {

// The backend uploads the atlas as RGBA, white with the glyphs in alpha: the
// same texture object is given the one channel instead, white put back by its
// swizzle (a quarter of the memory, the same picture).
void keep_atlas_as_alpha(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    const auto texture = static_cast<GLuint>(reinterpret_cast<intptr_t>(atlas.TexID));
    if (!pixels || !texture) return;
    GLint bound = 0, alignment = 4;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

}  // namespace

std::unique_ptr<ImGuiLayer> ImGuiLayer::create(window::Window& window, const FontConfig& fonts, std::string* error) {
    if (ImGui::GetCurrentContext()) {
        if (error) *error = "an ImGui layer already runs (one per process)";
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the player's files
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!detail::add_game_fonts(*io.Fonts, fonts, error)) {
        ImGui::DestroyContext();
        return nullptr;
    }
    auto* sdl_window = static_cast<SDL_Window*>(window.native_window());
    if (!ImGui_ImplSDL2_InitForOpenGL(sdl_window, window.gl_context()) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        if (error) *error = "the ImGui backends do not start";
        ImGui::DestroyContext();
        return nullptr;
    }
    std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
    layer->window_ = &window;
    layer->upload_fonts();
    std::string flat_error;
    layer->flat_ = FlatFill::create(&flat_error);
    if (!layer->flat_) log::warning(flat_error + "; fills are drawn sampled");
    window.set_event_hook([](const void* e) {
        const auto* ev = static_cast<const SDL_Event*>(e);
        ImGui_ImplSDL2_ProcessEvent(ev);
        const ImGuiIO& io = ImGui::GetIO();
        switch (ev->type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
            case SDL_KEYDOWN:
            case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
            default: return false;  // releases and moves always reach the game, so nothing sticks
        }
    });
    return layer;
}

ImGuiLayer::~ImGuiLayer() {
    if (window_) window_->set_event_hook(nullptr);
    flat_.reset();  // while the context is current
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::upload_fonts() {
    if (atlas_freed_) return;
    // The backend makes its device objects and uploads the atlas here.
    ImGui_ImplOpenGL3_NewFrame();
    keep_atlas_as_alpha(*ImGui::GetIO().Fonts);
    // The glyph metrics stay; the CPU copy of the texels (alpha and RGBA) and
    // the font files' bytes (several megabytes, read whole to build it) are not
    // needed again, and are gone before a scene loads.
    ImGui::GetIO().Fonts->ClearTexData();
    ImGui::GetIO().Fonts->ClearInputData();
    atlas_freed_ = true;
}

void ImGuiLayer::begin_frame() {
    ImGui_ImplOpenGL3_NewFrame();
    upload_fonts();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frame_open_ = true;
}

void ImGuiLayer::draw(const Canvas& canvas, const render::Renderer& renderer) {
    if (!frame_open_) return;
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 ppp(io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1.0f,
                     io.DisplayFramebufferScale.y > 0 ? io.DisplayFramebufferScale.y : 1.0f);
    const float height = io.DisplaySize.y * ppp.y;
    auto texture_of = [&](render::TextureId id) {
        return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(renderer.native_texture(id)));
    };
    detail::draw_canvas(*ImGui::GetBackgroundDrawList(), io.Fonts->Fonts.empty() ? nullptr : io.Fonts->Fonts[0], canvas,
                        texture_of, ppp, height, flat_.get());
}

void ImGuiLayer::draw_top_label(const std::string& text) {
    if (!frame_open_) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImFont* font = io.Fonts->Fonts.empty() ? nullptr : io.Fonts->Fonts[0];
    if (!font) return;
    // 16 px at 1280x720, growing with the window like the widgets, never below 12.
    const float scale = std::min(io.DisplaySize.x / 1280.0f, io.DisplaySize.y / 720.0f);
    const float size = std::max(12.0f, 16.0f * scale);
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.0f, text.c_str());
    const float pad = size * 0.35f;
    const ImVec2 min((io.DisplaySize.x - extent.x) * 0.5f - pad, size * 0.25f);
    const ImVec2 max(min.x + extent.x + pad * 2.0f, min.y + extent.y + pad);
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    dl->AddRectFilled(min, max, IM_COL32(16, 16, 16, 255), size * 0.2f);
    dl->AddText(font, size, ImVec2(min.x + pad, min.y + pad * 0.5f), IM_COL32(140, 255, 140, 255), text.c_str());
}

void ImGuiLayer::end_frame() {
    if (!frame_open_) return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    frame_open_ = false;
}

bool ImGuiLayer::wants_mouse() const { return ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::wants_keyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

}  // namespace engine::ui
