// A dead body that lies a while, then sinks into the ground and is gone, so a
// long level never piles its dead up.
#pragma once

#include "platform/core/component.h"

namespace game {

class body_sink : public engine::Component {
public:
    float stay = 8.0f;       ///< seconds it lies as it fell
    float sink_time = 3.0f;  ///< seconds it takes to sink out of sight
    float depth = 1.2f;      ///< metres it sinks

    void update() override;
    /// Seconds since the body fell.
    float age() const { return age_; }

private:
    float age_ = 0.0f;
};

}  // namespace game
