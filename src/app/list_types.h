// --list-types: the component types the program registers, as JSON, for the
// content generators (they write only components that exist) and for people
// writing scene files by hand.
#pragma once

#include <string>

namespace engine {
class Registry;
}

namespace app {

/// {"types": [{"name", "fields": [{"name", "type"}], "operations": [names]}],
///  "statics": [{"owner", "name", "type"}]}, types by name, fields in
/// registration order.
std::string registered_types_json(const engine::Registry& registry);

}  // namespace app
