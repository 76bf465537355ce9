// Effect recipes: each emit spawns a burst with randomised speed, size and life.
#include "platform/render/particles.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render {

// Simulates short-lived particles: emit turns an effect into a burst, update ages and moves the
// particles, and collect turns the survivors into quads for drawing. Randomness comes from one
// seeded state that each draw advances, so a burst depends on the draws made before it. Recipes
// draw their numbers before spawn decides whether to keep a particle, so thinning does not shift
// the sequence. Gravity is a downward pull, and the negative values in the recipes make smoke and
// flames rise.
std::string_view effect_name(Effect effect) {
    switch (effect) {
        case Effect::MuzzleFlash: return "muzzle_flash";
        case Effect::Blood: return "blood";
        case Effect::Smoke: return "smoke";
        case Effect::Explosion: return "explosion";
        case Effect::Dust: return "dust";
        case Effect::Fire: return "fire";
    }
    return "smoke";
}

std::optional<Effect> effect_from_name(std::string_view name) {
    // Compares against effect_name so the spellings live in one place; an effect left out of this
    // list cannot be found by name.
    for (Effect e : {Effect::MuzzleFlash, Effect::Blood, Effect::Smoke, Effect::Explosion, Effect::Dust, Effect::Fire})
        if (effect_name(e) == name) return e;
    return std::nullopt;
}

// A cap of at least one means spawn never erases from an empty list. Adding 1 keeps seed 0 from
// giving the xorshift generator an all-zero state, which it could never leave.
ParticleSystem::ParticleSystem(uint32_t seed, size_t max_particles)
    : max_(std::max<size_t>(max_particles, 1)), state_(seed * 0x9E3779B97F4A7C15ull + 1) {
    particles_.reserve(std::min<size_t>(max_, 1024));
}

float ParticleSystem::random01() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 24 bits fit a float exactly, so the result ends at 16777215/16777216 and never
    // rounds up to 1.
    return static_cast<float>(state_ >> 40) / 16777216.0f;
}

glm::vec3 ParticleSystem::random_direction() {
    // Equal slices of height cut equal areas from a sphere, so a uniform height and a uniform
    // angle give directions that do not bunch at the poles. The height goes into y.
    const float z = range(-1.0f, 1.0f), a = range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
}

void ParticleSystem::set_detail(float fraction) { detail_ = std::clamp(fraction, 0.1f, 1.0f); }

void ParticleSystem::spawn(const Particle& p) {
    // From 0 at detail 0.25 the total runs 0.25, 0.5, 0.75, 1.0: three spawns are dropped, the
    // fourth is kept and the total returns to 0. It carries over from one effect to the next.
    kept_ += detail_;
    if (kept_ < 1.0f) return;
    kept_ -= 1.0f;
    // New particles join at the back and update keeps their order, so the front one is the oldest.
    // Erasing it shifts all the others.
    if (particles_.size() >= max_) particles_.erase(particles_.begin());
    particles_.push_back(p);
}

void ParticleSystem::emit(Effect effect, glm::vec3 pos, glm::vec3 dir, float s) {
    const float len = glm::length(dir);
    // A near-zero direction has no usable heading, so it becomes straight up.
    dir = len > 1e-6f ? dir / len : glm::vec3(0, 1, 0);
    s = std::max(s, 0.01f);
    Particle p{};
    switch (effect) {
        case Effect::MuzzleFlash:
            for (int i = 0; i < 6; ++i) {
                // The puffs step along the barrel and shrink: at scale 1 the sixth starts 0.25 m
                // out, at 0.4 of its drawn size. The first three cover, the last three glow.
                p = Particle{pos + dir * (0.05f * i * s), dir * range(0.5f, 2.0f) * s, 0, range(0.04f, 0.07f),
                             range(0.12f, 0.22f) * s * (1.0f - i * 0.12f), 0.02f * s, range(0, 6.28f), 0, 0, 0,
                             {1.0f, 0.82f, 0.3f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f}, i > 2};
                spawn(p);
            }
            p = Particle{pos + dir * 0.1f * s, dir * 0.6f + glm::vec3(0, 0.3f, 0), 0, 0.8f, 0.08f * s, 0.35f * s,
                         range(0, 6.28f), 0.5f, -0.1f, 1.5f, {0.7f, 0.7f, 0.7f, 0.35f}, {0.8f, 0.8f, 0.8f, 0.0f}, false};
            spawn(p);
            break;
        case Effect::Blood:
            for (int i = 0; i < 14; ++i) {
                // The random part is at most 0.7 long against a unit dir, so the sum is never zero
                // and can be normalised, and the spray stays within about 45 degrees of dir.
                const glm::vec3 v = glm::normalize(dir + random_direction() * 0.7f) * range(1.0f, 3.5f) * s;
                p = Particle{pos, v, 0, range(0.35f, 0.7f), range(0.05f, 0.12f) * s, range(0.1f, 0.2f) * s,
                             range(0, 6.28f), 0, 9.8f, 1.0f, {0.55f, 0.02f, 0.02f, 0.95f}, {0.35f, 0.0f, 0.0f, 0.0f}, false};
                spawn(p);
            }
            break;
        case Effect::Smoke:
            for (int i = 0; i < 10; ++i) {
                const glm::vec3 v = (dir * range(0.3f, 0.9f) + random_direction() * 0.3f) * s;
                const float g = range(0.35f, 0.55f);
                // Gravity of -0.15 against drag of 0.6 draws the vertical speed towards a slow
                // rise of 0.25 m/s, whatever the puff started with.
                p = Particle{pos + random_direction() * 0.2f * s, v, 0, range(1.5f, 3.0f), range(0.3f, 0.6f) * s,
                             range(1.6f, 2.6f) * s, range(0, 6.28f), range(-0.6f, 0.6f), -0.15f, 0.6f,
                             {g, g, g, 0.55f}, {g + 0.2f, g + 0.2f, g + 0.2f, 0.0f}, false};
                spawn(p);
            }
            break;
        case Effect::Explosion:
            // The flash: one short glare over the whole blast, so it reads from far off.
            p = Particle{pos + glm::vec3(0, 0.5f * s, 0), glm::vec3(0), 0, 0.18f, 3.5f * s, 5.0f * s, range(0, 6.28f), 0,
                         0, 0, {1.0f, 0.95f, 0.7f, 1.0f}, {1.0f, 0.6f, 0.2f, 0.0f}, true};
            spawn(p);
            for (int i = 0; i < 24; ++i) {
                // The sum is not normalised: its length runs from 0.4 straight down to 1.6
                // straight up, so the fireball climbs faster than it spreads downward.
                const glm::vec3 v = (random_direction() + glm::vec3(0, 0.6f, 0)) * range(2.0f, 7.0f) * s;
                // Half the fireball covers what is behind it, so it stays orange over a pale sky.
                p = Particle{pos, v, 0, range(0.5f, 1.0f), range(0.8f, 1.6f) * s, range(1.8f, 3.2f) * s,
                             range(0, 6.28f), range(-2, 2), -1.0f, 3.0f, {1.0f, 0.72f, 0.2f, 1.0f},
                             {0.75f, 0.2f, 0.05f, 0.0f}, (i & 1) == 0};
                spawn(p);
            }
            for (int i = 0; i < 16; ++i) {
                const glm::vec3 v = (random_direction() * 0.8f + glm::vec3(0, 1.0f, 0)) * range(1.0f, 3.0f) * s;
                const float g = range(0.15f, 0.3f);
                p = Particle{pos, v, 0, range(3.0f, 5.0f), range(1.0f, 2.0f) * s, range(4.0f, 6.0f) * s,
                             range(0, 6.28f), range(-0.5f, 0.5f), -0.3f, 1.2f, {g, g, g, 0.8f},
                             {g + 0.25f, g + 0.25f, g + 0.25f, 0.0f}, false};
                spawn(p);
            }
            for (int i = 0; i < 20; ++i) {
                const glm::vec3 v = (random_direction() + glm::vec3(0, 1.0f, 0)) * range(5.0f, 12.0f) * s;
                // Full gravity and little drag make these small glowing bits arc and fall, and
                // they shrink with age instead of swelling.
                p = Particle{pos, v, 0, range(0.6f, 1.2f), 0.08f * s, 0.05f * s, 0, 0, 9.8f, 0.3f,
                             {1.0f, 0.7f, 0.3f, 1.0f}, {1.0f, 0.3f, 0.1f, 0.0f}, true};
                spawn(p);
            }
            break;
        case Effect::Dust:
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 v = (dir * range(0.5f, 1.5f) + random_direction() * 0.6f) * s;
                p = Particle{pos, v, 0, range(0.5f, 1.0f), range(0.1f, 0.2f) * s, range(0.5f, 0.9f) * s,
                             range(0, 6.28f), 0, 2.0f, 2.0f, {0.6f, 0.52f, 0.4f, 0.7f}, {0.7f, 0.62f, 0.5f, 0.0f}, false};
                spawn(p);
            }
            break;
        case Effect::Fire:
            for (int i = 0; i < 3; ++i) {
                const glm::vec3 v = (glm::vec3(0, range(1.5f, 3.0f), 0) + random_direction() * 0.4f) * s;
                // Start points spread up to 0.6 sideways but only 0.1 in height, which gives the
                // flames a flat bed.
                p = Particle{pos + random_direction() * glm::vec3(0.6f, 0.1f, 0.6f) * s, v, 0, range(0.5f, 0.9f),
                             range(0.5f, 0.8f) * s, range(0.1f, 0.25f) * s, range(0, 6.28f), range(-2, 2), -0.5f, 1.0f,
                             {1.0f, 0.6f, 0.12f, 0.95f}, {0.85f, 0.15f, 0.03f, 0.0f}, i == 0};
                spawn(p);
            }
            // Five spawns a puff: a preset's thinning (every n-th spawn) then falls
            // on flames and smoke in turn, never on the smoke alone.
            for (int i = 0; i < 2; ++i) {
                const float g = range(0.08f, 0.16f);  // dark, so the plume reads over sand and haze
                p = Particle{pos + glm::vec3(0, 0.8f * s, 0), glm::vec3(range(-0.2f, 0.2f), range(1.2f, 2.0f), range(-0.2f, 0.2f)) * s,
                             0, range(2.5f, 4.0f), range(0.6f, 0.9f) * s, range(2.5f, 3.5f) * s, range(0, 6.28f),
                             range(-0.5f, 0.5f), -0.1f, 0.4f, {g, g, g, 0.75f}, {g + 0.2f, g + 0.2f, g + 0.2f, 0.0f}, false};
                spawn(p);
            }
            break;
    }
}

void ParticleSystem::update(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= p.gravity * dt;
        // The floor of 0 matters for long steps: drag 3 with dt 0.5 gives -0.5, which would throw
        // the particle backwards instead of stopping it.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
}

void ParticleSystem::collect(std::vector<ParticleQuad>& out) const {
    for (const Particle& p : particles_) {
        // Size and colour both follow this share of life: at scale 1 the explosion's flash, 0.09 s
        // into its 0.18 s, is 4.25 m across with alpha 0.5.
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        out.push_back({p.position, p.size0 + (p.size1 - p.size0) * t, glm::mix(p.colour0, p.colour1, t), p.rotation,
                       p.additive});
    }
}

}  // namespace engine::render
