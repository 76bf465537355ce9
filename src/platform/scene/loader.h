// Builds scene objects from the JSON scene and template files under assets/.
//
// An object:   {"name": "ingamegui", "tag": "ingamegui", "active": true,
//               "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//               "persistent": false, "layer": 0,
//               "components": [{"type": "GameManager", "some_field": 3}],
//                 (a component may say "enabled": false to start switched off)
//               "children": [ ...objects... ]}
// or a template placed in the document, with overrides:
//               {"template": "soldier", "name": "s1", "position": [...],
//                "components": [{"type": "enemy_damage", "health": 50}]}
//   (a listed component type the template root already has gets the fields;
//    another type is added).
// A scene file: {"objects": [ ...objects... ]}; a template file: one object.
//
// Field values by type: numbers, booleans, strings; vectors as arrays; colours
// as [r, g, b(, a)] or "#rrggbb(aa)"; rotations as Euler degrees; lists as
// arrays; objects and components as paths from the document's top
// ("/ingamegui/pause_panel"; in a template the root is "/<root name>") or null;
// templates by name.
//
// Any fault (malformed JSON, unknown component or field, wrong type, dangling
// reference, a template that includes itself, nesting past kMaxDepth) fails the whole build with one error naming the file, the object
// path and the field, and leaves no object behind. A large template file that a
// field names (kLargeTemplateBytes) is only looked for then: it is read and
// checked when first placed, and a fault in it fails that placement.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/scene_source.h"
#include "platform/core/value.h"

namespace engine {

class Engine;
class GameObject;

namespace loader {

/// Objects nest at most this deep, counting through the templates they place;
/// a template may not place itself, directly or through other templates. Either
/// fault is one error naming the file, the path and the chain of templates.
constexpr int kMaxDepth = 100;

/// Builds the objects of a scene document. On success `created` lists every new
/// object (roots and children) in document order; awake/on_enable are not yet called.
bool build_scene(Engine& engine, std::string_view file, std::string_view text, std::vector<GameObject*>& created,
                 std::string& error);

/// Parses and checks a template file; instantiate it with Engine::instantiate.
std::shared_ptr<TemplateAsset> parse_template(Engine& engine, std::string name, std::string file,
                                              std::string_view text, std::string& error);

/// Template files of this size or more are large: kept packed, and read when
/// first placed (template_read_when_placed).
constexpr size_t kLargeTemplateBytes = 32 * 1024;

/// A template whose file is read, parsed and checked only when first placed
/// (build_template then reports what parse_template would have).
std::shared_ptr<TemplateAsset> template_read_when_placed(std::string name, std::string file);

/// Builds one instance of a template parse_template made (not yet awake); any
/// other template is refused with an error.
GameObject* build_template(Engine& engine, const TemplateAsset& tmpl, std::vector<GameObject*>& created,
                           std::string& error);

/// Converts a console or file value (JSON text; a bare word counts as a string)
/// into a Value of the given field type. Paths resolve from the scene's roots.
bool value_from_text(Engine& engine, const FieldType& type, std::string_view text, Value& out, std::string& error);

/// Reads a whole file; false when it cannot be read.
bool read_file(const std::string& path, std::string& out);

}  // namespace loader
}  // namespace engine
