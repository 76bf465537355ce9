// Keeps exactly one ads object alive while scenes come and go: the first one
// survives scene loads, any later one (a start-up scene entered again) goes.
#pragma once

#include "platform/core/component.h"

namespace game {

class infinite_object : public engine::Component {
public:
    static inline bool objCreated = false;
    void awake() override;
    void on_destroy() override;

private:
    bool kept_ = false;
};

}  // namespace game
