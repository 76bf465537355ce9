// Registry look-ups behind the level flow's links to other subsystems.
#include "game/level/outside_links.h"

#include "platform/data/registry.h"
#include "platform/object/game_object.h"
#include "platform/store/settings_store.h"

namespace game::outside_links {

namespace {
// Finds components, fields and process-wide values by name at the moment of use, so a missing link
// turns a write into nothing and a flag into false. Writes to the interface and to labels share
// set_component_field; the gates share static_flag.
bool set_component_field(engine::GameObject* o, std::string_view type, std::string_view field,
                         const engine::Value& value) {
    if (!o) return false;
    engine::Component* c = o->get_component(type);
    if (!c) return false;
    const engine::FieldInfo* f = c->type().field(field);
    if (!f) return false;
    // An empty result from set counts as success. A refused value therefore returns false, and
    // set_interface_field goes on to try the process-wide field.
    return f->set(*c, value).empty();
}
}  // namespace

void set_interface_field(engine::GameObject* gui, std::string_view field, const engine::Value& value) {
    if (set_component_field(gui, "InGameGUI", field, value)) return;
    // The interface may keep the value process-wide instead.
    if (const engine::StaticFieldInfo* s = engine::Registry::instance().static_field("InGameGUI", field)) s->set(value);
}

bool static_flag(std::string_view owner, std::string_view field) {
    const engine::StaticFieldInfo* s = engine::Registry::instance().static_field(owner, field);
    return s && s->get().as_bool();
}

bool country_gate_open(const engine::store::SettingsStore* store) {
    // Without a store no country is known, and the gate is open.
    std::string country = store ? store->get_string("which_country") : std::string();
    return country != "Pakistan" || static_flag("main_menu_1", "ignore_country");
}

bool banner_gate_open() { return static_flag("read_date", "dev_release"); }

bool level_start_ad_gate_open() { return static_flag("read_date_starter", "dev_release"); }

void set_label_text(engine::GameObject* label, const std::string& text) {
    set_component_field(label, "Text", "text", engine::Value(text));
}

void hide_renderer(engine::GameObject& object) {
    // Only the renderer is disabled; the object itself stays active.
    if (engine::Component* r = object.get_component("MeshRenderer")) r->set_enabled(false);
}

}  // namespace game::outside_links
