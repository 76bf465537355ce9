// Field-path aware JSON reading for the clip and controller formats.
#include "platform/anim/json_node.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::anim::detail {

namespace {

// Steps through parsed JSON while building the path of each value, so that a failed check throws a
// FieldError naming where it happened. find and both at overloads extend the path, the as_ readers
// test the kind before converting, and format_error joins a caught error into one line. Nodes hold
// a pointer into the parsed document, which must outlive them.
std::string_view type_name(const nlohmann::json& j) {
    return j.type_name();
}

}  // namespace

// An unknown key is reported under its own path rather than the object's: "foo" inside "clips[0]"
// gives "clips[0].foo", and at the root plain "foo".
void JsonNode::expect_object(std::initializer_list<std::string_view> allowed) const {
    if (!value_->is_object()) fail("expected an object, found " + std::string(type_name(*value_)));
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == it.key();
        if (!known) {
            std::string p = path_.empty() ? it.key() : path_ + "." + it.key();
            throw FieldError{p, "unknown field"};
        }
    }
}

std::size_t JsonNode::expect_array() const {
    if (!value_->is_array()) fail("expected an array, found " + std::string(type_name(*value_)));
    return value_->size();
}

// Goes through find, so a key whose value is null also counts as missing, and a value that is not
// an object throws before the key is looked up.
JsonNode JsonNode::at(std::string_view key) const {
    auto n = find(key);
    if (!n) {
        throw FieldError{path_.empty() ? std::string(key) : path_ + "." + std::string(key),
                         "missing field"};
    }
    return *n;
}

std::optional<JsonNode> JsonNode::find(std::string_view key) const {
    if (!value_->is_object()) fail("expected an object, found " + std::string(type_name(*value_)));
    auto it = value_->find(key);
    if (it == value_->end() || it->is_null()) return std::nullopt;
    return JsonNode(*it, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

// There is no bounds check here: i must be below the size that expect_array returned, since
// indexing a const array past its end is undefined.
JsonNode JsonNode::at(std::size_t i) const {
    return JsonNode((*value_)[i], path_ + "[" + std::to_string(i) + "]");
}

std::string JsonNode::as_string() const {
    if (!value_->is_string()) fail("expected a string, found " + std::string(type_name(*value_)));
    return value_->get<std::string>();
}

float JsonNode::as_float() const {
    if (!value_->is_number()) fail("expected a number, found " + std::string(type_name(*value_)));
    const double d = value_->get<double>();
    // Tested while still a double, because converting a value beyond float's range is undefined.
    // The limit sits just under float's maximum of about 3.4e38, so 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) fail("number out of range");
    return static_cast<float>(d);
}

bool JsonNode::as_bool() const {
    if (!value_->is_boolean()) fail("expected true or false, found " + std::string(type_name(*value_)));
    return value_->get<bool>();
}

int JsonNode::as_int() const {
    // Goes by how the number was written: 2 passes, but 2.0 is stored as floating point and is
    // refused.
    if (!value_->is_number_integer()) fail("expected a whole number, found " + std::string(type_name(*value_)));
    const auto v = value_->get<long long>();
    if (v < -2147483648LL || v > 2147483647LL) fail("number out of range");
    return static_cast<int>(v);
}

void JsonNode::fail(std::string what) const {
    throw FieldError{path_, std::move(what)};
}

std::string format_error(std::string_view source, const FieldError& e) {
    std::string out(source);
    out += ": ";
    if (!e.field.empty()) {
        out += e.field;
        out += ": ";
    }
    out += e.what;
    return out;
}

std::optional<std::string> read_text_file(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is not an error: inserting nothing sets the fail state on text, not on in, so
    // an empty string is returned.
    if (in.bad()) {
        error = path + ": read error";
        return std::nullopt;
    }
    return text.str();
}

nlohmann::json parse_json(std::string_view text) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // e.what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        std::string what = e.what();
        auto p = what.find("] ");
        throw FieldError{"", "malformed JSON: " + (p == std::string::npos ? what : what.substr(p + 2))};
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (1e999) is an out_of_range, not a parse_error.
        std::string what = e.what();
        auto p = what.find("] ");
        throw FieldError{"", "malformed JSON: " + (p == std::string::npos ? what : what.substr(p + 2))};
    }
}

}  // namespace engine::anim::detail
