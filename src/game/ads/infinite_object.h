// Keeps exactly one ads object alive while scenes come and go: the first one
// survives scene loads, any later one (a start-up scene entered again) goes.
#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace game {

class infinite_object : public engine::Component {
public:
    static inline bool objCreated = false;
    /// The engine whose ads object `objCreated` speaks of: a later engine in the
    /// same process (a test, a soak) makes its own.
    static inline uint64_t owner = 0;
    void awake() override;
    void on_destroy() override;

private:
    bool kept_ = false;
};

}  // namespace game
