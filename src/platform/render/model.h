// Composite models described as data: a JSON file lists materials and parts, each
// part a primitive with size, offset, rotation and material, optionally hung from a
// parent part. Parts have names so animation can turn them (a soldier's arms and
// legs, a helicopter's rotor). Loading never throws: bad data returns an error line
// that names the file, the part and the field.
#pragma once

#include "platform/render/primitives.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

struct MaterialDef {
    std::string name;
    glm::vec4 colour{1.0f};       ///< multiplies the texture
    std::string texture;          ///< generated texture name or "file:<path>" under assets/; empty for none
    glm::vec4 tint{1.0f};         ///< extra multiply with alpha (transparency)
    float uv_scale = 1.0f;        ///< texture repeats per metre (or per face)
    bool unlit = false;           ///< ignores lights and shadows (flashes, lamps)
};

struct PartDef {
    std::string name;
    PrimitiveSpec primitive;
    glm::vec3 offset{0.0f};       ///< pivot position in the parent's space (or the model's), metres
    glm::vec3 rotation{0.0f};     ///< rest rotation, Euler degrees (applied Z, then X, then Y)
    glm::vec3 mesh_offset{0.0f};  ///< primitive centre relative to the pivot, in the part's space
    int material = 0;             ///< index into ModelDef::materials
    int parent = -1;              ///< index of an earlier part, or -1
    bool cast_shadows = true;
};

/// A per-part change on top of the rest pose (animation).
struct PartPose {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< applied after the rest rotation
    glm::vec3 translation{0.0f};                   ///< added to the offset, parent space
};

struct ModelDef {
    std::string name;
    std::vector<MaterialDef> materials;
    std::vector<PartDef> parts;

    /// Index of the named part, or -1.
    int part_index(std::string_view part) const;
    /// Index of the named material, or -1.
    int material_index(std::string_view material) const;
    /// Pivot matrix of every part relative to the model root. `pose` may be empty
    /// or shorter than the part list (missing entries are the rest pose).
    std::vector<glm::mat4> pivot_matrices(std::span<const PartPose> pose = {}) const;
    /// Matrix that places each part's primitive mesh (pivot times mesh_offset).
    std::vector<glm::mat4> mesh_matrices(std::span<const PartPose> pose = {}) const;
};

/// Rotation from Euler degrees in the world's order (q = qY * qX * qZ).
glm::quat euler_degrees(glm::vec3 degrees);

/// Parses a model from JSON text. `source` names the text in error lines (a path).
std::optional<ModelDef> parse_model(std::string_view json_text, const std::string& source, std::string* error);
/// Reads and parses a model file.
std::optional<ModelDef> load_model_file(const std::string& path, std::string* error);

}  // namespace engine::render
