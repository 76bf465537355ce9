/*
 * Converts the single argument of a message or command into whatever type its receiver asks for.
 * Each accessor looks at kind(), which is the variant's index, so the order of Kind and of the
 * variant's alternatives must stay the same. A kind with no conversion gives a zero, null or empty
 * result instead of an error, while as_string() falls back on the console text of to_string().
 */
#include "platform/core/value.h"

#include <cmath>
#include <cstdio>

#include "platform/core/game_object.h"

namespace engine {

// %g keeps six significant digits, so 0.5 prints as 0.5 but 1234567 as 1.23457e+06; large values
// do not survive a round trip through text.
std::string format_float(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(f));
    return buf;
}

// Out of line: building a handle needs the complete object and component types.
Value::Value(GameObject* o) : v_(ObjectRef(o)) {}
Value::Value(Component* c) : v_(Ref<Component>(c)) {}

int Value::as_int() const {
    switch (kind()) {
        case Kind::Int: return std::get<int>(v_);
        case Kind::Float: {
            float f = std::get<float>(v_);
            // Converting NaN or infinity to int is undefined in C++, so both become 0.
            if (!std::isfinite(f)) return 0;
            // Drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2.
            return int(std::trunc(f));
        }
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        default: return 0;
    }
}

float Value::as_float() const {
    switch (kind()) {
        case Kind::Int: return float(std::get<int>(v_));
        case Kind::Float: return std::get<float>(v_);
        case Kind::Bool: return std::get<bool>(v_) ? 1.0f : 0.0f;
        default: return 0.0f;
    }
}

// Strings, vectors, templates and lists are false whatever they hold, so even the text "true"
// gives false. Objects and components are true while their handle yields a pointer.
bool Value::as_bool() const {
    switch (kind()) {
        case Kind::Bool: return std::get<bool>(v_);
        case Kind::Int: return std::get<int>(v_) != 0;
        case Kind::Float: return std::get<float>(v_) != 0.0f;
        case Kind::Object: return as_object() != nullptr;
        case Kind::Component: return as_component() != nullptr;
        default: return false;
    }
}

std::string Value::as_string() const {
    if (kind() == Kind::String) return std::get<std::string>(v_);
    // A value of kind None therefore arrives as the text "none", not as an empty string.
    return to_string();
}

glm::vec3 Value::as_vec3() const {
    if (kind() == Kind::Vec3) return std::get<glm::vec3>(v_);
    if (kind() == Kind::Vec4) return glm::vec3(std::get<glm::vec4>(v_));
    return glm::vec3(0.0f);
}

glm::vec4 Value::as_vec4() const {
    if (kind() == Kind::Vec4) return std::get<glm::vec4>(v_);
    // A widened Vec3 gets w = 1, so (1, 2, 3) becomes (1, 2, 3, 1); an unconvertible kind gets 0
    // in all four.
    if (kind() == Kind::Vec3) return glm::vec4(std::get<glm::vec3>(v_), 1.0f);
    return glm::vec4(0.0f);
}

GameObject* Value::as_object() const {
    if (kind() == Kind::Object) return std::get<ObjectRef>(v_).get();
    // A component stands for the object it sits on. The reverse does not hold: as_component()
    // gives nullptr for an object.
    if (kind() == Kind::Component) {
        Component* c = std::get<Ref<Component>>(v_).get();
        return c ? &c->game_object() : nullptr;
    }
    return nullptr;
}

Component* Value::as_component() const {
    return kind() == Kind::Component ? std::get<Ref<Component>>(v_).get() : nullptr;
}

TemplateRef Value::as_template() const {
    return kind() == Kind::Template ? std::get<TemplateRef>(v_) : nullptr;
}

const Value::List& Value::as_list() const {
    // Static, so the returned reference stays valid for other kinds. For a real list the reference
    // points into this value and lasts only as long as its contents do.
    static const List empty;
    return kind() == Kind::List ? std::get<List>(v_) : empty;
}

const char* Value::kind_name(Kind k) {
    switch (k) {
        case Kind::None: return "none";
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::Bool: return "bool";
        case Kind::String: return "string";
        case Kind::Vec3: return "vec3";
        case Kind::Vec4: return "vec4";
        case Kind::Object: return "object";
        case Kind::Component: return "component";
        case Kind::Template: return "template";
        case Kind::List: return "list";
    }
    return "?";
}

std::string Value::to_string() const {
    switch (kind()) {
        case Kind::None: return "none";
        case Kind::Int: return std::to_string(std::get<int>(v_));
        case Kind::Float: return format_float(std::get<float>(v_));
        case Kind::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Kind::String: return std::get<std::string>(v_);
        case Kind::Vec3: {
            auto v = std::get<glm::vec3>(v_);
            return format_float(v.x) + "," + format_float(v.y) + "," + format_float(v.z);
        }
        case Kind::Vec4: {
            auto v = std::get<glm::vec4>(v_);
            return format_float(v.x) + "," + format_float(v.y) + "," + format_float(v.z) + "," + format_float(v.w);
        }
        case Kind::Object: {
            GameObject* o = as_object();
            return o ? o->path() : "none";
        }
        case Kind::Component: {
            Component* c = as_component();
            // Prints the owning object's path, so two components on one object look the same.
            return c ? c->game_object().path() : "none";
        }
        case Kind::Template: {
            auto t = as_template();
            return t ? "template" : "none";
        }
        case Kind::List: {
            std::string s = "[";
            const auto& l = std::get<List>(v_);
            // Elements are separated by spaces and nested lists recurse: 1, 2.5 and true give [1
            // 2.5 true]. Strings are not quoted, so one holding a space looks like two elements.
            for (size_t i = 0; i < l.size(); ++i) s += (i ? " " : "") + l[i].to_string();
            return s + "]";
        }
    }
    return "";
}

}  // namespace engine
