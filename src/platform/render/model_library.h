// Turns model files into things the renderer can draw: loads and caches models by
// name (assets/models/<name>.json), makes each distinct primitive mesh once (so all
// soldiers share their part meshes and draw instanced), makes textures by name once,
// and writes a posed model into a render list.
#pragma once

#include "platform/render/frame.h"
#include "platform/render/model.h"
#include "platform/render/texture_maker.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>

namespace engine::render {

class Renderer;

/// A model ready to draw: its definition plus renderer handles per part and material.
struct Model {
    ModelDef def;
    std::vector<MeshId> part_meshes;     ///< one per part
    std::vector<MaterialId> materials;   ///< one per material of def
};

class ModelLibrary {
public:
    /// `models_dir` holds <name>.json files; by default the game's assets/models.
    explicit ModelLibrary(Renderer& renderer, std::string models_dir = std::string(LONGSHOT_ASSETS_DIR) + "/models");

    /// The model of that name, loading it on first use. Null (and `error` set, and
    /// an error line logged once) when the file is missing or bad.
    const Model* get(const std::string& name, std::string* error = nullptr);
    /// The model already made under `name`, or null (never loads).
    const Model* find(const std::string& name) const;
    /// Builds a model from an already parsed definition under `name` (replacing any).
    const Model* add(const std::string& name, const ModelDef& def);

    /// A texture by generated name or "file:<path under assets>"; cached. Unknown
    /// names log an error once and give a magenta texture so the fault shows.
    TextureId texture(const std::string& name);
    /// Starts making a texture on the worker ahead of its first use (see
    /// TextureMaker); texture() then only uploads it.
    void prefetch(const std::string& name);
    /// Uploads every prefetched texture the worker has finished.
    void upload_prefetched();
    /// Textures made so far: by the worker; prefetched but made by their first
    /// user, who got to them before the worker did (both then work at once); and
    /// never prefetched, made by their first user alone.
    struct TextureCounts {
        int on_worker = 0;
        int beside_worker = 0;
        int unannounced = 0;
    };
    TextureCounts texture_counts() const { return counts_; }
    /// The mesh of a primitive, made once per distinct spec.
    MeshId primitive(const PrimitiveSpec& spec);
    /// A material set for `model` in which the named materials use other textures
    /// (e.g. {"uniform", "camo_desert"}): soldiers in several camouflage variants.
    /// Each distinct (model, material, texture) makes its material once.
    std::vector<MaterialId> material_variant(const Model& model,
                                             std::span<const std::pair<std::string, std::string>> textures);

    Renderer& renderer() { return renderer_; }

private:
    MaterialId make_material(const MaterialDef& def, const std::string& texture_override = {});
    TextureId upload(const std::string& name, MadeTexture made, bool prefetched);

    Renderer& renderer_;
    std::string dir_;
    std::map<std::string, std::unique_ptr<Model>> models_;
    std::map<std::string, bool> failed_;
    std::map<std::string, TextureId> textures_;
    std::map<std::tuple<const Model*, int, std::string>, MaterialId> variants_;
    std::map<std::tuple<int, float, float, float, int, int, uint32_t, float, float>, MeshId> meshes_;
    TextureCounts counts_;
    TextureMaker maker_;  // last: its worker stops before the rest goes
};

struct ModelDraw {
    glm::mat4 root{1.0f};                    ///< model to world
    std::span<const PartPose> pose = {};     ///< per-part animation (may be empty)
    std::span<const MaterialId> materials = {};  ///< overrides Model::materials when not empty
    glm::vec4 colour{1.0f};
    uint32_t layer = kLayerWorld;
    bool cast_shadows = true;
    bool receive_shadows = true;
};

/// Appends one draw item per part. `scratch` holds the part matrices (kept by the
/// caller so drawing many models allocates nothing).
void emit_model(RenderList& list, const Model& model, const ModelDraw& draw, std::vector<glm::mat4>& scratch);

}  // namespace engine::render
