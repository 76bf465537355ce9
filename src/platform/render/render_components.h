// The scene components of the renderer, named as scene files name them:
// "Camera", "MeshRenderer", "Light", "RenderSettings", "ParticleEffect",
// "Billboard" and "HealthBar". Fields are the values scene files set; each
// component signs itself in with the RenderSystem while it is enabled.
#pragma once

#include "platform/render/frame.h"
#include "platform/render/model.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>
#include <vector>

namespace engine::render {

class RenderSystem;
struct Model;

/// A view into the scene from its object's pose.
class CameraComponent : public Component {
public:
    float field_of_view = 60.0f;   ///< vertical, degrees
    float near_clip_plane = 0.3f;  ///< metres
    float far_clip_plane = 1000.0f;
    int depth = 0;                 ///< cameras draw in increasing depth
    std::string clear_flags = "skybox";  ///< "skybox", "solid_colour", "depth" or "nothing"
    glm::vec4 background_colour{0.19f, 0.3f, 0.47f, 1.0f};
    int culling_mask = -1;         ///< bit n draws objects on layer n
    glm::vec4 viewport{0, 0, 1, 1};  ///< x, y, width, height as fractions of the screen
    bool fog = true;
    bool draw_effects = true;      ///< particles and billboards

    /// The camera as the renderer takes it, posed by the object.
    Camera to_camera() const;
    /// Whether the next frame draws through this camera (see RenderSystem::draws).
    bool is_drawn();
    void awake() override;
    void on_enable() override;
    void on_disable() override;
};

/// Draws a model (assets/models/<model>.json) at its object's pose.
class MeshRenderer : public Component {
public:
    std::string model;
    std::string texture;           ///< main texture override ("" keeps the model's)
    std::string texture_material;  ///< material the override applies to ("": the model's first textured one)
    glm::vec4 colour{1.0f};        ///< multiplies the materials (alpha below 1 fades)
    glm::vec4 tint{1.0f};          ///< a second multiply, for effects that fade ("_TintColor")
    bool cast_shadows = true;
    bool receive_shadows = true;
    /// Makes a child object per model part (named as the part, nested as the
    /// parts are) so animation, colliders and game code can move them.
    bool spawn_parts = false;
    /// A rim of this colour around the model (alpha 0: none), widened far away
    /// so a figure `outline_height` metres tall stays easy to pick out.
    glm::vec4 outline{0.0f};
    float outline_height = 0.0f;

    /// Sets the main texture (a generated name or "file:<path>").
    void set_texture(std::string name) { texture = std::move(name); }
    void set_colour(glm::vec4 c) { colour = c; }
    const ModelDef* definition() const { return def_; }
    /// The object of a spawned part, or null.
    GameObject* part(std::string_view name) const;

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    /// Appends this renderer's items (RenderSystem use).
    void emit(RenderSystem& system, RenderList& list, std::vector<glm::mat4>& scratch);

private:
    void load();
    std::string loaded_name_;
    const ModelDef* def_ = nullptr;
    std::vector<glm::mat4> rest_;
    std::vector<ObjectRef> parts_;
    // Drawable resources (windowed only), rebuilt when the texture changes.
    const Model* gpu_ = nullptr;
    uint32_t gpu_generation_ = 0;
    std::string gpu_texture_;
    std::vector<MaterialId> materials_;
};

/// The sun: a directional light shining along its object's forward axis.
class LightComponent : public Component {
public:
    glm::vec4 colour{1.0f, 0.95f, 0.85f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;
    void on_enable() override;
    void on_disable() override;
};

/// The scene's sky, fog, ambient light and shadow switch.
class RenderSettings : public Component {
public:
    bool fog = true;
    glm::vec4 fog_colour{0.72f, 0.78f, 0.85f, 1.0f};
    float fog_density = 0.004f;   ///< exponential, per metre
    glm::vec4 ambient_light{0.45f, 0.47f, 0.52f, 1.0f};
    std::string skybox;           ///< a sky texture ("sky_day", "sky_dusk", ...); "" draws the colours below
    glm::vec4 sky_top{0.28f, 0.5f, 0.8f, 1.0f};
    glm::vec4 sky_horizon{0.78f, 0.85f, 0.9f, 1.0f};
    glm::vec4 sky_bottom{0.55f, 0.6f, 0.55f, 1.0f};
    bool shadows = true;
    float shadow_distance = 70.0f;  ///< metres

    /// The enabled settings of the scene, or null.
    static RenderSettings* current(Engine& engine);
    void on_enable() override;
    void on_disable() override;
};

/// A particle effect at its object: muzzle flash, blood, smoke, explosion, dust.
class ParticleEffect : public Component {
public:
    std::string effect = "smoke";
    bool play_on_awake = true;
    float scale = 1.0f;
    float repeat_interval = 0.0f;  ///< seconds between bursts while playing; 0 plays once

    void play();
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    void start() override;
    void update() override;

private:
    void burst();
    bool playing_ = false;
    float timer_ = 0.0f;
};

/// A flat camera-facing rectangle at its object (size scaled by the object's scale).
class BillboardComponent : public Component {
public:
    glm::vec2 size{1.0f, 0.1f};  ///< metres
    glm::vec4 colour{1.0f};
    bool border = false;
    void set_colour(glm::vec4 c) { colour = c; }
    void on_enable() override;
    void on_disable() override;
};

/// A floating health bar above its object.
class HealthBar : public Component {
public:
    float fill = 1.0f;             ///< 0..1
    glm::vec3 offset{0.0f, 2.2f, 0.0f};  ///< metres above the object
    glm::vec2 size{0.9f, 0.1f};
    glm::vec4 fill_colour{0.25f, 0.85f, 0.2f, 1.0f};
    glm::vec4 back_colour{0.1f, 0.1f, 0.1f, 0.7f};
    void set_fill(float f);
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine::render
