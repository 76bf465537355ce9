// How each field type converts to and from a Value, and which JSON form a scene
// file gives it. Supported field types: int, float, bool, std::string,
// glm::vec2/vec3/vec4, glm::quat (Euler degrees in files), enums (as int),
// ObjectRef, Ref<Component type>, TemplateRef, and std::vector of any of these.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/value.h"

namespace engine {

enum class FieldKind { Int, Float, Bool, String, Vec2, Vec3, Vec4, Rotation, Object, Component, Template, List };

struct FieldType {
    FieldKind kind = FieldKind::Int;
    FieldKind element = FieldKind::Int;  // for lists
    const char* name = "int";            // shown in errors: "int", "list of object", ...
};

const char* field_kind_name(FieldKind k);

template <class C>
C* component_of(GameObject& o) {
    return o.get_component<C>();
}

template <class T, class Enable = void>
struct Codec;

namespace detail {
inline bool fail(std::string& err, const char* want, const Value& got) {
    err = std::string("expected ") + want + ", got " + Value::kind_name(got.kind());
    return false;
}
}  // namespace detail

template <>
struct Codec<int> {
    static FieldType type() { return {FieldKind::Int, FieldKind::Int, "int"}; }
    static bool from_value(const Value& v, int& out, std::string& err) {
        if (!v.is_number() && v.kind() != Value::Kind::Bool) return detail::fail(err, "int", v);
        out = v.as_int();
        return true;
    }
    static Value to_value(int v) { return v; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static FieldType type() { return {FieldKind::Int, FieldKind::Int, "int"}; }
    static bool from_value(const Value& v, E& out, std::string& err) {
        int i = 0;
        if (!Codec<int>::from_value(v, i, err)) return false;
        out = E(i);
        return true;
    }
    static Value to_value(E v) { return int(v); }
};

template <>
struct Codec<float> {
    static FieldType type() { return {FieldKind::Float, FieldKind::Float, "float"}; }
    static bool from_value(const Value& v, float& out, std::string& err) {
        if (!v.is_number()) return detail::fail(err, "float", v);
        out = v.as_float();
        return true;
    }
    static Value to_value(float v) { return v; }
};

template <>
struct Codec<bool> {
    static FieldType type() { return {FieldKind::Bool, FieldKind::Bool, "bool"}; }
    static bool from_value(const Value& v, bool& out, std::string& err) {
        if (v.kind() != Value::Kind::Bool && v.kind() != Value::Kind::Int) return detail::fail(err, "bool", v);
        out = v.as_bool();
        return true;
    }
    static Value to_value(bool v) { return v; }
};

template <>
struct Codec<std::string> {
    static FieldType type() { return {FieldKind::String, FieldKind::String, "string"}; }
    static bool from_value(const Value& v, std::string& out, std::string& err) {
        if (v.kind() != Value::Kind::String) return detail::fail(err, "string", v);
        out = v.as_string();
        return true;
    }
    static Value to_value(const std::string& v) { return v; }
};

template <>
struct Codec<glm::vec3> {
    static FieldType type() { return {FieldKind::Vec3, FieldKind::Vec3, "vec3"}; }
    static bool from_value(const Value& v, glm::vec3& out, std::string& err) {
        if (v.kind() != Value::Kind::Vec3) return detail::fail(err, "vec3", v);
        out = v.as_vec3();
        return true;
    }
    static Value to_value(const glm::vec3& v) { return v; }
};

template <>
struct Codec<glm::vec2> {
    static FieldType type() { return {FieldKind::Vec2, FieldKind::Vec2, "vec2"}; }
    static bool from_value(const Value& v, glm::vec2& out, std::string& err) {
        if (v.kind() != Value::Kind::Vec3) return detail::fail(err, "vec2", v);
        out = glm::vec2(v.as_vec3());
        return true;
    }
    static Value to_value(const glm::vec2& v) { return glm::vec3(v, 0.0f); }
};

template <>
struct Codec<glm::vec4> {
    static FieldType type() { return {FieldKind::Vec4, FieldKind::Vec4, "vec4"}; }
    static bool from_value(const Value& v, glm::vec4& out, std::string& err) {
        if (v.kind() != Value::Kind::Vec4 && v.kind() != Value::Kind::Vec3) return detail::fail(err, "vec4", v);
        out = v.as_vec4();
        return true;
    }
    static Value to_value(const glm::vec4& v) { return v; }
};

template <>
struct Codec<glm::quat> {
    static FieldType type() { return {FieldKind::Rotation, FieldKind::Rotation, "rotation"}; }
    static bool from_value(const Value& v, glm::quat& out, std::string& err) {
        if (v.kind() != Value::Kind::Vec3) return detail::fail(err, "rotation (Euler degrees)", v);
        out = euler_to_quat(v.as_vec3());
        return true;
    }
    static Value to_value(const glm::quat& q) { return quat_to_euler(q); }
};

template <>
struct Codec<ObjectRef> {
    static FieldType type() { return {FieldKind::Object, FieldKind::Object, "object"}; }
    static bool from_value(const Value& v, ObjectRef& out, std::string& err) {
        if (v.is_none()) {
            out.reset();
            return true;
        }
        if (v.kind() == Value::Kind::Component) {
            out = ObjectRef(&v.as_component()->game_object());
            return true;
        }
        if (v.kind() != Value::Kind::Object) return detail::fail(err, "object", v);
        out = ObjectRef(v.as_object());
        return true;
    }
    static Value to_value(const ObjectRef& v) { return v; }
};

template <class C>
struct Codec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static FieldType type() { return {FieldKind::Component, FieldKind::Component, "component"}; }
    static bool from_value(const Value& v, Ref<C>& out, std::string& err) {
        if (v.is_none()) {
            out.reset();
            return true;
        }
        C* c = nullptr;
        if (v.kind() == Value::Kind::Component) {
            c = dynamic_cast<C*>(v.as_component());
        } else if (v.kind() == Value::Kind::Object) {
            if (GameObject* o = v.as_object()) c = component_of<C>(*o);
        } else {
            return detail::fail(err, "component", v);
        }
        if (!c) {
            err = "the object has no component of the required type";
            return false;
        }
        out = Ref<C>(c);
        return true;
    }
    static Value to_value(const Ref<C>& v) { return Value(static_cast<Component*>(v.get())); }
};

template <>
struct Codec<TemplateRef> {
    static FieldType type() { return {FieldKind::Template, FieldKind::Template, "template"}; }
    static bool from_value(const Value& v, TemplateRef& out, std::string& err) {
        if (v.is_none()) {
            out.reset();
            return true;
        }
        if (v.kind() != Value::Kind::Template) return detail::fail(err, "template", v);
        out = v.as_template();
        return true;
    }
    static Value to_value(const TemplateRef& v) { return Value(v); }
};

template <class T>
struct Codec<std::vector<T>> {
    static FieldType type() {
        FieldType e = Codec<T>::type();
        return {FieldKind::List, e.kind, "list"};
    }
    static bool from_value(const Value& v, std::vector<T>& out, std::string& err) {
        if (v.kind() != Value::Kind::List) return detail::fail(err, "list", v);
        out.clear();
        const auto& list = v.as_list();
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            T item{};
            if (!Codec<T>::from_value(list[i], item, err)) {
                err = "item " + std::to_string(i) + ": " + err;
                return false;
            }
            out.push_back(std::move(item));
        }
        return true;
    }
    static Value to_value(const std::vector<T>& v) {
        Value::List l;
        l.reserve(v.size());
        for (const auto& item : v) l.push_back(Codec<T>::to_value(item));
        return Value(std::move(l));
    }
};

}  // namespace engine
