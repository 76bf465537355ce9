/*
 * Keeps an object's active state in step with its place in the transform tree and drives the
 * callbacks of its components from that. Activation, reparenting and attaching a component all
 * decide from the same flags, held on the object and its components, so awake, on_enable and the
 * queued start come in that order. While constructed_ is false the flags change without callbacks.
 * Messages take a separate path: they are matched by interned id against the operations of a
 * component's type and run at once.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::set_tag(std::string_view tag) {
    if (tag_ == tag) return;
    std::string old = tag_;
    tag_ = std::string(tag);
    if (!is_destroyed()) engine_.on_tag_changed(*this, old);
}

// Built from the leaf upwards by prepending: "c" under "b" under root "a" goes "/c", "/b/c",
// "/a/b/c".
std::string GameObject::path() const {
    std::string p = "/" + name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = "/" + t->game_object().name() + p;
    return p;
}

// Starts from the root, so a call on a child marks the whole tree; handle 0 is what persistent()
// tests.
void GameObject::dont_destroy_on_load() {
    Transform* root = transform_.root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->game_object().scene_ = 0;
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

void GameObject::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    refresh_active(constructed_);
}

// An object that becomes a root keeps the scene handle it had.
void GameObject::on_parent_changed() {
    Transform* p = transform_.parent();
    if (p) scene_ = p->game_object().scene_;
    refresh_active(constructed_);
}

void GameObject::refresh_active(bool notify) {
    Transform* p = transform_.parent();
    bool now = active_self_ && (!p || p->game_object().active_in_hierarchy_);
    // Descendants depend on this flag and their own, so an unchanged value ends the walk here.
    // Without notify the walk goes on regardless.
    if (now == active_in_hierarchy_ && notify) return;
    bool was = active_in_hierarchy_;
    active_in_hierarchy_ = now;
    if (notify && !is_destroyed() && was != now) {
        // Indexed because a callback may attach components and reallocate the vector. Those were
        // already woken by attach(), and their flags keep this loop from repeating it.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->is_destroyed()) continue;
            // Runs once per component, at the first activation, even when the component is
            // disabled.
            if (now && !c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            bool live = now && c->enabled_;
            // live_enabled_ holds the last state reported, so on_enable and on_disable alternate.
            if (live != c->live_enabled_) {
                c->live_enabled_ = live;
                if (live) {
                    c->on_enable();
                    if (!c->started_) engine_.queue_start(*c);
                } else {
                    c->on_disable();
                    engine_.scheduler().stop_all(*c);
                }
            }
        }
    }
    for (Transform* child : transform_.children()) child->game_object().refresh_active(notify);
}

void GameObject::attach(std::unique_ptr<Component> c, TypeId id) {
    Component* raw = c.get();
    raw->object_ = this;
    const TypeInfo* info = Registry::instance().find(id);
    raw->type_ = info ? info : &Registry::instance().info_for(id, "component");
    components_.push_back(std::move(c));
    engine_.register_component(*raw, id);
    if (constructed_ && active_in_hierarchy_) {
        raw->awoken_ = true;
        raw->awake();
        // awake() may have destroyed the component, so that is checked again before enabling.
        if (raw->enabled_ && !raw->is_destroyed()) {
            raw->live_enabled_ = true;
            raw->on_enable();
            engine_.queue_start(*raw);
        }
    }
}

Component* GameObject::add_component(std::string_view type_name) {
    const TypeInfo* info = Registry::instance().find(type_name);
    if (!info) return nullptr;
    auto c = info->create();
    if (!c) return nullptr;
    Component* raw = c.get();
    attach(std::move(c), info->id());
    return raw;
}

// Matches the exact registered name, whereas the template form also finds derived types.
Component* GameObject::get_component(std::string_view type_name) const {
    for (auto& c : components_)
        if (!c->is_destroyed() && c->type().name() == type_name) return c.get();
    return nullptr;
}

void GameObject::destroy_component(Component* c) {
    if (c && &c->game_object() == this) engine_.destroy_component(*c);
}

namespace {
GameObject::DeliveryObserver delivery_observer = nullptr;
}  // namespace

// The active flag is read again before each component, so a receiver that deactivates the object
// ends the delivery.
int GameObject::send_message(MessageId message, const Value& arg, SendOptions options) {
    int receivers = 0;
    // An inactive object hears nothing; on an active one every component that
    // answers runs, switched off or not (a disabled controller still takes its
    // damage). Index loop: a receiver may add components to this object.
    for (size_t i = 0; active_in_hierarchy_ && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->is_destroyed()) continue;
        const OperationInfo* op = c->type_->operation(message);
        if (!op) continue;
        ++receivers;
        op->call(*c, arg);
    }
    if (receivers == 0 && options == SendOptions::RequireReceiver)
        log::error("SendMessage " + message.name() + " has no receiver! (object " + path() + ")");
    if (delivery_observer) delivery_observer(message, receivers);
    return receivers;
}

void GameObject::set_delivery_observer(DeliveryObserver observer) { delivery_observer = observer; }

int GameObject::send_message(std::string_view message, const Value& arg, SendOptions options) {
    return send_message(MessageId(message), arg, options);
}

void GameObject::broadcast_message(std::string_view message, const Value& arg, SendOptions options) {
    MessageId id(message);
    std::vector<GameObject*> stack{this};
    int receivers = 0;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->active_in_hierarchy_) continue;
        receivers += o->send_message(id, arg, SendOptions::DontRequireReceiver);
        auto& kids = o->transform_.children();
        // Pushed in reverse so the first child is popped first: for children A, B, all of A's
        // subtree hears the message before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->game_object());
    }
    if (receivers == 0 && options == SendOptions::RequireReceiver)
        log::error("BroadcastMessage " + std::string(message) + " has no receiver!");
}

}  // namespace engine
