// Handles to scene objects and components that report a destroyed target as gone.
// Every GameObject and Component owns a shared "alive" token; a Ref keeps a copy
// of it, so reading a Ref after its target was destroyed yields nullptr instead
// of a dangling pointer.
#pragma once

#include <memory>

namespace engine {

/// The alive token owned by an object or component; set to false on destroy.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() { *alive_ = false; }

    void kill() { *alive_ = false; }
    bool alive() const { return *alive_; }
    std::shared_ptr<const bool> share() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

/// A weak handle to T (GameObject or a component type). Cheap to copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            alive_ = target->life_token().share();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr when it is gone or was never set.
    T* get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

class GameObject;
using ObjectRef = Ref<GameObject>;

}  // namespace engine
