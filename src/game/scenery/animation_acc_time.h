// Slows one clip of a prop's animation to a third of its speed (a lazy flag).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

class animation_acc_time : public engine::Component {
public:
    std::string animation_name;  ///< the clip to slow down

    void start() override;
};

}  // namespace game
