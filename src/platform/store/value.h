// The values a settings key can hold: a 32-bit integer, a float or a string.
// Each key keeps one type; the type names are the ones the console and the
// store file use ("int", "float", "string").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::store {

/// The type of a key. The order matches the alternatives of Value.
enum class ValueType { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;

/// "int", "float" or "string".
std::string_view type_name(ValueType type);

/// The type for "int", "float" or "string"; nullopt for anything else.
std::optional<ValueType> type_from_name(std::string_view name);

/// The type a value holds.
inline ValueType type_of(const Value& value) { return static_cast<ValueType>(value.index()); }

/// One key of the store with its value, as listed by SettingsStore::keys().
struct KeyInfo {
    std::string name;
    Value value;

    ValueType type() const { return type_of(value); }
};

}  // namespace engine::store
