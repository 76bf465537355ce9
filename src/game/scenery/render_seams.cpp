// Registry-name bridges to the rendering settings; see render_seams.h.
#include "game/scenery/render_seams.h"

#include "platform/data/registry.h"
#include "platform/object/engine.h"

namespace game::render_seams {

namespace {

// The setters here find their targets by registered type name and write fields by name, so callers
// need no renderer types. all_of() gathers the components of a type and set_field() writes one
// field of one component. An unregistered type gives an empty list and an unknown field is
// skipped, so neither stops the caller.
std::vector<engine::Component*> all_of(engine::Engine& eng, std::string_view type) {
    const engine::TypeInfo* t = engine::Registry::instance().find(type);
    return t ? eng.find_components(*t, true) : std::vector<engine::Component*>{};
}

void set_field(engine::Component* c, std::string_view field, const engine::Value& v) {
    if (!c) return;
    if (const engine::FieldInfo* f = c->type().field(field)) f->set(*c, v);
}

// Writes to every RenderSettings component found, not just the first.
void set_settings(engine::Engine& eng, std::string_view field, const engine::Value& v) {
    for (engine::Component* c : all_of(eng, "RenderSettings")) set_field(c, field, v);
}

}  // namespace

void set_skybox(engine::Engine& eng, const std::string& material) { set_settings(eng, "skybox", engine::Value(material)); }

void set_ambient(engine::Engine& eng, const glm::vec4& color) { set_settings(eng, "ambient_color", engine::Value(color)); }

void set_fog_color(engine::Engine& eng, const glm::vec4& color) { set_settings(eng, "fog_color", engine::Value(color)); }

void set_fog_density(engine::Engine& eng, float density) { set_settings(eng, "fog_density", engine::Value(density)); }

void set_light_color(engine::GameObject* light, const glm::vec4& color) {
    if (!light || light->is_destroyed()) return;
    set_field(light->get_component("Light"), "color", engine::Value(color));
}

int strip_shadows_and_mesh_colliders(engine::Engine& eng) {
    auto renderers = all_of(eng, "MeshRenderer");
    for (engine::Component* r : renderers) {
        set_field(r, "cast_shadows", engine::Value(false));
        set_field(r, "receive_shadows", engine::Value(false));
        engine::GameObject& o = r->game_object();
        if (engine::Component* mc = o.get_component("MeshCollider")) o.destroy_component(mc);
    }
    // The second pass catches colliders on objects without a MeshRenderer. A collider destroyed in
    // the loop above could still be listed, so the check keeps it from being destroyed twice.
    for (engine::Component* mc : all_of(eng, "MeshCollider"))
        if (!mc->is_destroyed()) mc->game_object().destroy_component(mc);
    // Counts the renderers found; colliders removed are not included.
    return int(renderers.size());
}

}  // namespace game::render_seams
