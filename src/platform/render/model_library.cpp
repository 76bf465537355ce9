// Model and resource caching for the renderer.
#include "platform/render/model_library.h"

#include "platform/render/renderer.h"
#include "platform/log/log.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

// Builds drawable models from JSON definitions and keeps the meshes, textures and variant
// materials it makes for reuse. A request by name tries the model cache, then the file loader,
// then add, which gets its meshes from primitive and its materials from make_material, which in
// turn pulls in textures. Textures can also be queued ahead and uploaded later. Once a model
// exists, emit_model poses its parts in list order and appends their draw items.
ModelLibrary::ModelLibrary(Renderer& renderer, std::string models_dir)
    : renderer_(renderer), dir_(std::move(models_dir)) {}

const Model* ModelLibrary::get(const std::string& name, std::string* error) {
    if (auto it = models_.find(name); it != models_.end()) return it->second.get();
    std::string err;
    auto def = load_model_file(dir_ + "/" + name + ".json", &err);
    if (!def) {
        // A failure is remembered only to silence the log: the file is tried again on each later
        // call, so a model whose file appears afterwards still loads.
        if (!failed_[name]) log::error("render: " + err);
        failed_[name] = true;
        if (error) *error = err;
        return nullptr;
    }
    return add(name, *def);
}

const Model* ModelLibrary::find(const std::string& name) const {
    auto it = models_.find(name);
    return it == models_.end() ? nullptr : it->second.get();
}

// Replacing a name destroys the old Model, so pointers handed out for it earlier end here; other
// models keep their addresses. The definition is read to the end before the slot changes.
const Model* ModelLibrary::add(const std::string& name, const ModelDef& def) {
    auto m = std::make_unique<Model>();
    m->def = def;
    for (const MaterialDef& md : def.materials) m->materials.push_back(make_material(md));
    for (const PartDef& p : def.parts) m->part_meshes.push_back(primitive(p.primitive));
    auto& slot = models_[name];
    slot = std::move(m);
    return slot.get();
}

TextureId ModelLibrary::texture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    std::optional<MadeTexture> made = maker_.take(name);
    // Moving the value out leaves the optional engaged, so has_value still tells whether the maker
    // supplied the texture.
    return upload(name, made ? std::move(*made) : make_named_texture(name), made.has_value());
}

void ModelLibrary::prefetch(const std::string& name) {
    if (name.empty() || textures_.count(name)) return;
    maker_.queue(name);
}

void ModelLibrary::upload_prefetched() {
    for (auto& [name, made] : maker_.take_finished()) upload(name, std::move(made), true);
}

TextureId ModelLibrary::upload(const std::string& name, MadeTexture made, bool prefetched) {
    if (!made.error.empty()) log::error("render: " + made.error);
    // The conditional yields the counter itself, not a copy, so exactly one goes up per upload.
    ++(!prefetched ? counts_.unannounced : made.on_worker ? counts_.on_worker : counts_.beside_worker);
    const TextureId id = renderer_.add_texture(made.texture);
    // A texture that came with an error is stored too, so later requests find it and log nothing.
    textures_[name] = id;
    return id;
}

MeshId ModelLibrary::primitive(const PrimitiveSpec& spec) {
    // Fields compare exactly. Whatever in the spec shapes the mesh must be in this key, or two
    // different primitives would share the first one's mesh.
    const auto key = std::make_tuple(static_cast<int>(spec.shape), spec.size.x, spec.size.y, spec.size.z, spec.segments,
                                     static_cast<int>(spec.uv), spec.seed, spec.feature_size, spec.flat_radius);
    if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
    const MeshId id = renderer_.add_mesh(make_primitive(spec));
    meshes_[key] = id;
    return id;
}

MaterialId ModelLibrary::make_material(const MaterialDef& def, const std::string& texture_override) {
    Material m;
    m.colour = def.colour;
    m.tint = def.tint;
    m.uv_scale = def.uv_scale;
    m.unlit = def.unlit;
    const std::string& tex = texture_override.empty() ? def.texture : texture_override;
    if (!tex.empty()) m.main_texture = texture(tex);
    return renderer_.add_material(m);
}

std::vector<MaterialId> ModelLibrary::material_variant(const Model& model,
                                                       std::span<const std::pair<std::string, std::string>> textures) {
    // Materials that are not named keep the model's own handle; if a name comes twice, the last
    // texture wins.
    std::vector<MaterialId> out = model.materials;
    for (const auto& [material, tex] : textures) {
        const int i = model.def.material_index(material);
        if (i < 0) {
            log::warning("render: model " + model.def.name + " has no material \"" + material + "\"");
            continue;
        }
        auto key = std::make_tuple(&model, i, tex);
        auto it = variants_.find(key);
        if (it == variants_.end())
            it = variants_.emplace(key, make_material(model.def.materials[static_cast<size_t>(i)], tex)).first;
        out[static_cast<size_t>(i)] = it->second;
    }
    return out;
}

void emit_model(RenderList& list, const Model& model, const ModelDraw& draw, std::vector<glm::mat4>& scratch) {
    const ModelDef& def = model.def;
    scratch.resize(def.parts.size());
    // Same maths as ModelDef::mesh_matrices, without allocating.
    for (size_t i = 0; i < def.parts.size(); ++i) {
        const PartDef& p = def.parts[i];
        glm::vec3 offset = p.offset;
        glm::quat rot = euler_degrees(p.rotation);
        if (i < draw.pose.size()) {
            offset += draw.pose[i].translation;
            // Multiplying on the right turns the part about its own axes as the rest rotation left
            // them.
            rot = rot * draw.pose[i].rotation;
        }
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(rot);
        // Relies on a parent standing before its children: its matrix is already in scratch and
        // carries the root, so the root is multiplied in only for parts without a parent.
        scratch[i] = p.parent >= 0 ? scratch[static_cast<size_t>(p.parent)] * local : draw.root * local;
    }
    const auto& mats = draw.materials.empty() ? std::span<const MaterialId>(model.materials) : draw.materials;
    for (size_t i = 0; i < def.parts.size(); ++i) {
        const PartDef& p = def.parts[i];
        DrawItem item;
        item.mesh = model.part_meshes[i];
        const auto mi = static_cast<size_t>(p.material);
        // An override list may be shorter than the model's: with two entries, a part using
        // material 3 takes the model's own.
        item.material = mi < mats.size() ? mats[mi] : model.materials[mi];
        item.model = glm::translate(scratch[i], p.mesh_offset);
        item.colour = draw.colour;
        item.layer = draw.layer;
        item.cast_shadows = draw.cast_shadows && p.cast_shadows;
        item.receive_shadows = draw.receive_shadows;
        list.items.push_back(item);
    }
}

}  // namespace engine::render
