// Private to the anim module: the arguments of operations that messages and the
// console call by name, which carry one value: a name, or a list [name, value].
#pragma once

#include <optional>
#include <string>

#include "platform/core/value.h"

namespace engine::anim::detail {

struct NamedArg {
    std::string name;
    Value value;  ///< none when only a name was given
};

/// "name" or ["name"] or ["name", value]; nothing for any other shape.
inline std::optional<NamedArg> named_arg(const Value& v) {
    if (v.kind() == Value::Kind::String) return NamedArg{v.as_string(), Value{}};
    if (v.kind() != Value::Kind::List) return std::nullopt;
    const auto& list = v.as_list();
    if (list.empty() || list.size() > 2 || list[0].kind() != Value::Kind::String) return std::nullopt;
    return NamedArg{list[0].as_string(), list.size() > 1 ? list[1] : Value{}};
}

}  // namespace engine::anim::detail
