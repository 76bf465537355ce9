// The main camera's short shake when a rocket lands near the player. Enabling
// the component starts a shake of `duration` game seconds that jitters the
// camera's local position by up to `magnitude` units; it then puts the camera
// back and switches itself off, ready for the next hit. Placed in a scene it
// waits switched off until the first hit.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {
class Engine;
}

namespace game {

class camera_shake : public engine::Component {
  public:
    /// Length of one shake, game seconds.
    float duration = 0.35f;
    /// Largest offset from the rest position, units.
    float magnitude = 0.12f;
    /// Game seconds of the current shake still to run.
    float remaining = 0.0f;

    /// Starts the shake of the main camera of `eng`, when it carries one.
    static void shake_main_camera(engine::Engine& eng);

    void on_enable() override;
    void start() override;
    void update() override;
    void on_disable() override;

  private:
    float jitter();
    glm::vec3 rest_{0.0f};
    bool shaking_ = false;
    bool placed_ = false;          // the first enable is the placement in the scene, not a hit
    uint32_t seed_ = 0x9e3779b9u;  // own sequence: a shake never changes the game's random draws
};

}  // namespace game
