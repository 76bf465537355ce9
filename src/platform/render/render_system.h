// The rendering service of the engine. It keeps the scene's renderers, cameras,
// lights and effects (each component signs itself in while enabled), the model
// definitions they use and the particle effects, all without any graphics, so
// headless runs behave the same. In a window the program attaches a Renderer and
// calls draw() once per frame after Engine::step_frame.
#pragma once

#include "platform/render/frame.h"
#include "platform/render/mesh_data.h"
#include "platform/render/model.h"
#include "platform/render/particles.h"
#include "platform/render/renderer_presets.h"
#include "platform/core/system.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::render {

class Renderer;
class ModelLibrary;
struct Model;
class MeshRenderer;
class CameraComponent;
class LightComponent;
class RenderSettings;
class BillboardComponent;
class HealthBar;
class Tracer;
class TerrainRenderer;

class RenderSystem : public System {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    /// The definition of model `name` (assets/models/<name>.json), loaded once.
    /// Null, with one error line per name, when it is missing or bad.
    const ModelDef* model(const std::string& name);

    ParticleSystem& particles() { return particles_; }
    /// Starts a particle effect (world metres; see particles.h).
    void emit(Effect effect, glm::vec3 position, glm::vec3 direction = {0, 1, 0}, float scale = 1.0f);

    /// Window size in pixels (1280x720 until the program says otherwise).
    glm::ivec2 screen_size() const { return screen_size_; }
    void set_screen_size(glm::ivec2 size) { screen_size_ = glm::max(size, glm::ivec2(1)); }
    /// The ray from the main camera (the enabled Camera on the object tagged
    /// "MainCamera") through a screen point (pixels, origin bottom-left). False
    /// when there is no main camera.
    bool screen_ray(glm::vec2 point, glm::vec3& origin, glm::vec3& direction) const;
    /// The main camera's component, or null.
    CameraComponent* main_camera() const;

    /// Whether the next frame draws `camera`: it is enabled and no camera of a
    /// higher depth paints the whole window over it.
    bool draws(const CameraComponent* camera) const;

    /// The environment that the next frame uses: the active RenderSettings and
    /// the first enabled Light, or defaults without them.
    Environment environment() const;

    /// Fills `frame` and `list` from the enabled cameras and renderers; cameras
    /// below the highest-depth one that paints the whole window are left out.
    /// Works headless too (items then carry no mesh handles), which tests use.
    void build_frame(Frame& frame, RenderList& list);

    // --- windowed ----------------------------------------------------------
    /// Lets the system draw with `renderer` (which must outlive it or be detached).
    void attach(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    ModelLibrary* library() const { return library_.get(); }
    /// Changes whenever a renderer is attached or detached: handles cached from
    /// an older library are stale.
    uint32_t library_generation() const { return generation_; }
    /// True when a renderer is attached (a window): textures can be made.
    bool makes_textures() const { return library_ != nullptr; }
    /// Starts making a texture on the worker, so that its first use only uploads
    /// it (nothing headless). The renderers, terrains and settings that sign in
    /// while a level loads prefetch theirs.
    void prefetch_texture(const std::string& name);
    /// A texture for widgets by generated name or "file:<path>"; none when headless.
    TextureId texture(const std::string& name);
    /// A drawable model (null headless or when the model is bad).
    const Model* gpu_model(const std::string& name);
    /// The graphics preset: the attached renderer's (and any later one's) render
    /// scale, shadows and anti-aliasing, and the particle detail. High until set.
    void set_graphics_preset(GraphicsPreset preset);
    GraphicsPreset graphics_preset() const { return preset_; }
    /// Builds and draws the frame into the current framebuffer of `size` pixels.
    void draw(glm::ivec2 size);
    /// The part of the window the next frames' 3D view shows through (fractions,
    /// see Frame::shown_area): the widget layer says what it covers.
    void set_shown_area(glm::vec4 area) { shown_area_ = area; }
    glm::vec4 shown_area() const { return shown_area_; }
    const RenderList& last_list() const { return list_; }

    /// Asks for the next presented frame to be written to `path` as a PNG.
    /// False (with `error`) when there is no renderer to read from.
    bool request_screenshot(const std::string& path, std::string* error);
    bool screenshot_pending() const { return !screenshot_path_.empty(); }
    /// Writes the requested screenshot from the back buffer (call after the
    /// widgets are drawn, before swapping). Logs the outcome.
    void capture_screenshot(glm::ivec2 size);

    // --- sign-in of components (their on_enable / on_disable) ---------------
    void add(MeshRenderer* r);
    void remove(MeshRenderer* r);
    void add(CameraComponent* c) { cameras_.push_back(c); }
    void remove(CameraComponent* c);
    void add(LightComponent* l) { lights_.push_back(l); }
    void remove(LightComponent* l);
    void add(RenderSettings* s);
    void remove(RenderSettings* s);
    void add(BillboardComponent* b) { billboards_.push_back(b); }
    void remove(BillboardComponent* b);
    void add(HealthBar* h) { health_bars_.push_back(h); }
    /// A mesh made by `make` once per `key` and attached renderer (terrains that
    /// levels share); none headless.
    MeshId cached_mesh(std::size_t key, const std::function<MeshData()>& make);
    void add(TerrainRenderer* t);
    void remove(TerrainRenderer* t);
    void remove(HealthBar* h);
    void add(Tracer* t) { tracers_.push_back(t); }
    void remove(Tracer* t);
    /// Tracers signed in now (tests count them).
    size_t tracers() const { return tracers_.size(); }

    // System
    void end_frame() override;
    void on_scene_unload() override;

private:
    /// The depth of the highest camera that paints the whole window (lowest int without one).
    int covering_depth() const;

    Engine& engine_;
    std::map<std::string, std::unique_ptr<ModelDef>, std::less<>> models_;
    std::map<std::string, bool, std::less<>> bad_models_;
    ParticleSystem particles_;
    glm::ivec2 screen_size_{1280, 720};
    Renderer* renderer_ = nullptr;
    std::unique_ptr<ModelLibrary> library_;
    uint32_t generation_ = 0;
    GraphicsPreset preset_ = GraphicsPreset::High;
    bool preset_set_ = false;  // until set, a renderer keeps the config it was made with
    std::vector<MeshRenderer*> renderers_;
    std::vector<CameraComponent*> cameras_;
    std::vector<LightComponent*> lights_;
    std::vector<RenderSettings*> settings_;
    std::vector<BillboardComponent*> billboards_;
    std::vector<HealthBar*> health_bars_;
    std::vector<Tracer*> tracers_;
    std::vector<TerrainRenderer*> terrains_;
    std::map<std::size_t, MeshId> cached_meshes_;
    Frame frame_;
    RenderList list_;
    glm::vec4 shown_area_{0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<glm::mat4> scratch_;
    std::string screenshot_path_;
};

}  // namespace engine::render
