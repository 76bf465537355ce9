// A small level-like scene for the renderer demo, the screenshot test and the
// benchmark: terrain and sky, buildings and cover, soldiers in several uniforms
// walking and aiming, a helicopter, a drone, an armoured car, birds, smoke, and
// the first-person weapon on its own camera. Deterministic for a given seed.
#pragma once

#include "platform/render/frame.h"
#include "platform/render/model_library.h"
#include "platform/render/terrain.h"

#include <memory>
#include <string>

namespace engine::render::demo {

struct DemoOptions {
    int soldiers = 8;              ///< soldiers placed in front of the player
    uint32_t seed = 1;
    std::string weapon = "fp_sniper_rifle";  ///< first-person model
    bool scoped = false;           ///< narrow view (the weapon model is hidden)
    bool shadows = true;
    bool custom_view = false;      ///< use view_position instead of the player's post
    glm::vec3 view_position{0.0f};
};

class DemoScene {
public:
    /// Loads every model it needs through `models`; `error` names the first that failed.
    static std::unique_ptr<DemoScene> create(ModelLibrary& models, const DemoOptions& options, std::string* error);

    /// Advances animation and effects by `dt` seconds.
    void update(float dt);
    /// Fills the frame's cameras and environment and the render list.
    void build_frame(Frame& frame, RenderList& list);

    const DemoOptions& options() const { return options_; }
    /// Turns the view camera by degrees (yaw right, pitch up), as a drag would.
    void turn(float yaw_degrees, float pitch_degrees);
    /// Sets the view direction in degrees (yaw right of +Z, pitch up).
    void look(float yaw_degrees, float pitch_degrees) {
        yaw_ = yaw_degrees;
        pitch_ = pitch_degrees;
    }
    /// The scope state the next frame shows.
    void set_scoped(bool on) { options_.scoped = on; }

private:
    DemoScene() = default;
    struct Prop {
        const Model* model;
        glm::mat4 root;
    };
    struct Soldier {
        glm::vec3 position;
        float heading;     // degrees about Y
        float heading_now; // walkers turn round at each end
        float phase;       // walk cycle offset
        float speed;       // metres per second; 0 stands and aims
        float health;      // 0..1 for the bar
        int uniform;       // index into uniforms_
        glm::vec3 start;
    };

    ModelLibrary* models_ = nullptr;
    DemoOptions options_;
    std::unique_ptr<Terrain> terrain_;
    const Model* terrain_model_ = nullptr;
    const Model* soldier_ = nullptr;
    const Model* helicopter_ = nullptr;
    const Model* drone_ = nullptr;
    const Model* car_ = nullptr;
    const Model* bird_ = nullptr;
    const Model* weapon_ = nullptr;
    std::vector<Prop> props_;
    std::vector<Soldier> soldiers_;
    std::vector<std::vector<MaterialId>> uniforms_;
    ParticleSystem particles_{7};
    float time_ = 0.0f;
    float smoke_timer_ = 0.0f;
    float flash_timer_ = 0.0f;
    float yaw_ = 0.0f, pitch_ = -4.0f;
    std::vector<glm::mat4> scratch_;
    std::vector<PartPose> pose_;
};

}  // namespace engine::render::demo
