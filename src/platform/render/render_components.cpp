// Scene components of the renderer: sign-in with the system and per-frame items.
#include "platform/render/render_components.h"

#include "platform/render/model_library.h"
#include "platform/render/render_system.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine::render {

namespace {

// Connects scene objects to the renderer. Most components here only add themselves to the
// RenderSystem when enabled and remove themselves when disabled, leaving it to read their fields.
// MeshRenderer does more: it resolves its model by name, may create child objects for the parts,
// and appends draw items through emit. ParticleEffect never signs in; it pushes bursts to the
// system from its own timer. The system may be absent, so each user of this lookup checks for
// null.
RenderSystem* system_of(const Component& c) { return c.engine().system<RenderSystem>(); }

// Both spellings of colour are accepted. Anything unrecognised, "skybox" included, ends up as Sky.
Clear clear_from_name(const std::string& name) {
    if (name == "solid_colour" || name == "solid_color") return Clear::SolidColour;
    if (name == "depth") return Clear::DepthOnly;
    if (name == "nothing") return Clear::Nothing;
    return Clear::Sky;
}

}  // namespace

// ---- Camera -------------------------------------------------------------------

Camera CameraComponent::to_camera() const {
    Camera c;
    c.position = transform().position();
    c.rotation = transform().rotation();
    c.fov_y = field_of_view;
    c.near_plane = near_clip_plane;
    c.far_plane = far_clip_plane;
    c.depth = depth;
    c.clear = clear_from_name(clear_flags);
    c.background = background_colour;
    // The default of -1 converts to all 32 bits set, so every layer is drawn.
    c.culling_mask = static_cast<uint32_t>(culling_mask);
    c.viewport = viewport;
    c.fog = fog;
    c.effects = draw_effects;
    return c;
}

bool CameraComponent::is_drawn() {
    const RenderSystem* s = system_of(*this);
    return s && s->draws(this);
}

// Only reports a bad name; the camera carries on and clear_from_name treats it as the sky. The
// names listed here must match that function.
void CameraComponent::awake() {
    if (clear_flags != "skybox" && clear_flags != "solid_colour" && clear_flags != "solid_color" &&
        clear_flags != "depth" && clear_flags != "nothing")
        log::error("Camera on " + game_object().path() + ": clear_flags \"" + clear_flags +
                   "\" is not one of skybox, solid_colour, depth, nothing");
}

void CameraComponent::on_enable() {
    if (auto* s = system_of(*this)) s->add(this);
}
void CameraComponent::on_disable() {
    if (auto* s = system_of(*this)) s->remove(this);
}

// ---- MeshRenderer ---------------------------------------------------------------

void MeshRenderer::load() {
    // Recorded before any early return, so emit does not look up a missing model again on every
    // call; only a new name triggers another load.
    loaded_name_ = model;
    def_ = nullptr;
    rest_.clear();
    gpu_ = nullptr;
    gpu_texture_.clear();
    materials_.clear();
    RenderSystem* s = system_of(*this);
    if (!s || model.empty()) return;
    def_ = s->model(model);
    if (!def_) return;
    rest_ = def_->mesh_matrices();
    if (!spawn_parts) return;
    // One child object per part, reusing children the scene already gave it.
    parts_.assign(def_->parts.size(), ObjectRef());
    // A part has to come after its parent in the list, because the parent is fetched from the
    // entries this loop has already filled. If it is not there, the part is skipped and its
    // reference stays empty.
    for (size_t i = 0; i < def_->parts.size(); ++i) {
        const PartDef& p = def_->parts[i];
        GameObject* parent = p.parent >= 0 ? parts_[static_cast<size_t>(p.parent)].get() : &game_object();
        if (!parent) continue;
        Transform* existing = parent->transform().find(p.name);
        GameObject* part = existing ? &existing->game_object() : engine().create_object(p.name, parent);
        // Only newly made objects get the model's rest pose; a child the scene supplied keeps the
        // pose it was given.
        if (!existing) {
            part->transform().set_local_position(p.offset);
            part->transform().set_local_rotation(euler_degrees(p.rotation));
        }
        parts_[i] = ObjectRef(part);
    }
}

// Null when no model is loaded, the name is unknown, or the parts were not spawned at load.
GameObject* MeshRenderer::part(std::string_view name) const {
    if (!def_) return nullptr;
    const int i = def_->part_index(name);
    if (i < 0 || static_cast<size_t>(i) >= parts_.size()) return nullptr;
    return parts_[static_cast<size_t>(i)].get();
}

void MeshRenderer::awake() { load(); }

void MeshRenderer::on_enable() {
    if (auto* s = system_of(*this)) s->add(this);
}
void MeshRenderer::on_disable() {
    if (auto* s = system_of(*this)) s->remove(this);
}
// Repeats the removal so the system keeps no pointer to a destroyed renderer. When on_disable has
// run as well, remove is called twice for the same object.
void MeshRenderer::on_destroy() {
    if (auto* s = system_of(*this)) s->remove(this);
}

void MeshRenderer::emit(RenderSystem& system, RenderList& list, std::vector<glm::mat4>& scratch) {
    (void)scratch;
    // Catches a model name written to the field since the last load.
    if (model != loaded_name_) load();
    if (!def_) return;
    // A new generation means the cached model pointer and material ids belong to the previous
    // library, so both are dropped before use and fetched again below.
    if (gpu_generation_ != system.library_generation()) {
        gpu_generation_ = system.library_generation();
        gpu_ = nullptr;
        materials_.clear();
    }
    // With no library the items are still listed, but their mesh and material keep their default
    // values.
    if (system.library()) {
        if (!gpu_) gpu_ = system.gpu_model(model);
        if (gpu_ && (materials_.empty() || gpu_texture_ != texture)) {
            gpu_texture_ = texture;
            materials_ = gpu_->materials;
            if (!texture.empty()) {
                // The override goes to the named material, else the first one with a texture, else
                // the first of all. With an untextured "metal" followed by a textured "skin", it
                // lands on "skin".
                std::string target = texture_material;
                if (target.empty())
                    for (const MaterialDef& m : def_->materials)
                        if (!m.texture.empty()) {
                            target = m.name;
                            break;
                        }
                if (target.empty() && !def_->materials.empty()) target = def_->materials.front().name;
                const std::pair<std::string, std::string> change[] = {{target, texture}};
                materials_ = system.library()->material_variant(*gpu_, change);
            }
        }
    }
    const glm::mat4 world = transform().local_to_world();
    // One bit per layer, to match the camera's culling mask: layer 3 gives 8. The layer must lie
    // in 0 to 31 for the shift to be defined.
    const uint32_t layer = 1u << static_cast<uint32_t>(game_object().layer());
    for (size_t i = 0; i < def_->parts.size(); ++i) {
        const PartDef& p = def_->parts[i];
        DrawItem item;
        // The size check covers spawn_parts being switched on after a load that made no children;
        // those parts then use the rest pose.
        if (spawn_parts && i < parts_.size()) {
            GameObject* part = parts_[i].get();
            if (!part || !part->active_in_hierarchy()) continue;  // shot off, hidden
            // The offset is applied on the right, so it is measured in the part's own axes and
            // turns with it.
            item.model = glm::translate(part->transform().local_to_world(), p.mesh_offset);
        } else {
            item.model = world * rest_[i];
        }
        if (gpu_) {
            // part_meshes runs parallel to the definition's parts, and a part's material is an
            // index into the list, so a variant must keep the order of the materials.
            item.mesh = gpu_->part_meshes[i];
            item.material = materials_[static_cast<size_t>(p.material)];
        }
        // Multiplied per channel, alpha too: 0.5 and 0.5 give 0.25.
        item.colour = colour * tint;
        item.layer = layer;
        item.cast_shadows = cast_shadows && p.cast_shadows;
        item.receive_shadows = receive_shadows;
        item.outline = outline;
        item.outline_height = outline_height;
        list.items.push_back(item);
    }
}

// ---- Light and settings -----------------------------------------------------------

void LightComponent::on_enable() {
    if (auto* s = system_of(*this)) s->add(this);
}
void LightComponent::on_disable() {
    if (auto* s = system_of(*this)) s->remove(this);
}

// With several enabled settings, the first one the engine's search returns wins.
RenderSettings* RenderSettings::current(Engine& engine) {
    for (RenderSettings* s : engine.find_objects_of_type<RenderSettings>())
        if (s->enabled()) return s;
    return nullptr;
}
void RenderSettings::on_enable() {
    if (auto* s = system_of(*this)) s->add(this);
}
void RenderSettings::on_disable() {
    if (auto* s = system_of(*this)) s->remove(this);
}

// ---- Effects ----------------------------------------------------------------------

void ParticleEffect::start() {
    if (play_on_awake) play();
}

void ParticleEffect::play() {
    // Set before the burst, because burst clears it again when the effect name is unknown. In the
    // other order a repeating effect would log the same error at each interval.
    playing_ = true;
    timer_ = repeat_interval;
    burst();
    if (repeat_interval <= 0.0f) playing_ = false;  // a single burst
}

void ParticleEffect::burst() {
    RenderSystem* s = system_of(*this);
    if (!s) return;
    // Resolved at each burst, so a changed name takes effect at the next one.
    const auto e = effect_from_name(effect);
    if (!e) {
        log::error("ParticleEffect on " + game_object().path() + ": unknown effect \"" + effect +
                   "\" (muzzle_flash, blood, smoke, explosion, dust, fire)");
        playing_ = false;
        return;
    }
    s->emit(*e, transform().position(), transform().forward(), scale);
}

void ParticleEffect::update() {
    if (!playing_ || repeat_interval <= 0.0f) return;
    timer_ -= engine().time().delta_time;
    // Catch up at most one burst per frame: a long frame should not dump a pile of smoke.
    if (timer_ <= 0.0f) {
        burst();
        // Adding the interval keeps the average rate: at 0.5 s, a timer of -0.1 becomes 0.4. After
        // a 2 s frame it may be -1.9, which gives -1.4 and is raised to 0, so the next frame
        // bursts once more and the rest of the backlog is dropped.
        timer_ = std::max(timer_ + repeat_interval, 0.0f);
    }
}

void BillboardComponent::on_enable() {
    if (auto* s = system_of(*this)) s->add(this);
}
void BillboardComponent::on_disable() {
    if (auto* s = system_of(*this)) s->remove(this);
}

void HealthBar::set_fill(float f) { fill = std::clamp(f, 0.0f, 1.0f); }
void HealthBar::on_enable() {
    if (auto* s = system_of(*this)) s->add(this);
}
void HealthBar::on_disable() {
    if (auto* s = system_of(*this)) s->remove(this);
}

}  // namespace engine::render
