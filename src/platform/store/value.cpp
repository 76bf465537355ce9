// Names of the value types, shared by the store file and the console.
#include "platform/store/value.h"

namespace engine::store {

std::string_view type_name(ValueType type) {
    switch (type) {
        case ValueType::Int: return "int";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
    }
    return "int";
}

std::optional<ValueType> type_from_name(std::string_view name) {
    for (ValueType t : {ValueType::Int, ValueType::Float, ValueType::String})
        if (type_name(t) == name) return t;
    return std::nullopt;
}

}  // namespace engine::store
