// A prop that keeps turning about one of its own axes (a radar dish, a fan).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

class rotate : public engine::Component {
public:
    float speed = 10.0f;             ///< degrees per second
    std::string rotate_along = "y";  ///< "x", "y" or "z"

    void update() override;
};

}  // namespace game
