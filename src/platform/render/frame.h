// What the renderer draws in one frame, described without any scene objects:
// cameras, environment (sky, fog, ambient, sun, shadows) and a render list of
// mesh/material/matrix items plus billboards and particles. World convention:
// left-handed, +X right, +Y up, +Z forward; the renderer flips Z for OpenGL.
#pragma once

#include "platform/render/particles.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine::render {

/// Handles to renderer resources; 0 is "none".
struct MeshId { uint32_t value = 0; explicit operator bool() const { return value != 0; } };
struct TextureId { uint32_t value = 0; explicit operator bool() const { return value != 0; } };
struct MaterialId { uint32_t value = 0; explicit operator bool() const { return value != 0; } };
inline bool operator==(MeshId a, MeshId b) { return a.value == b.value; }
inline bool operator==(TextureId a, TextureId b) { return a.value == b.value; }
inline bool operator==(MaterialId a, MaterialId b) { return a.value == b.value; }

struct Material {
    glm::vec4 colour{1.0f};   ///< multiplies the texture; alpha below 1 draws it blended
    TextureId main_texture;   ///< none: plain colour
    glm::vec4 tint{1.0f};     ///< extra multiply with alpha (fades, flashes)
    float uv_scale = 1.0f;    ///< texture repeats per uv unit
    bool unlit = false;       ///< ignores lights, shadows
    bool additive = false;    ///< glows: blended by adding (flashes, tracers)
    bool double_sided = false;
    /// The texture only adds fine detail to a big surface (the ground): where the
    /// preset saves the lookup, the surface takes the texture's mean colour.
    bool detail_texture = false;
    bool transparent() const { return additive || colour.a * tint.a < 0.999f; }
};

/// Render layers: each item is on one (bit n for scene-object layer n), each camera draws a mask of them.
enum Layer : uint32_t {
    kLayerWorld = 1u << 0,
    kLayerWeapon = 1u << 1,   ///< the first-person weapon, drawn by the weapon camera
    kLayerAll = 0xffffffffu,
};

enum class Clear {
    Sky,          ///< colour from the sky, depth cleared
    SolidColour,  ///< the camera's background colour, depth cleared
    DepthOnly,    ///< keeps the picture below (the weapon camera over the view camera)
    Nothing,
};

struct Camera {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< forward = rotation * (0, 0, 1)
    float fov_y = 60.0f;      ///< vertical field of view, degrees
    float near_plane = 0.1f;  ///< metres
    float far_plane = 1000.0f;
    bool enabled = true;
    int depth = 0;            ///< cameras draw in increasing depth order
    Clear clear = Clear::Sky;
    glm::vec4 background{0.2f, 0.2f, 0.25f, 1.0f};
    uint32_t culling_mask = kLayerAll;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  ///< x, y, width, height as fractions of the window
    bool fog = true;          ///< whether fog applies to what this camera draws
    bool effects = true;      ///< whether it draws particles and billboards

    glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }
};

struct Sky {
    glm::vec3 top{0.24f, 0.47f, 0.78f};
    glm::vec3 horizon{0.75f, 0.83f, 0.9f};
    glm::vec3 bottom{0.45f, 0.5f, 0.45f};
    TextureId texture;   ///< optional gradient image: top row straight up, middle row the horizon; replaces the colours
    bool sun_disc = true;
};

struct Environment {
    Sky sky;
    glm::vec3 ambient{0.45f, 0.47f, 0.52f};  ///< light from everywhere
    glm::vec3 sun_direction{-0.4f, -0.8f, 0.45f};  ///< direction the light travels (need not be unit)
    glm::vec3 sun_colour{1.0f, 0.95f, 0.85f};
    float sun_intensity = 1.0f;
    bool fog_enabled = true;
    glm::vec3 fog_colour{0.72f, 0.78f, 0.85f};
    float fog_density = 0.004f;  ///< exponential: visibility = exp(-density * distance in metres)
    bool shadows = true;         ///< sun shadows (shadow map) for casting/receiving items
    float shadow_distance = 70.0f;  ///< metres in front of the view camera covered by shadows
};

struct DrawItem {
    MeshId mesh;
    MaterialId material;
    glm::mat4 model{1.0f};     ///< model to world
    glm::vec4 colour{1.0f};    ///< per-item multiply (hit flash, fade)
    uint32_t layer = kLayerWorld;
    bool cast_shadows = true;
    bool receive_shadows = true;
    glm::vec4 outline{0.0f};     ///< rim colour drawn around the item; alpha 0: none
    float outline_height = 0.0f;  ///< metres tall of the figure the item belongs to (the rim keeps it readable)
};

/// A camera-facing bar in the world, e.g. a soldier's health bar.
struct Billboard {
    glm::vec3 position{0.0f};   ///< centre, world metres
    glm::vec2 size{1.0f, 0.12f};  ///< metres
    float fill = 1.0f;          ///< 0..1 of the bar filled from the left
    glm::vec4 fill_colour{0.2f, 0.85f, 0.2f, 1.0f};
    glm::vec4 back_colour{0.1f, 0.1f, 0.1f, 0.7f};
    float border = 0.12f;       ///< dark frame, as a fraction of the height (0 for none)
};

/// A glowing camera-facing streak from `tail` to `head` (a tracer), bright at
/// the head and fading to nothing at the tail.
struct Streak {
    glm::vec3 tail{0.0f}, head{0.0f};  ///< world metres
    float width = 0.04f;       ///< metres across
    float min_pixels = 2.0f;   ///< never thinner than this on screen, however far
    glm::vec4 colour{1.0f, 0.85f, 0.5f, 0.9f};
};

struct RenderList {
    std::vector<DrawItem> items;
    std::vector<Billboard> billboards;
    std::vector<ParticleQuad> particles;
    std::vector<Streak> streaks;

    void clear() {
        items.clear();
        billboards.clear();
        particles.clear();
        streaks.clear();
    }
};

struct Frame {
    Environment environment;
    std::vector<Camera> cameras;
    const RenderList* list = nullptr;
    /// The part of the window where the 3D view can be seen (x, y, width, height
    /// as fractions, y up); opaque widgets cover the rest, so nothing is drawn there.
    glm::vec4 shown_area{0.0f, 0.0f, 1.0f, 1.0f};
};

/// Per-frame figures, for the log and benchmarks.
struct FrameStats {
    int draw_calls = 0;
    int instances = 0;
    long triangles = 0;
    int cameras = 0;
};

}  // namespace engine::render
