// "Tracer": a glowing streak behind a moving object (a bullet, a rocket), with
// a muzzle flash where it set off. It only draws: whatever moves the object
// decides where it goes and when it is gone.
#pragma once

#include "platform/core/component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine::render {

class RenderSystem;
struct RenderList;

class Tracer : public Component {
public:
    float length = 8.0f;       ///< metres of streak behind the object (shorter until it has flown that far)
    float width = 0.05f;       ///< metres across
    float min_pixels = 2.0f;   ///< least width on screen, so a far tracer still reads
    glm::vec4 colour{1.0f, 0.85f, 0.5f, 0.9f};
    std::string flash;         ///< particle effect where the object set off ("" none; see particles.h)
    float flash_scale = 1.0f;

    void start() override;
    void update() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    /// Appends the streak, once the object has moved (RenderSystem use).
    void emit(RenderList& list) const;

private:
    glm::vec3 origin_{0.0f};
    bool started_ = false;
    bool flashed_ = false;
};

}  // namespace engine::render
