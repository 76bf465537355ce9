// --list-types; see list_types.h.
#include "app/list_types.h"

#include <nlohmann/json.hpp>

#include "platform/core/registry.h"

namespace app {

std::string registered_types_json(const engine::Registry& registry) {
    // Starting from array() makes an empty list print as [], where a default json value would
    // print as null.
    nlohmann::json types = nlohmann::json::array();
    for (const std::string& name : registry.type_names()) {
        const engine::TypeInfo* t = registry.find(name);
        nlohmann::json fields = nlohmann::json::array();
        // Each inner pair has a string first, so the library builds an object from the braces, not
        // an array of arrays.
        for (const engine::FieldInfo& f : t->fields()) fields.push_back({{"name", f.name}, {"type", f.type.name}});
        nlohmann::json ops = nlohmann::json::array();
        for (const engine::OperationInfo* op : t->operations()) ops.push_back(op->name);
        types.push_back({{"name", name}, {"fields", fields}, {"operations", ops}});
    }
    nlohmann::json statics = nlohmann::json::array();
    for (const engine::StaticFieldInfo* s : registry.static_fields())
        statics.push_back({{"owner", s->owner}, {"name", s->name}, {"type", s->type.name}});
    // Objects keep their keys sorted, so "statics" is printed before "types"; the 1 indents each
    // nesting level by one space.
    return nlohmann::json{{"types", types}, {"statics", statics}}.dump(1);
}

}  // namespace app
