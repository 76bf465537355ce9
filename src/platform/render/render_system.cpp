// The render service: component registries, model definitions, environment and
// the frame build shared by headless tests and the windowed draw.
#include "platform/render/render_system.h"

#include "platform/render/model_library.h"
#include "platform/render/render_components.h"
#include "platform/render/terrain_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/tracer.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {

namespace {

// Removes the first match and keeps the order of the rest, which matters because environment()
// reads the front entry of settings_ and lights_. A pointer that is not in the list is ignored.
template <class T>
void erase_one(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

std::string models_dir(const Engine& e) {
    const std::string& a = e.assets_dir();
    return (a.empty() ? std::string(LONGSHOT_ASSETS_DIR) : a) + "/models";
}

// The viewport test is exact: a camera whose viewport is even slightly smaller than 0, 0, 1, 1
// does not count as covering and hides nothing.
bool covers_window(const Camera& c) {
    return c.enabled && (c.clear == Clear::Sky || c.clear == Clear::SolidColour) &&
           c.viewport == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine), particles_(static_cast<uint32_t>(engine.config().seed)) {}
RenderSystem::~RenderSystem() = default;

// Each name ends up in one of two maps: models_ on success or bad_models_ on failure. A recorded
// failure returns null at once, so a file corrected while the program runs is not read again by
// this system.
const ModelDef* RenderSystem::model(const std::string& name) {
    if (auto it = models_.find(name); it != models_.end()) return it->second.get();
    if (bad_models_.count(name)) return nullptr;
    // Plain names only: a model name never leaves the models folder.
    std::string err;
    std::optional<ModelDef> def;
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        err = "model name \"" + name + "\" must be a plain file name";
    else
        def = load_model_file(models_dir(engine_) + "/" + name + ".json", &err);
    if (!def) {
        log::error("render: " + err);
        bad_models_[name] = true;
        return nullptr;
    }
    // The definition lives behind a unique_ptr and is not erased here, so the returned pointer
    // stays valid while more models are loaded.
    auto& slot = models_[name];
    slot = std::make_unique<ModelDef>(std::move(*def));
    return slot.get();
}

void RenderSystem::emit(Effect effect, glm::vec3 position, glm::vec3 direction, float scale) {
    particles_.emit(effect, position, direction, scale);
}

CameraComponent* RenderSystem::main_camera() const {
    GameObject* o = engine_.main_camera();
    if (!o) return nullptr;
    for (CameraComponent* c : o->get_components<CameraComponent>())
        if (c->is_active_and_enabled()) return c;
    return nullptr;
}

// The lowest int stands for no covering camera, and then every depth passes the >= tests that use
// it. With full-window sky cameras at depths 0 and 10 and a depth-only one at 11, the result is
// 10, so the cameras at 10 and 11 remain.
int RenderSystem::covering_depth() const {
    int covering = std::numeric_limits<int>::min();
    for (const CameraComponent* c : cameras_)
        if (covers_window(c->to_camera())) covering = std::max(covering, c->depth);
    return covering;
}

// The pointer is looked up in the list before it is dereferenced, so a camera that has signed out
// gives false without being read.
bool RenderSystem::draws(const CameraComponent* camera) const {
    if (!camera || std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) return false;
    return camera->depth >= covering_depth();
}

bool RenderSystem::screen_ray(glm::vec2 point, glm::vec3& origin, glm::vec3& direction) const {
    const CameraComponent* cam = main_camera();
    if (!cam) return false;
    const Camera c = cam->to_camera();
    const glm::vec2 size(screen_size_);
    const glm::vec2 vp_min = glm::vec2(c.viewport.x, c.viewport.y) * size;
    // At least one pixel each way, so a viewport of no size cannot cause a division by zero below.
    const glm::vec2 vp_size = glm::max(glm::vec2(c.viewport.z, c.viewport.w) * size, glm::vec2(1.0f));
    // Maps the viewport to -1..1 on both axes. In a full 1280x720 view the point (960, 360)
    // becomes (0.5, 0).
    const glm::vec2 ndc = (point - vp_min) / vp_size * 2.0f - 1.0f;
    // The clamp keeps the half angle at 85 degrees or less, well short of 90, where the tangent
    // has no finite value.
    const float t = std::tan(glm::radians(std::clamp(c.fov_y, 0.5f, 170.0f)) * 0.5f);
    const glm::vec3 local(ndc.x * t * vp_size.x / vp_size.y, ndc.y * t, 1.0f);
    direction = glm::normalize(c.rotation * local);
    // local has z = 1, so scaling it by near_plane gives a point on the near plane. The ray starts
    // there and not at the camera, which is why the unnormalised vector is used.
    origin = c.position + c.rotation * (local * c.near_plane);
    return true;
}

Environment RenderSystem::environment() const {
    Environment env;
    // The front entry is the one that signed in earliest among those still enabled. A second
    // RenderSettings or Light has no effect until the first signs out.
    if (!settings_.empty()) {
        const RenderSettings& s = *settings_.front();
        env.fog_enabled = s.fog;
        env.fog_colour = glm::vec3(s.fog_colour);
        env.fog_density = std::max(s.fog_density, 0.0f);
        env.ambient = glm::vec3(s.ambient_light);
        env.sky.top = glm::vec3(s.sky_top);
        env.sky.horizon = glm::vec3(s.sky_horizon);
        env.sky.bottom = glm::vec3(s.sky_bottom);
        env.shadows = s.shadows;
        env.shadow_distance = s.shadow_distance;
    }
    if (!lights_.empty()) {
        const LightComponent& l = *lights_.front();
        env.sun_direction = l.transform().forward();
        env.sun_colour = glm::vec3(l.colour);
        env.sun_intensity = l.intensity;
        // Both must agree: a light can turn shadows off but cannot turn them on against the
        // settings.
        env.shadows = env.shadows && l.shadows;
    }
    return env;
}

void RenderSystem::build_frame(Frame& frame, RenderList& list) {
    list.clear();
    frame.environment = environment();
    // The sky picture is set here and not in environment(), which is const, while texture() is
    // not. Headless there is no library, so the colours alone describe the sky.
    if (!settings_.empty() && !settings_.front()->skybox.empty() && library_)
        frame.environment.sky.texture = texture(settings_.front()->skybox);
    frame.cameras.clear();
    // A camera that paints the whole window (a sky or colour clear over the full
    // viewport) hides every camera drawn before it, so those are left out: the
    // golden bullet's camera takes over the view while it exists, and the
    // player's camera is the view again once it is gone.
    const int covering = covering_depth();
    for (CameraComponent* c : cameras_)
        if (c->depth >= covering) frame.cameras.push_back(c->to_camera());
    for (TerrainRenderer* t : terrains_) t->emit(*this, list);
    for (MeshRenderer* r : renderers_) r->emit(*this, list, scratch_);
    for (BillboardComponent* b : billboards_) {
        Billboard bb;
        bb.position = b->transform().position();
        const glm::vec3 s = b->transform().lossy_scale();
        // A mirrored object has a negative scale; the absolute value keeps the billboard's size
        // from turning negative.
        bb.size = b->size * glm::vec2(std::abs(s.x), std::abs(s.y));
        bb.fill = 1.0f;
        bb.fill_colour = b->colour;
        bb.back_colour = glm::vec4(0.0f);
        bb.border = b->border ? 0.12f : 0.0f;
        list.billboards.push_back(bb);
    }
    for (HealthBar* h : health_bars_) {
        Billboard bb;
        // The offset is added in world axes, so turning or scaling the object does not move its
        // bar around it.
        bb.position = h->transform().position() + h->offset;
        bb.size = h->size;
        bb.fill = h->fill;
        bb.fill_colour = h->fill_colour;
        bb.back_colour = h->back_colour;
        list.billboards.push_back(bb);
    }
    for (const Tracer* t : tracers_) t->emit(list);
    particles_.collect(list.particles);
    // The frame only points at the list, so the list must live, and stay unchanged, until the
    // frame has been rendered.
    frame.list = &list;
    frame.shown_area = shown_area_;
}

// The particle detail applies at once, headless too. The rest is remembered, so that attach() can
// hand it to a renderer that comes later.
void RenderSystem::set_graphics_preset(GraphicsPreset preset) {
    preset_ = preset;
    preset_set_ = true;
    const GraphicsQuality q = quality_of(preset);
    particles_.set_detail(q.particle_detail);
    if (renderer_) renderer_->set_quality(q);
}

void RenderSystem::attach(Renderer* renderer) {
    renderer_ = renderer;
    if (renderer_ && preset_set_) renderer_->set_quality(quality_of(preset_));
    // The library and the cached mesh ids belong to one renderer, so both are dropped together and
    // the generation tells other holders of handles to fetch them again. The definitions in
    // models_ hold no graphics and stay.
    library_ = renderer ? std::make_unique<ModelLibrary>(*renderer, models_dir(engine_)) : nullptr;
    cached_meshes_.clear();
    ++generation_;
}

TextureId RenderSystem::texture(const std::string& name) {
    if (!library_ || name.empty()) return {};
    return library_->texture(name);
}

const Model* RenderSystem::gpu_model(const std::string& name) {
    if (!library_) return nullptr;
    // The definition is asked for first, so a bad name stops here through the cache in model().
    // The upload happens on the first call for a good one.
    const ModelDef* def = model(name);
    if (!def) return nullptr;
    if (const Model* m = library_->find(name)) return m;
    return library_->add(name, *def);
}

void RenderSystem::draw(glm::ivec2 size) {
    if (!renderer_) return;
    build_frame(frame_, list_);
    renderer_->render(frame_, size);
}

bool RenderSystem::request_screenshot(const std::string& path, std::string* error) {
    if (!renderer_) {
        if (error) *error = "screenshots need a window (this run is headless)";
        return false;
    }
    if (path.empty()) {
        if (error) *error = "screenshot needs a file path";
        return false;
    }
    screenshot_path_ = path;
    return true;
}

void RenderSystem::capture_screenshot(glm::ivec2 size) {
    if (screenshot_path_.empty() || !renderer_) return;
    const std::string path = std::move(screenshot_path_);
    // A moved-from string has no specified content, so it is cleared to make screenshot_pending()
    // false. This comes before the write, so a failed write is logged once and not tried again
    // every frame.
    screenshot_path_.clear();
    std::string err;
    if (write_png(path, renderer_->read_pixels(size), &err))
        log::info("render: screenshot written to " + path);
    else
        log::error("render: " + err);
}

void RenderSystem::prefetch_texture(const std::string& name) {
    if (library_) library_->prefetch(name);
}

void RenderSystem::add(MeshRenderer* r) {
    renderers_.push_back(r);
    if (!library_) return;
    // Every material's picture is made with the model, the overridden one too.
    if (const ModelDef* def = r->definition())
        for (const MaterialDef& m : def->materials) library_->prefetch(m.texture);
    library_->prefetch(r->texture);
}

void RenderSystem::add(RenderSettings* s) {
    settings_.push_back(s);
    prefetch_texture(s->skybox);
}

void RenderSystem::add(TerrainRenderer* t) {
    terrains_.push_back(t);
    prefetch_texture(t->texture);
}

void RenderSystem::remove(MeshRenderer* r) { erase_one(renderers_, r); }
void RenderSystem::remove(CameraComponent* c) { erase_one(cameras_, c); }
void RenderSystem::remove(LightComponent* l) { erase_one(lights_, l); }
void RenderSystem::remove(RenderSettings* s) { erase_one(settings_, s); }
void RenderSystem::remove(BillboardComponent* b) { erase_one(billboards_, b); }
void RenderSystem::remove(HealthBar* h) { erase_one(health_bars_, h); }
void RenderSystem::remove(Tracer* t) { erase_one(tracers_, t); }
// The key alone decides identity: on a hit `make` is not called, so two different meshes given the
// same key would both show the first one.
MeshId RenderSystem::cached_mesh(std::size_t key, const std::function<MeshData()>& make) {
    if (!renderer_) return {};
    if (auto it = cached_meshes_.find(key); it != cached_meshes_.end()) return it->second;
    return cached_meshes_[key] = renderer_->add_mesh(make());
}

void RenderSystem::remove(TerrainRenderer* t) { erase_one(terrains_, t); }

void RenderSystem::end_frame() {
    particles_.update(engine_.time().delta_time);
    // Pictures the worker finished go up now rather than in the frame that first shows them.
    if (library_) library_->upload_prefetched();
}

// Only the particles need clearing here. Components take themselves out when disabled, and model
// definitions stay loaded for the next scene.
void RenderSystem::on_scene_unload() { particles_.clear(); }

}  // namespace engine::render
