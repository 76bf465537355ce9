// Registry-based links to other subsystems' state; see shared_state.h.
#include "game/enemies/shared_state.h"

#include "game/core/play_state.h"
#include "platform/data/registry.h"
#include "platform/object/engine.h"

namespace game::shared {

// Reaches components through their registered type, operation and field names, so callers need no
// class header. The lookups return null when nothing matches, and the calls and field accesses
// take that null and report it as false or an empty Value, so results can be chained without
// checks in between.
int level_no() { return play_state.level_no; }

engine::Component* find_display() {
    if (!engine::Engine::exists()) return nullptr;
    engine::GameObject* gui = engine::Engine::current().find_with_tag("ingamegui");
    return gui ? component_named(*gui, "InGameGUI") : nullptr;
}

engine::Component* component_named(const engine::GameObject& obj, std::string_view type_name) {
    return obj.get_component(type_name);
}

engine::Component* active_component_named(const engine::GameObject& obj,
                                          std::string_view type_name) {
    engine::Component* c = obj.get_component(type_name);
    return (c && c->is_active_and_enabled()) ? c : nullptr;
}

bool call(engine::Component* c, std::string_view op, const engine::Value& arg,
          engine::Value* result) {
    if (!c || c->is_destroyed()) return false;
    const engine::OperationInfo* info = c->type().operation(op);
    if (!info) return false;
    engine::Value r = info->call(*c, arg);
    // Written only after a successful call; on the false returns above, the caller's value stays
    // as it was.
    if (result) *result = std::move(r);
    return true;
}

engine::Value field(const engine::Component* c, std::string_view name) {
    if (!c || c->is_destroyed()) return {};
    const engine::FieldInfo* f = c->type().field(name);
    return f ? f->get(*c) : engine::Value{};
}

bool set_field(engine::Component* c, std::string_view name, const engine::Value& value) {
    if (!c || c->is_destroyed()) return false;
    const engine::FieldInfo* f = c->type().field(name);
    // The setter hands back a text, and an empty one counts as success.
    return f && f->set(*c, value).empty();
}

}  // namespace game::shared
