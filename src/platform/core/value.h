// The one argument a scene message, a scheduled call, a button or a console
// command may carry, and the conversions each receiver applies (a float sent to
// an int receiver truncates toward zero).
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

class Component;
class TemplateAsset;
using TemplateRef = std::shared_ptr<const TemplateAsset>;

class Value {
public:
    using List = std::vector<Value>;
    enum class Kind { None, Int, Float, Bool, String, Vec3, Vec4, Object, Component, Template, List };

    Value() = default;
    Value(int v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(float(v)) {}
    Value(bool v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const glm::vec3& v) : v_(v) {}
    Value(const glm::vec4& v) : v_(v) {}
    Value(GameObject* o);
    Value(ObjectRef o) : v_(std::move(o)) {}
    Value(Component* c);
    Value(Ref<Component> c) : v_(std::move(c)) {}
    Value(TemplateRef t) : v_(std::move(t)) {}
    Value(List l) : v_(std::move(l)) {}

    Kind kind() const { return Kind(v_.index()); }
    bool is_none() const { return v_.index() == 0; }
    bool is_number() const { return kind() == Kind::Int || kind() == Kind::Float; }

    /// Conversions as a receiver applies them; an unconvertible value yields the zero value.
    int as_int() const;
    float as_float() const;
    bool as_bool() const;
    std::string as_string() const;
    glm::vec3 as_vec3() const;
    glm::vec4 as_vec4() const;
    GameObject* as_object() const;
    Component* as_component() const;
    TemplateRef as_template() const;
    const List& as_list() const;

    /// The console's form: ints decimal, floats %g, bools true/false, vectors x,y,z,
    /// objects by path or "none".
    std::string to_string() const;
    static const char* kind_name(Kind k);

private:
    std::variant<std::monostate, int, float, bool, std::string, glm::vec3, glm::vec4, ObjectRef,
                 Ref<Component>, TemplateRef, List>
        v_;
};

/// Formats a float the way the console prints it (%g).
std::string format_float(float f);

}  // namespace engine
