// Primitive generators. Every shape is convex and centred on the origin, so each
// face is simply turned to point away from the centre; that keeps the winding
// right without per-shape bookkeeping.
#include "platform/render/primitives.h"

#include "platform/render/terrain.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {

// Builds low-poly meshes from a PrimitiveSpec. make_primitive picks a builder by shape; the box
// lists its faces, while the round shapes describe a half outline that revolve sweeps around Y.
// Both go through quad_out and tri_out, which turn each triangle away from the origin, so those
// shapes must enclose the origin. The flat sheet lies on the origin and sets its winding itself,
// and terrain is handed to its own class. No state is kept between calls.
std::string_view shape_name(Shape shape) {
    switch (shape) {
        case Shape::Box: return "box";
        case Shape::Sphere: return "sphere";
        case Shape::Cylinder: return "cylinder";
        case Shape::Capsule: return "capsule";
        case Shape::Cone: return "cone";
        case Shape::Plane: return "plane";
        case Shape::Terrain: return "terrain";
    }
    return "box";
}

// Compares against shape_name, so the two directions cannot disagree. A new shape has to join both
// the switch above and this list, or its name will not be found.
std::optional<Shape> shape_from_name(std::string_view name) {
    for (Shape s : {Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Capsule, Shape::Cone, Shape::Plane, Shape::Terrain})
        if (shape_name(s) == name) return s;
    return std::nullopt;
}

namespace {

// Metres. A zero or negative extent would collapse faces into triangles that tri_out drops, so
// every builder here raises its size to this first.
constexpr float kMinSize = 0.001f;

glm::vec3 clamp_size(glm::vec3 s) { return glm::max(s, glm::vec3(kMinSize)); }
// Three is the fewest sides that enclose a volume; 64 bounds the triangle count.
int clamp_segments(int n) { return std::clamp(n, 3, 64); }

// Adds a triangle facing away from the origin.
void tri_out(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    // Left unnormalised: its squared length is four times the squared area, which serves the next
    // test, and only the sign matters for the one after.
    const glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, n) < 1e-14f) return;  // degenerate (pole of a sphere)
    // A normal pointing against the centroid means the face looks inward. Swapping two corners
    // reverses the winding, and their texture coordinates must swap with them to stay on the same
    // corners.
    if (glm::dot(n, (a + b + c) / 3.0f) < 0.0f) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    m.add_flat_triangle(a, b, c, ua, ub, uc);
}

// Corners go around the edge in order; the split runs from a to c. If two neighbouring corners
// coincide, one half has no area and is dropped, which is how a quad at a pole becomes a single
// triangle.
void quad_out(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 ua, glm::vec2 ub,
              glm::vec2 uc, glm::vec2 ud) {
    tri_out(m, a, b, c, ua, ub, uc);
    tri_out(m, a, c, d, ua, uc, ud);
}

// A closed surface of revolution about Y: profile points (radius scale, y), from top to bottom.
// Radii are scaled by the x and z half sizes so round shapes may be elliptical.
MeshData revolve(const std::vector<glm::vec2>& profile, glm::vec2 half_xz, int segments, UvMode uv) {
    MeshData m;
    // Exact for a circle, an approximation for an ellipse. Half sizes of 0.5 and 0.5 give pi, the
    // true circumference of a 1 m circle.
    const float circumference = glm::pi<float>() * (half_xz.x + half_xz.y);
    // Accumulated length down the profile, for the v coordinate.
    std::vector<float> along(profile.size(), 0.0f);
    for (size_t i = 1; i < profile.size(); ++i) {
        // Profile x is a 0 to 1 scale and needs the half size to become metres, while y already is
        // in metres. The slope is measured along the x axis only.
        const glm::vec2 d = {(profile[i].x - profile[i - 1].x) * half_xz.x, profile[i].y - profile[i - 1].y};
        along[i] = along[i - 1] + glm::length(d);
    }
    // Keeps the PerFace division below away from zero. The profile must hold at least one point
    // for back() to be valid.
    const float total = std::max(along.back(), kMinSize);
    auto point = [&](size_t i, int j) {
        const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        return glm::vec3(std::cos(phi) * profile[i].x * half_xz.x, profile[i].y,
                         std::sin(phi) * profile[i].x * half_xz.y);
    };
    auto tex = [&](size_t i, int j) {
        // At j == segments the position returns to the start but u reaches 1, so the last column
        // does not run the texture backwards from its end to 0.
        const float u = static_cast<float>(j) / static_cast<float>(segments);
        return uv == UvMode::PerFace ? glm::vec2(u, 1.0f - along[i] / total) : glm::vec2(u * circumference, -along[i]);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            quad_out(m, point(i, j), point(i, j + 1), point(i + 1, j + 1), point(i + 1, j), tex(i, j), tex(i, j + 1),
                     tex(i + 1, j + 1), tex(i + 1, j));
        }
    }
    return m;
}

}  // namespace

MeshData make_box(glm::vec3 size, UvMode uv) {
    const glm::vec3 h = clamp_size(size) * 0.5f;
    MeshData m;
    struct Face { glm::vec3 n, u, v; };
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Face& f : faces) {
        // A face normal times the half size gives the face centre; u and v become half edges. For
        // size (2, 1, 4) the +X face has its centre at x = 1, lu = 4 and lv = 1.
        const glm::vec3 c = f.n * h, u = f.u * h, v = f.v * h;
        const float lu = glm::length(u) * 2.0f, lv = glm::length(v) * 2.0f;
        const glm::vec2 t = uv == UvMode::PerFace ? glm::vec2(1.0f) : glm::vec2(lu, lv);
        quad_out(m, c - u - v, c + u - v, c + u + v, c - u + v, {0, 0}, {t.x, 0}, {t.x, t.y}, {0, t.y});
    }
    return m;
}

MeshData make_sphere(glm::vec3 size, int segments, UvMode uv) {
    const glm::vec3 h = clamp_size(size) * 0.5f;
    segments = clamp_segments(segments);
    // Ten segments give five rings from pole to pole; three would give one, which has no width,
    // hence the minimum of two.
    const int rings = std::max(2, segments / 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({std::sin(t), std::cos(t) * h.y});
    }
    return revolve(profile, {h.x, h.z}, segments, uv);
}

MeshData make_cylinder(glm::vec3 size, int segments, UvMode uv) {
    const glm::vec3 h = clamp_size(size) * 0.5f;
    segments = clamp_segments(segments);
    // The end caps are part of the outline, so PerFace spreads v over them too. Size (1, 2, 1) has
    // lengths 0, 0.5, 2.5 and 3, giving v of 1, 0.83, 0.17 and 0.
    return revolve({{0.0f, h.y}, {1.0f, h.y}, {1.0f, -h.y}, {0.0f, -h.y}}, {h.x, h.z}, segments, uv);
}

MeshData make_capsule(glm::vec3 size, int segments, UvMode uv) {
    glm::vec3 s = clamp_size(size);
    // Below this height the caps would overlap and c would turn negative. At equality c is 0 and
    // the wall between the caps vanishes.
    s.y = std::max(s.y, s.x);
    const glm::vec3 h = s * 0.5f;
    segments = clamp_segments(segments);
    const float r = h.x;  // cap height follows the x radius
    const float c = h.y - r;
    // Rounded down to even so the middle ring falls exactly on the equator, where the radius scale
    // is 1: ten segments give 5, then 4.
    const int rings = std::max(2, (segments / 2) & ~1);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        const float y = std::cos(t) * r;
        // The middle ring passes both tests and is added twice, at +c and at -c; the stretch
        // between those two points is the straight wall.
        if (i <= rings / 2) profile.push_back({std::sin(t), y + c});
        if (i >= rings / 2) profile.push_back({std::sin(t), y - c});
    }
    return revolve(profile, {h.x, h.z}, segments, uv);
}

MeshData make_cone(glm::vec3 size, int segments, UvMode uv) {
    const glm::vec3 h = clamp_size(size) * 0.5f;
    segments = clamp_segments(segments);
    return revolve({{0.0f, h.y}, {1.0f, -h.y}, {0.0f, -h.y}}, {h.x, h.z}, segments, uv);
}

// Adds its triangles directly, because a sheet through the origin gives tri_out a dot product of
// zero and no way to tell outside from inside. size.y has no effect.
MeshData make_plane(glm::vec3 size, UvMode uv, int cells) {
    const glm::vec3 h = clamp_size(size) * 0.5f;
    cells = std::clamp(cells, 1, 64);
    MeshData m;
    const glm::vec2 t = uv == UvMode::PerFace ? glm::vec2(1.0f) : glm::vec2(h.x * 2.0f, h.z * 2.0f);
    // A grid of cells, so per-vertex effects (the fog) stay right across a wide sheet.
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // Neighbouring cells compute their shared edge from the same fraction, so they meet
            // without cracks.
            const float u0 = float(i) / cells, u1 = float(i + 1) / cells, v0 = float(j) / cells, v1 = float(j + 1) / cells;
            const glm::vec3 a{-h.x + 2 * h.x * u0, 0, -h.z + 2 * h.z * v0}, b{-h.x + 2 * h.x * u1, 0, -h.z + 2 * h.z * v0},
                c{-h.x + 2 * h.x * u1, 0, -h.z + 2 * h.z * v1}, d{-h.x + 2 * h.x * u0, 0, -h.z + 2 * h.z * v1};
            // Up-facing: cross(d - a, c - a) is +Y.
            m.add_flat_triangle(a, d, c, {t.x * u0, t.y * v0}, {t.x * u0, t.y * v1}, {t.x * u1, t.y * v1});
            m.add_flat_triangle(a, c, b, {t.x * u0, t.y * v0}, {t.x * u1, t.y * v1}, {t.x * u1, t.y * v0});
        }
    return m;
}

MeshData make_primitive(const PrimitiveSpec& spec) {
    const int seg = spec.segments > 0 ? spec.segments : 10;
    switch (spec.shape) {
        case Shape::Box: return make_box(spec.size, spec.uv);
        case Shape::Sphere: return make_sphere(spec.size, seg, spec.uv);
        case Shape::Cylinder: return make_cylinder(spec.size, seg, spec.uv);
        case Shape::Capsule: return make_capsule(spec.size, seg, spec.uv);
        case Shape::Cone: return make_cone(spec.size, seg, spec.uv);
        // The sheet reads segments as cells per side and has its own default of 1, since the round
        // default of 10 would make 100 squares.
        case Shape::Plane: return make_plane(spec.size, spec.uv, spec.segments > 0 ? spec.segments : 1);
        case Shape::Terrain: return Terrain(terrain_spec(spec)).build_mesh();
    }
    return make_box(spec.size, spec.uv);
}

}  // namespace engine::render
