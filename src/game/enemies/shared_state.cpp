// Registry-based links to other subsystems' state; see shared_state.h.
#include "game/enemies/shared_state.h"

#include "platform/data/registry.h"
#include "platform/log/log.h"
#include "platform/object/engine.h"

namespace game::shared {

namespace {

// Reaches state of other subsystems by looking up names at call time, keeping no result between
// calls. The static readers go through this lookup, which gives null for an unregistered name, and
// turn that into a fallback value. The component helpers test for null or destroyed components
// first and then ask the component's type for the field or operation, so callers can pass a stale
// pointer's null without checking.
const engine::StaticFieldInfo* static_of(std::string_view owner, std::string_view name) {
    return engine::Registry::instance().static_field(owner, name);
}

}  // namespace

int level_no() {
    const auto* s = static_of("GameManager", "level_no");
    return s ? s->get().as_int() : 1;
}

void raise_soldier_killed() {
    const auto* s = static_of("GameManager", "soldier_killed");
    if (!s) {
        static bool warned = false;
        if (!warned)
            engine::log::warning(
                "GameManager.soldier_killed is not registered; kills are not counted");
        warned = true;
        return;
    }
    s->set(engine::Value(s->get().as_int() + 1));
}

bool is_golden_bullet() {
    const auto* s = static_of("golden_effect_controller", "is_golden_bullet");
    return s && s->get().as_bool();
}

engine::Component* find_display() {
    if (!engine::Engine::exists()) return nullptr;
    engine::GameObject* gui = engine::Engine::current().find_with_tag("ingamegui");
    return gui ? component_named(*gui, "InGameGUI") : nullptr;
}

// Sources are tried in order: the live display's own field, then the display's static, then the
// level flow's static. A destroyed display is treated like a missing one, so the statics still
// answer while the scene is being torn down.
int display_mode(const engine::Component* display) {
    if (display && !display->is_destroyed()) {
        if (const engine::FieldInfo* f = display->type().field("Mode"))
            return f->get(*display).as_int();
    }
    // The level flow keeps a stand-in (play_mode.Mode) until the display is built.
    if (const auto* s = static_of("InGameGUI", "Mode")) return s->get().as_int();
    if (const auto* s = static_of("play_mode", "Mode")) return s->get().as_int();
    return 0;
}

engine::Component* component_named(const engine::GameObject& obj, std::string_view type_name) {
    return obj.get_component(type_name);
}

engine::Component* active_component_named(const engine::GameObject& obj,
                                          std::string_view type_name) {
    engine::Component* c = obj.get_component(type_name);
    return (c && c->is_active_and_enabled()) ? c : nullptr;
}

// Searches depth first, testing the object itself before its children. With children A and B,
// everything below A is tried before B.
engine::Component* component_named_in_children(engine::GameObject& obj,
                                               std::string_view type_name) {
    // An inactive object ends the search of its whole branch, even if the component sits on it.
    if (!obj.active_in_hierarchy()) return nullptr;
    if (engine::Component* c = obj.get_component(type_name)) return c;
    for (engine::Transform* child : obj.transform().children())
        if (engine::Component* c = component_named_in_children(child->game_object(), type_name))
            return c;
    return nullptr;
}

bool call(engine::Component* c, std::string_view op, const engine::Value& arg,
          engine::Value* result) {
    if (!c || c->is_destroyed()) return false;
    const engine::OperationInfo* info = c->type().operation(op);
    if (!info) return false;
    engine::Value r = info->call(*c, arg);
    // Written only after the operation has run, so the caller's value is unchanged when the call
    // returns false.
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
    // The setter reports a failure through a non-empty result, so empty means the value was
    // stored.
    return f && f->set(*c, value).empty();
}

}  // namespace game::shared
