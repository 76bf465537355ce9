// Registry-name bridges to the widget components; see widget_seams.h.
#include "game/ui/widget_seams.h"

#include "platform/data/registry.h"
#include "platform/object/game_object.h"

namespace game::widgets {

namespace {

// Reads and writes widget components purely by registered type and field names. Every public call
// passes through widget(), which answers null for a null object, a destroyed one or one lacking
// the component; read() then yields an empty value and write() does nothing. Callers can therefore
// pass optional references without checking them first.
engine::Component* widget(const engine::GameObject* o, std::string_view type) {
    if (!o || o->is_destroyed()) return nullptr;
    return o->get_component(type);
}

engine::Value read(const engine::GameObject* o, std::string_view type, std::string_view field) {
    engine::Component* c = widget(o, type);
    if (!c) return {};
    // The field is looked up on the component's actual type, and an unknown field name gives the
    // same empty value as a missing widget.
    const engine::FieldInfo* f = c->type().field(field);
    return f ? f->get(*c) : engine::Value{};
}

void write(engine::GameObject* o, std::string_view type, std::string_view field, const engine::Value& v) {
    engine::Component* c = widget(o, type);
    if (!c) return;
    if (const engine::FieldInfo* f = c->type().field(field)) f->set(*c, v);
}

}  // namespace

namespace {
// A screen label, or else a 3D text in the world.
const char* text_type(const engine::GameObject* o) {
    // The screen label wins when an object carries both kinds. With neither, "Text" is still
    // returned, and the read or write that follows finds no component and ends quietly.
    if (widget(o, "Text")) return "Text";
    if (widget(o, "TextMesh")) return "TextMesh";
    return "Text";
}
}  // namespace

bool has_text(const engine::GameObject* o) { return widget(o, "Text") || widget(o, "TextMesh"); }

void set_text(engine::GameObject* label, const std::string& t) {
    write(label, text_type(label), "text", engine::Value(t));
}

std::string text(const engine::GameObject* label) {
    engine::Value v = read(label, text_type(label), "text");
    return v.kind() == engine::Value::Kind::String ? v.as_string() : std::string();
}

void set_fill(engine::GameObject* image, float amount) {
    write(image, "Image", "fill_amount", engine::Value(amount));
}

std::optional<float> fill(const engine::GameObject* image) {
    engine::Value v = read(image, "Image", "fill_amount");
    // An empty value is not a number, so a missing image gives nullopt, which callers can tell
    // apart from a real fill of 0.
    if (!v.is_number()) return std::nullopt;
    return v.as_float();
}

void set_color(engine::GameObject* image, const glm::vec4& rgba) {
    write(image, "Image", "color", engine::Value(rgba));
}

std::optional<glm::vec4> color(const engine::GameObject* image) {
    engine::Value v = read(image, "Image", "color");
    // A three-part colour is accepted as well as one with alpha; other kinds, including the empty
    // value, count as no colour.
    if (v.kind() != engine::Value::Kind::Vec4 && v.kind() != engine::Value::Kind::Vec3) return std::nullopt;
    return v.as_vec4();
}

void set_sprite(engine::GameObject* image, const std::string& s) {
    write(image, "Image", "sprite", engine::Value(s));
}

std::string sprite(const engine::GameObject* image) {
    engine::Value v = read(image, "Image", "sprite");
    return v.kind() == engine::Value::Kind::String ? v.as_string() : std::string();
}

void set_active(engine::GameObject* object, bool active) {
    if (object && !object->is_destroyed()) object->set_active(active);
}

}  // namespace game::widgets
