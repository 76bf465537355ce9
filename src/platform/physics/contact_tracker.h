// Turns Bullet's contact manifolds, read after each step, into begin and end
// events between pairs of colliders. Only pairs allowed by the contact rule of
// world.h are tracked; a pair is touching while any of its contact points lies
// within a small contact offset.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/types.h"

class btDispatcher;

namespace engine::physics::detail {

struct Record;

class ContactTracker {
public:
    /// Compares this step's touching pairs with the last step's and appends the
    /// enter and exit events to `out` (exits first, each group ordered by pair).
    void update(btDispatcher& dispatcher, const std::vector<Record>& records,
                std::vector<ContactEvent>& out);
    /// Forgets every pair of collider slot `index`, without events.
    void forget(std::uint32_t index);

private:
    struct Pair {
        std::uint32_t a = 0;  // slot indices; for triggers `a` is a trigger
        std::uint32_t b = 0;
        bool trigger = false;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        glm::vec3 relative_velocity{0.0f};
        bool operator<(const Pair& o) const;
        bool same(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };
    std::vector<Pair> touching_;
    std::vector<Pair> scratch_;
};

}  // namespace engine::physics::detail
