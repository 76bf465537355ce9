// Registry-name bridges to engine components; see engine_seams.h.
#include "game/enemies/engine_seams.h"

#include "game/enemies/shared_state.h"
#include "platform/object/game_object.h"

namespace game::seams {

using engine::Value;

namespace {
// Searches depth first, testing an object before its children and finishing one child's branch
// before the next. An inactive object ends the search of its whole branch, so a component on or
// below it is not found.
engine::Component* component_named_in_children(engine::GameObject& obj,
                                               std::string_view type_name) {
    if (!obj.active_in_hierarchy()) return nullptr;
    if (engine::Component* c = obj.get_component(type_name)) return c;
    for (engine::Transform* child : obj.transform().children())
        if (engine::Component* c = component_named_in_children(child->game_object(), type_name))
            return c;
    return nullptr;
}
}  // namespace

engine::Component* find_animator(engine::GameObject& root) {
    return component_named_in_children(root, "Animator");
}

void animator_set_bool(engine::Component* animator, std::string_view name, bool value) {
    // The operation reads its arguments by position: the parameter name first, then the value.
    shared::call(animator, "set_bool", Value(Value::List{Value(std::string(name)), Value(value)}));
}

engine::Component* find_clip_player(engine::GameObject& obj) {
    return component_named_in_children(obj, "Animation");
}

void clip_cross_fade(engine::Component* player, const std::string& clip, float seconds) {
    shared::call(player, "cross_fade", Value(Value::List{Value(clip), Value(seconds)}));
}

bool clip_is_playing(engine::Component* player, const std::string& clip) {
    Value r;
    // The result is read only after the call has reported success, so a missing player or a failed
    // call counts as not playing.
    return shared::call(player, "is_playing", Value(clip), &r) && r.as_bool();
}

void clip_stop(engine::Component* player) {
    shared::call(player, "stop");
}

void clip_set_speed(engine::Component* player, const std::string& clip, float speed) {
    shared::call(player, "set_speed", Value(Value::List{Value(clip), Value(speed)}));
}

engine::Component* find_body(engine::GameObject& obj) {
    return shared::component_named(obj, "Rigidbody");
}

bool body_uses_gravity(const engine::Component* body) {
    return shared::field(body, "use_gravity").as_bool();
}

void body_drop(engine::Component* body) {
    // A kinematic body does not respond to gravity, so both fields have to change before it can
    // fall.
    shared::set_field(body, "is_kinematic", Value(false));
    shared::set_field(body, "use_gravity", Value(true));
}

void set_main_texture(engine::GameObject& model, const std::string& texture) {
    shared::set_field(shared::component_named(model, "MeshRenderer"), "main_texture",
                      Value(texture));
}

void overlay_set_enabled(engine::GameObject& overlay, bool enabled) {
    // With a screen texture only that component is switched and the object's own active state is
    // left alone; without one the whole object is switched.
    if (engine::Component* tex = shared::component_named(overlay, "ScreenTexture"))
        tex->set_enabled(enabled);
    else
        overlay.set_active(enabled);
}

std::optional<glm::vec4> overlay_color(engine::GameObject& overlay) {
    Value v = shared::field(shared::component_named(overlay, "ScreenTexture"), "color");
    // A value that is not a vector, as when there is no screen texture, becomes nullopt, which a
    // caller can tell apart from a real black or fully transparent colour.
    if (v.kind() != Value::Kind::Vec4 && v.kind() != Value::Kind::Vec3) return std::nullopt;
    return v.as_vec4();
}

void overlay_set_color(engine::GameObject& overlay, const glm::vec4& rgba) {
    shared::set_field(shared::component_named(overlay, "ScreenTexture"), "color", Value(rgba));
}

}  // namespace game::seams
