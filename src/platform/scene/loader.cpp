/*
 * Builds game objects from JSON in two passes. The first walks the document, creating objects and
 * components and noting each component field as pending; the second converts and sets those
 * fields, when every object they may point to exists. A template placed inside a document runs
 * both passes of its own before the outer document goes on, so values given at the placement are
 * set last and win. Failures return an error text and discard the objects that the build added to
 * `created`. Console values go through the same conversion as fields in files.
 */
#include "platform/scene/loader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace engine {

using json = nlohmann::json;

namespace loader {
namespace {

/// A template file as parsed: instances are built from the document each time.
/// A large one (a level's environment, the in-game interface: each placed once
/// per level) is kept as MessagePack instead, about a twentieth of the parsed
/// document's memory, and unpacked for each instance. A large file is read
/// only when first placed (the game's scene names all thirty levels'
/// environments in a field and places one); that first instance is built from
/// the document just read, which is then packed. Parsing every large file at
/// load and keeping the documents until their first instance instead raised
/// headless level 30's peak from 17.8 to 24.9 MB.
class JsonTemplate : public TemplateAsset {
public:
    JsonTemplate(std::string name, std::string file, json root, bool pack)
        : TemplateAsset(std::move(name), std::move(file)) {
        // An empty packed_ is how document() knows to use root_, which works because MessagePack
        // of an object takes at least one byte. When packing, root_ stays null and the parsed tree
        // is freed on return.
        if (pack) packed_ = json::to_msgpack(root);
        else root_ = std::move(root);
    }
    /// Read from its file when first placed, then kept packed.
    JsonTemplate(std::string name, std::string file) : TemplateAsset(std::move(name), std::move(file)), unread_(true) {}

    /// The document: the one kept, or the packed one unpacked into `scratch`.
    /// Null, with `error`, when a template read late turns out missing or malformed.
    const json* document(json& scratch, std::string& error) const {
        // The flag is cleared before reading, so the file is tried once. A failure is kept in
        // failure_ and repeated at each later placement, even if the file has been put right
        // meanwhile.
        if (unread_) {
            unread_ = false;
            std::string text;
            if (!read_file(file(), text)) {
                failure_ = "Template not found: " + file();
            } else {
                // With exceptions turned off, bad text gives a discarded value, which has to be
                // tested before anything else is asked of it.
                scratch = json::parse(text, nullptr, false);
                if (scratch.is_discarded()) failure_ = file() + ": malformed JSON";
                else if (!scratch.is_object()) failure_ = file() + ": a template is one object description";
                else {
                    packed_ = json::to_msgpack(scratch);
                    // The result points into the caller's scratch, here and after unpacking below,
                    // so scratch must outlive every use of the document, pending fields included.
                    return &scratch;
                }
            }
        }
        if (!failure_.empty()) {
            error = failure_;
            return nullptr;
        }
        if (packed_.empty()) return &root_;
        scratch = json::from_msgpack(packed_);
        return &scratch;
    }

private:
    json root_;
    // Filled by the first placement of a template read late.
    mutable std::vector<std::uint8_t> packed_;
    mutable bool unread_ = false;
    mutable std::string failure_;
};

/// Templates being built, outermost first, and how deep objects nest across
/// them: a template that includes itself, directly or through others, or a
/// tree past kMaxDepth is refused before the stack runs out.
struct BuildChain {
    std::vector<std::string> templates;
    int depth = 0;
};
// Nested build_template calls on a thread share this one chain. That is how an inner template sees
// the names of those around it, and why depth keeps counting across template borders instead of
// starting again at zero.
thread_local BuildChain chain;

// With names {"a", "b"} and last "a" this gives "a -> b -> a".
std::string chain_text(const std::vector<std::string>& names, const std::string& last) {
    std::string out;
    for (const auto& n : names) out += n + " -> ";
    return out + last;
}

/// Counts one level of nesting while it lives.
struct DepthGuard {
    DepthGuard() { ++chain.depth; }
    ~DepthGuard() { --chain.depth; }
};

// build_object refuses a key that is not listed here, so a misspelt key is an error and not
// silently ignored. A new object key has to be added here as well as handled there.
const std::vector<std::string> kObjectKeys = {"name", "tag", "active", "position", "rotation", "scale",
                                               "persistent", "components", "children", "template", "layer"};

// A component field waiting for the second pass, since its path may name an object further down
// the document. `value` points into the parsed JSON, which must stay alive and unchanged until
// resolve_fields is done.
struct PendingField {
    Component* component;
    const FieldInfo* field;
    const json* value;
    std::string where;  // object path and field, for errors
};

/// One document being built: a scene file or one template instance.
struct Document {
    Engine& engine;
    std::string file;
    std::vector<GameObject*> roots;
    std::vector<GameObject*>& created;
    std::vector<PendingField> pending;
    std::string error;

    // The first error is kept, so the innermost and most exact message survives while callers
    // unwind. It returns false so that a check can fail and return in one statement.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = file + ": " + where + ": " + what;
        return false;
    }

    // Finds an object by absolute path among this document's own roots. For "/Level/Door/Handle"
    // the root name is "Level" and "Door/Handle" is looked up below it. If several roots share the
    // name, the search goes on to the next one when the rest of the path is not found. A bare "/"
    // gives null.
    GameObject* resolve(std::string_view path) const {
        if (path.size() < 2 || path[0] != '/') return nullptr;
        path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view root_name = path.substr(0, slash);
        for (GameObject* r : roots) {
            if (r->name() != root_name) continue;
            if (slash == std::string_view::npos) return r;
            if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->game_object();
        }
        return nullptr;
    }
};

bool is_number(const json& j) { return j.is_number(); }

// Needs exactly n numbers. It writes as it goes, so after a false return `out` may be partly
// filled and should not be used.
bool vec_from(const json& j, int n, float* out) {
    if (!j.is_array() || int(j.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!j[size_t(i)].is_number()) return false;
        out[i] = j[size_t(i)].get<float>();
    }
    return true;
}

bool colour_from(const json& j, glm::vec4& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // Checking every digit first means std::stoi below cannot throw or stop early on a stray
        // character.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        auto byte = [&](size_t at) { return float(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        // Each channel is two hex digits, at offsets 1, 3, 5 and 7. "#ff8000" gives 255/255 = 1,
        // 128/255 = about 0.5, 0, and alpha 1 because only the nine-character form carries one.
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return true;
    }
    float v[4] = {0, 0, 0, 1};
    // A three-item list fails the first call on its size, before anything is written, so v[3]
    // keeps its 1 and the colour comes out opaque.
    if (vec_from(j, 4, v) || vec_from(j, 3, v)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

using Resolver = std::function<GameObject*(std::string_view)>;

// Converts one JSON value to the field's kind. Leaving the switch by break means the JSON type is
// wrong and leads to the shared "expected ..., got ..." message; cases that return false have set
// a more exact error themselves. How object paths are looked up is left to `resolve`, so files and
// console can differ.
bool convert(Engine& engine, FieldKind kind, const json& j, const Resolver& resolve, Value& out, std::string& err) {
    switch (kind) {
        case FieldKind::Int:
            if (j.is_boolean()) {
                out = j.get<bool>() ? 1 : 0;
                return true;
            }
            // A number written with a decimal point, such as 2.0, is not an integer to the JSON
            // library and is refused here, while a Float field takes 2 as well as 2.0.
            if (!j.is_number_integer()) break;
            out = int(j.get<long long>());
            return true;
        case FieldKind::Float:
            if (!is_number(j)) break;
            out = j.get<float>();
            return true;
        case FieldKind::Bool:
            if (!j.is_boolean()) break;
            out = j.get<bool>();
            return true;
        case FieldKind::String:
            if (!j.is_string()) break;
            out = j.get<std::string>();
            return true;
        case FieldKind::Vec2: {
            float v[2];
            if (!vec_from(j, 2, v)) break;
            out = glm::vec3(v[0], v[1], 0.0f);
            return true;
        }
        case FieldKind::Vec3:
        case FieldKind::Rotation: {
            float v[3];
            if (!vec_from(j, 3, v)) break;
            out = glm::vec3(v[0], v[1], v[2]);
            return true;
        }
        case FieldKind::Vec4: {
            glm::vec4 c;
            if (!colour_from(j, c)) break;
            out = c;
            return true;
        }
        case FieldKind::Object:
        case FieldKind::Component: {
            if (j.is_null()) {
                // Null is valid for references and gives an empty value, which lets a placement
                // clear a reference that its template had set.
                out = Value();
                return true;
            }
            if (!j.is_string()) break;
            GameObject* o = resolve(j.get<std::string>());
            if (!o) {
                err = "no object at " + j.get<std::string>();
                return false;
            }
            // A Component field receives the object too; the component is not picked out here.
            out = o;
            return true;
        }
        case FieldKind::Template: {
            if (j.is_null()) {
                out = Value();
                return true;
            }
            if (!j.is_string()) break;
            TemplateRef t = engine.load_template(j.get<std::string>(), false);
            if (!t) {
                err = "no template named " + j.get<std::string>();
                return false;
            }
            out = t;
            return true;
        }
        case FieldKind::List:
            // convert_field handles the outer list, so a List arriving here would be a list inside
            // a list, which is refused.
            break;
    }
    err = std::string("expected ") + field_kind_name(kind) + ", got " + (j.is_null() ? "null" : j.type_name());
    return false;
}

// Converts a list item by item with the element kind, or passes a single value straight on. One
// bad item fails the whole list, and `out` is not touched. Items count from 0, so a bad third path
// reads "item 2: no object at /Door".
bool convert_field(Engine& engine, const FieldType& type, const json& j, const Resolver& resolve, Value& out,
                   std::string& err) {
    if (type.kind != FieldKind::List) return convert(engine, type.kind, j, resolve, out, err);
    if (!j.is_array()) {
        err = std::string("expected a list of ") + field_kind_name(type.element) + ", got " + j.type_name();
        return false;
    }
    Value::List items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        Value v;
        if (!convert(engine, type.element, j[i], resolve, v, err)) {
            err = "item " + std::to_string(i) + ": " + err;
            return false;
        }
        items.push_back(std::move(v));
    }
    out = Value(std::move(items));
    return true;
}

// Keys that are left out change nothing, so a placed template keeps its own position, rotation or
// scale unless the placement gives one.
bool apply_transform(Document& doc, GameObject& o, const json& j, const std::string& path) {
    float v[3];
    if (j.contains("position")) {
        if (!vec_from(j["position"], 3, v)) return doc.fail(path, "position: expected [x, y, z]");
        o.transform().set_local_position({v[0], v[1], v[2]});
    }
    if (j.contains("rotation")) {
        if (!vec_from(j["rotation"], 3, v)) return doc.fail(path, "rotation: expected Euler degrees [x, y, z]");
        o.transform().set_local_euler_angles({v[0], v[1], v[2]});
    }
    if (j.contains("scale")) {
        if (!vec_from(j["scale"], 3, v)) return doc.fail(path, "scale: expected [x, y, z]");
        o.transform().set_local_scale({v[0], v[1], v[2]});
    }
    return true;
}

bool add_components(Document& doc, GameObject& o, const json& j, const std::string& path, bool merge) {
    if (!j.contains("components")) return true;
    const json& list = j["components"];
    if (!list.is_array()) return doc.fail(path, "components: expected a list");
    for (const json& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return doc.fail(path, "components: each entry needs a \"type\" name");
        std::string type_name = c["type"].get<std::string>();
        const TypeInfo* info = Registry::instance().find(type_name);
        if (!info) return doc.fail(path, "unknown component " + type_name);
        // On a placed template, an entry changes the component of that type which the object
        // already has, and adds one if there is none. On a plain object, each entry adds a
        // component, so listing a type twice asks for two.
        Component* comp = merge ? o.get_component(type_name) : nullptr;
        if (!comp) {
            comp = o.add_component(type_name);
            if (!comp) return doc.fail(path, "component " + type_name + " cannot be created from data");
        }
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            if (it.key() == "enabled") {
                if (!it.value().is_boolean())
                    return doc.fail(path + " " + type_name + ".enabled", "expected true or false");
                // `enabled` refers to no other object, so it is set at once and does not wait for
                // the second pass.
                comp->set_enabled(it.value().get<bool>());
                continue;
            }
            const FieldInfo* f = info->field(it.key());
            std::string where = path + " " + type_name + "." + it.key();
            if (!f) return doc.fail(where, "unknown field");
            doc.pending.push_back({comp, f, &it.value(), where});
        }
    }
    return true;
}

GameObject* build_object(Document& doc, const json& j, GameObject* parent, const std::string& parent_path);

// Children listed at a placement are added beside those the template made, not merged with them by
// name as components are by type. The first failure stops the build, and the top-level caller does
// the discarding.
bool build_children(Document& doc, GameObject& o, const json& j, const std::string& path) {
    if (!j.contains("children")) return true;
    if (!j["children"].is_array()) return doc.fail(path, "children: expected a list");
    for (const json& c : j["children"])
        if (!build_object(doc, c, &o, path)) return false;
    return true;
}

GameObject* build_object(Document& doc, const json& j, GameObject* parent, const std::string& parent_path) {
    // The guard counts this object for as long as its children and any template it places are
    // being built, and uncounts it on each return path.
    DepthGuard depth;
    if (chain.depth > kMaxDepth) {
        std::string where = parent_path.empty() ? "/" : parent_path;
        // The path of a deep tree is long: its start and its end say where it is.
        if (where.size() > 200) where = where.substr(0, 100) + "/.../" + where.substr(where.size() - 80);
        doc.fail(where, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels" +
                            (chain.templates.empty() ? "" : " (templates " + chain_text(chain.templates, "...") + ")"));
        return nullptr;
    }
    if (!j.is_object()) {
        doc.fail(parent_path.empty() ? "/" : parent_path, "expected an object description");
        return nullptr;
    }
    if (j.contains("name") && !j["name"].is_string()) {
        doc.fail(parent_path + "/?", "name: expected a string");
        return nullptr;
    }
    std::string name = j.contains("name") ? j["name"].get<std::string>() : std::string();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end()) {
            doc.fail(parent_path + "/" + name, "unknown key \"" + it.key() + "\"");
            return nullptr;
        }
    }
    GameObject* o = nullptr;
    bool from_template = j.contains("template");
    if (from_template) {
        if (!j["template"].is_string()) {
            doc.fail(parent_path + "/" + name, "template: expected a template name");
            return nullptr;
        }
        TemplateRef t = doc.engine.load_template(j["template"].get<std::string>(), false);
        if (!t) {
            doc.fail(parent_path + "/" + name, "no template named " + j["template"].get<std::string>());
            return nullptr;
        }
        std::string err;
        // The template appends its objects straight to this document's `created`, so a later
        // failure out here discards them too. If the template itself fails, it has already removed
        // its own objects, and none are discarded twice.
        o = build_template(doc.engine, *t, doc.created, err);
        if (!o) {
            doc.fail(parent_path + "/" + name, err);
            return nullptr;
        }
        // Renaming comes after the template has resolved its own paths, so those use the root name
        // in the template's file, while paths in this document use the new one. Without a name at
        // the placement, the template's root name stays.
        if (!name.empty()) o->set_name(name);
        if (parent) o->transform().set_parent(&parent->transform(), false);
    } else {
        if (name.empty()) {
            doc.fail(parent_path + "/?", "every object needs a name");
            return nullptr;
        }
        o = doc.engine.create_object_unactivated(name, parent);
        // Recorded right after creation, before any check below can fail, so that discard() finds
        // it. Parents therefore come before their children in the list.
        doc.created.push_back(o);
    }
    // resolve() starts from these roots, so an object must be listed before the second pass for
    // paths to reach it.
    if (!parent) doc.roots.push_back(o);
    std::string path = parent_path + "/" + o->name();
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) {
            doc.fail(path, "tag: expected a string");
            return nullptr;
        }
        o->set_tag(j["tag"].get<std::string>());
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) {
            doc.fail(path, "active: expected true or false");
            return nullptr;
        }
        o->set_active(j["active"].get<bool>());
    }
    if (j.contains("layer")) {
        if (!j["layer"].is_number_integer() || j["layer"].get<int>() < 0 || j["layer"].get<int>() > 31) {
            doc.fail(path, "layer: expected a whole number 0 to 31");
            return nullptr;
        }
        o->set_layer(j["layer"].get<int>());
    }
    if (j.contains("persistent")) {
        if (!j["persistent"].is_boolean()) {
            doc.fail(path, "persistent: expected true or false");
            return nullptr;
        }
        // The type is checked everywhere, but the flag takes effect only on an object built
        // without a parent. On a child, true is accepted and does nothing.
        if (j["persistent"].get<bool>() && !parent) o->dont_destroy_on_load();
    }
    if (!apply_transform(doc, *o, j, path)) return nullptr;
    if (!add_components(doc, *o, j, path, from_template)) return nullptr;
    if (!build_children(doc, *o, j, path)) return nullptr;
    return o;
}

// The second pass: sets the pending fields in document order. Both a failed conversion and an
// error text from the field's setter stop it, leaving earlier fields set, which is harmless as the
// caller then discards the objects.
bool resolve_fields(Document& doc) {
    Resolver resolve = [&doc](std::string_view p) { return doc.resolve(p); };
    for (auto& p : doc.pending) {
        Value v;
        std::string err;
        if (!convert_field(doc.engine, p.field->type, *p.value, resolve, v, err)) return doc.fail(p.where, err);
        err = p.field->set(*p.component, v);
        if (!err.empty()) return doc.fail(p.where, err);
    }
    return true;
}

// Goes backwards so that children go before their parents, then shrinks the list to its size at
// entry. Objects the caller had in the list beforehand are kept.
void discard(Engine& engine, std::vector<GameObject*>& created, size_t from) {
    for (size_t i = created.size(); i > from; --i) engine.discard_unactivated(created[i - 1]);
    created.resize(from);
}

}  // namespace

// False means the file could not be opened, and `out` is then unchanged. An empty file gives true
// with empty text, which the JSON parser afterwards reports as malformed.
bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool build_scene(Engine& engine, std::string_view file, std::string_view text, std::vector<GameObject*>& created,
                 std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = std::string(file) + ": malformed JSON";
        return false;
    }
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        error = std::string(file) + ": expected {\"objects\": [...]}";
        return false;
    }
    // `created` may already hold objects from the caller; this marks where the ones from this
    // scene begin.
    size_t start = created.size();
    Document doc{engine, std::string(file), {}, created, {}, {}};
    bool ok = true;
    try {
        for (const json& o : root["objects"])
            if (!build_object(doc, o, nullptr, "")) {
                ok = false;
                break;
            }
        // Runs once all roots are built, so a field in the first object may name one in the last.
        if (ok) ok = resolve_fields(doc);
    } catch (const std::exception& e) {
        // Every shape is checked before use; this only guards against a check we missed.
        ok = false;
        doc.fail("/", std::string("malformed data: ") + e.what());
    }
    if (!ok) {
        error = doc.error;
        discard(engine, created, start);
    }
    return ok;
}

std::shared_ptr<TemplateAsset> parse_template(Engine&, std::string name, std::string file, std::string_view text,
                                              std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = file + ": malformed JSON";
        return nullptr;
    }
    if (!root.is_object()) {
        error = file + ": a template is one object description";
        return nullptr;
    }
    // Small templates stay parsed, which costs memory but spares unpacking for every instance.
    const bool pack = text.size() >= kLargeTemplateBytes;
    return std::make_shared<JsonTemplate>(std::move(name), std::move(file), std::move(root), pack);
}

// Touches no file, so it cannot fail. A missing or malformed file shows up as an error from the
// first build_template call on the asset.
std::shared_ptr<TemplateAsset> template_read_when_placed(std::string name, std::string file) {
    return std::make_shared<JsonTemplate>(std::move(name), std::move(file));
}

GameObject* build_template(Engine& engine, const TemplateAsset& tmpl, std::vector<GameObject*>& created,
                           std::string& error) {
    // The base class gives no access to a document, so an asset of another kind cannot be built
    // here.
    const auto* parsed = dynamic_cast<const JsonTemplate*>(&tmpl);
    if (!parsed) {
        error = tmpl.file() + ": not a template the JSON loader read";
        return nullptr;
    }
    // A template still being built further out would recurse without end if started again. The
    // same template placed twice side by side is fine, as its name is popped after the first.
    if (std::find(chain.templates.begin(), chain.templates.end(), tmpl.name()) != chain.templates.end()) {
        error = tmpl.file() + ": template \"" + tmpl.name() + "\" includes itself: " +
                chain_text(chain.templates, tmpl.name());
        return nullptr;
    }
    // Pushed before building so that nested templates see it; Pop then removes it on every way
    // out, keeping the chain right for the next build on this thread.
    chain.templates.push_back(tmpl.name());
    struct Pop {
        ~Pop() { chain.templates.pop_back(); }
    } pop;
    size_t start = created.size();
    Document doc{engine, tmpl.file(), {}, created, {}, {}};
    GameObject* root = nullptr;
    bool ok = false;
    // Declared outside the try block because pending fields point into it until resolve_fields has
    // finished.
    json unpacked;
    const json* document = parsed->document(unpacked, error);
    // No object has been created yet and document() has filled in the error, so there is nothing
    // to discard.
    if (!document) return nullptr;
    try {
        root = build_object(doc, *document, nullptr, "");
        ok = root && resolve_fields(doc);
    } catch (const std::exception& e) {
        doc.fail("/", std::string("malformed data: ") + e.what());
    }
    if (!ok) {
        error = doc.error;
        discard(engine, created, start);
        return nullptr;
    }
    return root;
}

// Reads a typed value from console text, first as JSON: 5 is a number and true a boolean, while a
// bare word fails to parse and is taken as a string. Text for a String field that is itself valid
// JSON, such as 42, needs quotes to be accepted.
bool value_from_text(Engine& engine, const FieldType& type, std::string_view text, Value& out, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) j = std::string(text);  // a bare word is a string (or a path or a name)
    // Console vectors may be written "x,y,z".
    if (j.is_string() && (type.kind == FieldKind::Vec3 || type.kind == FieldKind::Rotation ||
                          type.kind == FieldKind::Vec2 || type.kind == FieldKind::Vec4)) {
        // "1,2,3" is not JSON by itself but becomes the list [1,2,3] in brackets. "#ff8000" still
        // fails to parse that way, so it stays a string and colour_from can read it.
        json arr = json::parse("[" + std::string(text) + "]", nullptr, false);
        if (!arr.is_discarded()) j = arr;
    }
    if (type.kind == FieldKind::Float && j.is_string()) {
        error = "expected float, got string";
        return false;
    }
    // There is no document here, so paths are looked up through the engine instead of among a
    // file's roots.
    Resolver resolve = [&engine](std::string_view p) { return engine.find(p); };
    return convert_field(engine, type, j, resolve, out, error);
}

}  // namespace loader
}  // namespace engine
