// Private to the anim module: a JSON value that knows its field path, so that every
// complaint about a clip or controller file names the field ("clips[0].tracks[2].part").
// Readers throw FieldError; the loaders catch it and turn it into an error text.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::anim::detail {

struct FieldError {
    std::string field;  // path of the offending field, "" for the whole document
    std::string what;
};

class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const nlohmann::json& json() const { return *value_; }
    const std::string& path() const { return path_; }

    /// Throws unless this is an object whose keys are all in `allowed`.
    void expect_object(std::initializer_list<std::string_view> allowed) const;
    /// Throws unless this is an array; returns its size.
    std::size_t expect_array() const;

    /// Member `key` of an object; throws when missing.
    JsonNode at(std::string_view key) const;
    /// Member `key` of an object, if present (null counts as absent).
    std::optional<JsonNode> find(std::string_view key) const;
    /// Element `i` of an array (caller checked the size).
    JsonNode at(std::size_t i) const;

    std::string as_string() const;
    /// A finite number.
    float as_float() const;
    bool as_bool() const;
    int as_int() const;

    [[noreturn]] void fail(std::string what) const;

private:
    const nlohmann::json* value_;
    std::string path_;
};

/// "<source>: <field>: <what>", or "<source>: <what>" for the whole document.
std::string format_error(std::string_view source, const FieldError& e);

/// Reads a whole file; on failure returns nothing and sets `error`.
std::optional<std::string> read_text_file(const std::string& path, std::string& error);

/// Parses JSON text; throws FieldError with an empty field on a syntax error.
nlohmann::json parse_json(std::string_view text);

}  // namespace engine::anim::detail
