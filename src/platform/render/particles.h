// Simple particle effects: muzzle flash, blood, smoke, explosion, dust, fire. Simulated on
// the CPU with a seeded generator (headless runs repeat exactly) and drawn by the
// renderer as camera-facing soft quads.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::render {

enum class Effect { MuzzleFlash, Blood, Smoke, Explosion, Dust, Fire };

/// "muzzle_flash", "blood", "smoke", "explosion", "dust", "fire" (one puff of a
/// burning wreck: repeat it for a fire).
std::string_view effect_name(Effect effect);
std::optional<Effect> effect_from_name(std::string_view name);

/// One quad to draw.
struct ParticleQuad {
    glm::vec3 position{0.0f};  ///< world, metres
    float size = 0.1f;         ///< metres across
    glm::vec4 colour{1.0f};
    float rotation = 0.0f;     ///< radians about the view axis
    bool additive = false;     ///< glowing (flash, fire) rather than covering (smoke, blood)
};

class ParticleSystem {
public:
    /// `max_particles` caps memory; an emit beyond it drops the oldest particles' slots.
    explicit ParticleSystem(uint32_t seed = 1, size_t max_particles = 4096);

    /// Starts an effect at `position` (world metres) pointing along `direction`
    /// (for a muzzle flash, the barrel; for blood, away from the shot). `scale`
    /// multiplies sizes and speeds (1 = a rifle shot, an explosion of a barrel).
    void emit(Effect effect, glm::vec3 position, glm::vec3 direction = glm::vec3(0, 1, 0), float scale = 1.0f);
    /// Advances every particle by `dt` seconds and removes those that died.
    void update(float dt);
    /// Appends the quads of the living particles.
    void collect(std::vector<ParticleQuad>& out) const;
    size_t alive() const { return particles_.size(); }
    /// Fraction of each effect's particles actually spawned (0.1..1; a graphics
    /// preset's detail). The generator advances as at full detail, so the
    /// particles that are kept do not change with it.
    void set_detail(float fraction);
    float detail() const { return detail_; }
    void clear() { particles_.clear(); }

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, life, size0, size1, rotation, spin, gravity, drag;
        glm::vec4 colour0, colour1;
        bool additive;
    };
    float random01();
    float range(float a, float b) { return a + (b - a) * random01(); }
    glm::vec3 random_direction();
    void spawn(const Particle& p);

    std::vector<Particle> particles_;
    size_t max_;
    uint64_t state_;
    float detail_ = 1.0f;
    float kept_ = 0.0f;  // running share of spawns owed, for an even thinning
};

}  // namespace engine::render
