// The component registry: every component type registers once its name, the
// fields that scene files and the console may set and read, and the operations
// that messages, scheduled calls and buttons may name. Process-wide static
// fields (e.g. a level number shared across scenes) register here too.
//
// A name names one thing: a second type under a taken component name, a second
// field or operation of a type under a taken name, or a second static field
// under a taken owner and name is refused, with an error line naming the type
// and the duplicate name (kept in problems(), which the program checks at
// start-up). Running the same registration again is harmless: a type
// registered again under its own name changes nothing.
//
//   void register_types(engine::Registry& r) {
//       r.component<enemy_spawner>("enemy_spawner")
//           .field("wave_count", &enemy_spawner::wave_count)
//           .op("start_wave", &enemy_spawner::start_wave);
//       r.static_field("GameManager", "level_no", &GameManager::level_no);
//   }
#pragma once

#include "platform/core/message.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/message_id.h"
#include "platform/core/type_id.h"
#include "platform/core/value.h"

namespace engine {

struct FieldInfo {
    std::string name;
    FieldType type;
    /// Reads the field as a Value.
    std::function<Value(const Component&)> get;
    /// Writes the field; returns an error text, empty on success.
    std::function<std::string(Component&, const Value&)> set;
};

struct OperationInfo {
    std::string name;
    bool takes_argument = false;
    std::function<Value(Component&, const Value&)> call;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    TypeId id() const { return id_; }
    const FieldInfo* field(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const OperationInfo* operation(MessageId id) const {
        auto it = ops_.find(id.index());
        return it == ops_.end() ? nullptr : &it->second;
    }
    const OperationInfo* operation(std::string_view name) const { return operation(MessageId(name)); }
    /// Every operation, by name.
    std::vector<const OperationInfo*> operations() const;
    std::unique_ptr<Component> create() const { return factory_ ? factory_() : nullptr; }

private:
    friend class Registry;
    template <class C>
    friend class TypeBuilder;
    std::string name_;
    TypeId id_ = nullptr;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<FieldInfo> fields_;
    std::unordered_map<uint32_t, OperationInfo> ops_;
};

namespace detail {

template <class A>
using arg_t = std::remove_cvref_t<A>;

template <class A>
arg_t<A> convert_arg(const Value& v) {
    using T = arg_t<A>;
    if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_pointer_t<T>;
        if constexpr (std::is_same_v<P, GameObject>) {
            return v.as_object();
        } else {
            if (Component* c = v.as_component()) return dynamic_cast<T>(c);
            if (GameObject* o = v.as_object()) return component_of<P>(*o);
            return nullptr;
        }
    } else {
        T out{};
        std::string err;
        Codec<T>::from_value(v, out, err);
        return out;
    }
}

template <class R>
Value to_result(R&& r) {
    using T = std::remove_cvref_t<R>;
    if constexpr (std::is_pointer_v<T>) {
        return Value(r);
    } else {
        return Codec<T>::to_value(r);
    }
}

}  // namespace detail

namespace detail {
/// Logs and keeps a refused registration (defined in registry.cpp).
void refuse_registration(std::string problem);
}  // namespace detail

template <class C>
class TypeBuilder {
public:
    /// `replay`: the type was registered before; everything named again is ignored.
    explicit TypeBuilder(TypeInfo& info, bool replay = false) : info_(info), replay_(replay) {}

    /// A field that scene files set and the console reads and writes.
    template <class T>
    TypeBuilder& field(std::string name, T C::*member) {
        if (!take_field_name(name)) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.type = Codec<T>::type();
        f.get = [member](const Component& c) {
            return Codec<T>::to_value(static_cast<const C&>(c).*member);
        };
        f.set = [member](Component& c, const Value& v) {
            std::string err;
            T tmp{};
            if (!Codec<T>::from_value(v, tmp, err)) return err;
            static_cast<C&>(c).*member = std::move(tmp);
            return std::string{};
        };
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    /// A read-only property computed by a getter (listed for the console only).
    template <class R>
    TypeBuilder& property(std::string name, R (C::*getter)() const) {
        if (!take_field_name(name)) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.type = Codec<std::remove_cvref_t<R>>::type();
        f.get = [getter](const Component& c) { return detail::to_result((static_cast<const C&>(c).*getter)()); };
        f.set = [](Component&, const Value&) { return std::string("read-only property"); };
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    /// An operation with no argument.
    template <class R>
    TypeBuilder& op(std::string name, R (C::*fn)()) {
        add_op(std::move(name), false, [fn](Component& c, const Value&) -> Value {
            if constexpr (std::is_void_v<R>) {
                (static_cast<C&>(c).*fn)();
                return {};
            } else {
                return detail::to_result((static_cast<C&>(c).*fn)());
            }
        });
        return *this;
    }

    /// An operation with one argument, converted from the message's value.
    template <class R, class A>
    TypeBuilder& op(std::string name, R (C::*fn)(A)) {
        add_op(std::move(name), true, [fn](Component& c, const Value& v) -> Value {
            if constexpr (std::is_void_v<R>) {
                (static_cast<C&>(c).*fn)(detail::convert_arg<A>(v));
                return {};
            } else {
                return detail::to_result((static_cast<C&>(c).*fn)(detail::convert_arg<A>(v)));
            }
        });
        return *this;
    }

    /// The operation that answers a declared message: the name is the
    /// declaration's, and an operation with an argument must answer a message with one.
    template <class R>
    TypeBuilder& op(const Message<void>& message, R (C::*fn)()) {
        return op(message.name(), fn);
    }
    /// An operation that answers a message with an argument and ignores it.
    template <class M, class R>
        requires(!std::is_void_v<M>)
    TypeBuilder& op(const Message<M>& message, R (C::*fn)()) {
        return op(message.name(), fn);
    }
    template <class M, class R, class A>
    TypeBuilder& op(const Message<M>& message, R (C::*fn)(A)) {
        static_assert(!std::is_void_v<M>, "this operation takes an argument: declare its message with one");
        return op(message.name(), fn);
    }

private:
    void add_op(std::string name, bool takes_arg, std::function<Value(Component&, const Value&)> call) {
        if (replay_) return;
        MessageId id(name);
        if (info_.ops_.count(id.index())) {
            detail::refuse_registration("component '" + info_.name_ + "': operation '" + name +
                                        "' is registered twice; the second is refused");
            return;
        }
        info_.ops_[id.index()] = OperationInfo{std::move(name), takes_arg, std::move(call)};
    }
    /// False when the field must not be added: a replay, or the name is taken (refused).
    bool take_field_name(const std::string& name) {
        if (replay_) return false;
        if (!info_.field(name)) return true;
        detail::refuse_registration("component '" + info_.name_ + "': field '" + name +
                                    "' is registered twice; the second is refused");
        return false;
    }
    TypeInfo& info_;
    bool replay_ = false;
};

struct StaticFieldInfo {
    std::string owner;
    std::string name;
    FieldType type;
    std::function<Value()> get;
    std::function<std::string(const Value&)> set;
    const void* address = nullptr;  ///< the variable, so that registering it again is recognised
};

class Registry {
public:
    /// The process-wide registry.
    static Registry& instance();

    /// Registers component type C under `name`. Registering C again under the
    /// same name changes nothing; a name taken by another type, or C under a
    /// second name, is refused (the builder then registers nothing).
    template <class C>
    TypeBuilder<C> component(std::string name) {
        bool replay = false;
        TypeInfo* info = entry(type_id<C>(), std::move(name), replay);
        if (!info) return TypeBuilder<C>(refused_, true);
        if (!replay) {
            if constexpr (std::is_default_constructible_v<C>)
                info->factory_ = [] { return std::unique_ptr<Component>(new C()); };
        }
        return TypeBuilder<C>(*info, replay);
    }

    template <class T>
    void static_field(std::string owner, std::string name, T* address) {
        StaticFieldInfo s{std::move(owner), std::move(name), Codec<T>::type(),
                          [address] { return Codec<T>::to_value(*address); },
                          [address](const Value& v) {
                              std::string err;
                              T tmp{};
                              if (!Codec<T>::from_value(v, tmp, err)) return err;
                              *address = std::move(tmp);
                              return std::string{};
                          },
                          address};
        add_static(std::move(s));
    }

    const TypeInfo* find(std::string_view name) const;
    /// A literal must not pick the TypeId overload.
    const TypeInfo* find(const char* name) const { return find(std::string_view(name)); }
    const TypeInfo* find(TypeId id) const;
    /// The type record for an id, made (unnamed, no fields) if it was never registered.
    const TypeInfo& info_for(TypeId id, std::string_view fallback_name);
    const StaticFieldInfo* static_field(std::string_view owner, std::string_view name) const;
    std::vector<std::string> type_names() const;
    /// Every static field, by owner and name.
    std::vector<const StaticFieldInfo*> static_fields() const;

    /// Every registration refused so far, one line each (empty when all is well).
    const std::vector<std::string>& problems() const { return problems_; }

private:
    friend void detail::refuse_registration(std::string problem);
    /// The record for registering `id` as `name`; replay when it is already so
    /// registered; nullptr (refused) when the name or the type is taken otherwise.
    TypeInfo* entry(TypeId id, std::string name, bool& replay);
    void add_static(StaticFieldInfo s);
    TypeInfo refused_;  // the sink of a refused type's builder
    std::vector<std::string> problems_;
    std::unordered_map<TypeId, std::unique_ptr<TypeInfo>> by_id_;
    std::map<std::string, TypeInfo*, std::less<>> by_name_;
    std::map<std::string, StaticFieldInfo, std::less<>> statics_;
};

}  // namespace engine
