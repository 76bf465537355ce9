// Procedural low-poly primitives, all centred on the origin with Y up, plus the
// terrain grid. Sizes are full extents in metres. These are the building blocks
// of every model in the game (see model.h).
#pragma once

#include "platform/render/mesh_data.h"

#include <cstdint>

#include <optional>
#include <string>
#include <string_view>

namespace engine::render {

enum class Shape { Box, Sphere, Cylinder, Capsule, Cone, Plane, Terrain };

/// "box", "sphere", "cylinder", "capsule", "cone", "plane", "terrain".
std::string_view shape_name(Shape shape);
std::optional<Shape> shape_from_name(std::string_view name);

enum class UvMode {
    Metres,   ///< texture coordinates in metres along the surface (textures keep their scale)
    PerFace,  ///< each face (box) or the whole wrap (round shapes) spans 0..1
};

struct PrimitiveSpec {
    Shape shape = Shape::Box;
    glm::vec3 size{1.0f};   ///< metres: box edges; sphere axes; cylinder/capsule/cone: x,z diameters, y height
    int segments = 0;       ///< around the axis for round shapes; 0 picks a low-poly default
    UvMode uv = UvMode::Metres;
    // Terrain only: size is (extent x, hill height, extent z) and segments the cells per side.
    uint32_t seed = 1;
    float feature_size = 60.0f;  ///< metres between hills
    float flat_radius = 0.0f;    ///< metres around the centre kept flat (the play area)
};

/// Generates the mesh of a primitive (a terrain through Terrain, see terrain.h). Sizes below 1 mm are raised to 1 mm;
/// segments are clamped to [3, 64].
MeshData make_primitive(const PrimitiveSpec& spec);

MeshData make_box(glm::vec3 size, UvMode uv = UvMode::Metres);
MeshData make_sphere(glm::vec3 size, int segments = 10, UvMode uv = UvMode::Metres);
MeshData make_cylinder(glm::vec3 size, int segments = 10, UvMode uv = UvMode::Metres);
/// A capsule along Y: size.y is the full height including both caps (at least size.x).
MeshData make_capsule(glm::vec3 size, int segments = 10, UvMode uv = UvMode::Metres);
/// A cone along Y, base at -size.y/2, apex at +size.y/2.
MeshData make_cone(glm::vec3 size, int segments = 10, UvMode uv = UvMode::Metres);
/// A flat plane at y = 0 facing +Y, size.x by size.z.
/// A flat sheet facing +Y, split into cells x cells squares (1 to 64).
MeshData make_plane(glm::vec3 size, UvMode uv = UvMode::Metres, int cells = 1);

}  // namespace engine::render
