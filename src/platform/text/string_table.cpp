// String tables from JSON; see string_table.h.
#include "platform/text/string_table.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine::text {

StringTable load_string_table(const std::string& path, const std::vector<std::string_view>& keys) {
    StringTable out;
    // Texts are appended one by one, so a fault at a later key must drop those already read before
    // the table is returned.
    auto fail = [&](const std::string& why) {
        out.texts.clear();
        out.error = path + ": " + why;
        return out;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off by the last argument, a syntax error yields a discarded value
    // instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (j.is_discarded()) return fail("is not valid JSON");
    if (!j.is_object()) return fail("must hold one object of key -> text");
    out.texts.reserve(keys.size());
    // Walking the caller's list, not the object, gives texts its order.
    for (std::string_view key : keys) {
        const auto it = j.find(std::string(key));
        if (it == j.end()) return fail("no text for '" + std::string(key) + "'");
        if (!it->is_string()) return fail("the text of '" + std::string(key) + "' is not a string");
        out.texts.push_back(it->get<std::string>());
    }
    // Each key was found above, so for distinct keys a differing count means extra entries: 3 keys
    // against 4 entries leaves one, which the scan finds and names.
    if (j.size() != keys.size()) {
        for (const auto& [name, value] : j.items()) {
            bool known = false;
            for (std::string_view key : keys) known = known || key == name;
            if (!known) return fail("unknown key '" + name + "'");
        }
    }
    return out;
}

}  // namespace engine::text
