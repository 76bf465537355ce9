// A scene object: name, tag, active flag, transform and components. Objects are
// created and destroyed through the Engine; everything else reaches them by
// look-up, by handle (ObjectRef) or through a component's game_object().
#pragma once


#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/message.h"
#include "platform/core/message_id.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/core/type_id.h"
#include "platform/core/value.h"

namespace engine {

class Engine;

enum class SendOptions { RequireReceiver, DontRequireReceiver };

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    const LifeToken& life_token() const { return token_; }
    ObjectRef ref() { return ObjectRef(this); }

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string_view tag);
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }

    /// Physics layer 0-31 (rays and contacts filter by layer masks).
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = (layer >= 0 && layer < 32) ? layer : 0; }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);
    bool is_destroyed() const { return !token_.alive(); }

    /// Marks this root object to survive scene loads (children go with it).
    void dont_destroy_on_load();
    bool persistent() const { return scene_ == 0; }
    int scene_handle() const { return scene_; }
    /// "/root/child/name": the path the loader and the console use.
    std::string path() const;

    // Components.
    template <class T, class... Args>
    T* add_component(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c), type_id<T>());
        return raw;
    }
    /// Adds a registered component type by name; nullptr when unknown.
    Component* add_component(std::string_view type_name);
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (!c->is_destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->is_destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object, then its children depth first.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) {
        if (!include_inactive && !active_in_hierarchy_) return nullptr;
        if (auto* t = get_component<T>()) return t;
        for (Transform* c : transform_.children())
            if (auto* t = c->game_object().template get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) {
        std::vector<T*> out;
        collect_in_children<T>(out, include_inactive);
        return out;
    }
    /// Searches this object, then its parents.
    template <class T>
    T* get_component_in_parent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->game_object().template get_component<T>()) return c;
        return nullptr;
    }
    Component* get_component(std::string_view type_name) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void destroy_component(Component* c);

    /// Delivers a scene message to every component that answers `message`, at
    /// once, switched off or not; an inactive object receives nothing. Returns the
    /// number of receivers; with RequireReceiver and none, an error line is logged.
    int send_message(MessageId message, const Value& arg = {},
                     SendOptions options = SendOptions::RequireReceiver);
    int send_message(std::string_view message, const Value& arg = {},
                     SendOptions options = SendOptions::RequireReceiver);
    /// send_message through a declared message (platform/core/message.h):
    /// the argument's type is the declaration's.
    int send(const Message<void>& message, SendOptions options = SendOptions::RequireReceiver) {
        return send_message(message.id(), {}, options);
    }
    template <class A>
    int send(const Message<A>& message, const std::type_identity_t<A>& arg,
             SendOptions options = SendOptions::RequireReceiver) {
        if constexpr (std::is_same_v<A, std::vector<int>>) {
            Value::List list(arg.begin(), arg.end());
            return send_message(message.id(), Value(std::move(list)), options);
        } else {
            return send_message(message.id(), Value(arg), options);
        }
    }
    /// Called after every send_message with the message and its receivers (the
    /// console's `trace`); nullptr for none.
    using DeliveryObserver = void (*)(MessageId message, int receivers);
    static void set_delivery_observer(DeliveryObserver observer);
    /// As send_message, then to every child's subtree (active ones only).
    void broadcast_message(std::string_view message, const Value& arg = {},
                           SendOptions options = SendOptions::DontRequireReceiver);

    // Engine internals.
    void on_parent_changed();

private:
    friend class Engine;
    friend class Component;
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) {
        if (!include_inactive && !active_in_hierarchy_) return;
        for (auto* t : get_components<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->game_object().template collect_in_children<T>(out, include_inactive);
    }
    void attach(std::unique_ptr<Component> c, TypeId id);
    void refresh_active(bool notify);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken token_;
    bool active_self_ = true;
    int layer_ = 0;
    bool active_in_hierarchy_ = false;
    bool constructed_ = false;  // false while the loader is still building the object
    int scene_ = 1;
    size_t slot_ = 0;  // index in the engine's object table
    uint64_t creation_ = 0;  // creation order, for deterministic look-ups
};

}  // namespace engine
