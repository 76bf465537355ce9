/*
 * Keeps one record per component type plus the process-wide static fields, and answers look-ups by
 * name or type id. by_id_ owns the records while by_name_ points into them, so a type found either
 * way is the same object. Registration goes through entry() or add_static(), which keep the first
 * claim on a name and pass conflicts to refuse_registration(). Look-ups return nullptr for an
 * unknown key, except info_for(), which makes a placeholder.
 */
#include "platform/core/registry.h"

#include <algorithm>

#include "platform/log/log.h"

namespace engine {

const char* field_kind_name(FieldKind k) {
    switch (k) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "vec2 [x, y]";
        case FieldKind::Vec3: return "vec3 [x, y, z]";
        case FieldKind::Vec4: return "colour [r, g, b, a]";
        case FieldKind::Rotation: return "rotation [x, y, z]";
        case FieldKind::Object: return "object path";
        case FieldKind::Component: return "object path";
        case FieldKind::Template: return "template name";
        case FieldKind::List: return "list";
    }
    return "?";
}

// The result points into fields_, so adding another field to the type may invalidate it.
const FieldInfo* TypeInfo::field(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

std::vector<const OperationInfo*> TypeInfo::operations() const {
    std::vector<const OperationInfo*> out;
    for (auto& [_, op] : ops_) out.push_back(&op);
    // ops_ is an unordered map, so sorting is what gives callers a stable order.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

Registry& Registry::instance() {
    static Registry r;
    return r;
}

namespace detail {
void refuse_registration(std::string problem) {
    // Logged first, because the next statement moves the text away.
    log::error("registry: " + problem);
    Registry::instance().problems_.push_back(std::move(problem));
}
}  // namespace detail

TypeInfo* Registry::entry(TypeId id, std::string name, bool& replay) {
    replay = false;
    auto& slot = by_id_[id];
    if (!slot) slot = std::make_unique<TypeInfo>();
    // A leading '?' marks a placeholder from info_for(). Registering that type later renames the
    // same record, so references already handed out stay good: "?Foo" simply becomes "foo".
    const bool named = !slot->name_.empty() && slot->name_[0] != '?';
    if (named) {
        if (slot->name_ == name) {
            replay = true;
            return slot.get();
        }
        detail::refuse_registration("component '" + name + "': this type is already registered as '" +
                                    slot->name_ + "'; the second name is refused");
        return nullptr;
    }
    if (auto taken = by_name_.find(name); taken != by_name_.end()) {
        detail::refuse_registration("component '" + name +
                                    "': the name is already taken by another type; the second type is refused");
        return nullptr;
    }
    slot->name_ = std::move(name);
    slot->id_ = id;
    // The key is read back from the record because `name` has been moved from.
    by_name_[slot->name_] = slot.get();
    return slot.get();
}

void Registry::add_static(StaticFieldInfo s) {
    const std::string key = s.owner + "." + s.name;
    if (auto it = statics_.find(key); it != statics_.end()) {
        // The same variable again is a harmless replay and passes silently; a different address
        // under the key is a conflict. The first entry stays in both cases.
        if (it->second.address != s.address)
            detail::refuse_registration("static field '" + key + "' is registered twice; the second is refused");
        return;
    }
    statics_.emplace(key, std::move(s));
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(TypeId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second.get();
}

// The placeholder is not entered in by_name_, so look-ups by name and type_names() do not see it.
// The fallback name is ignored once a record exists.
const TypeInfo& Registry::info_for(TypeId id, std::string_view fallback_name) {
    auto& slot = by_id_[id];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name_ = "?" + std::string(fallback_name);
        slot->id_ = id;
    }
    return *slot;
}

const StaticFieldInfo* Registry::static_field(std::string_view owner, std::string_view name) const {
    auto it = statics_.find(std::string(owner) + "." + std::string(name));
    return it == statics_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::type_names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : by_name_) out.push_back(n);
    return out;
}

std::vector<const StaticFieldInfo*> Registry::static_fields() const {
    std::vector<const StaticFieldInfo*> out;
    for (auto& [_, s] : statics_) out.push_back(&s);
    return out;
}

}  // namespace engine
