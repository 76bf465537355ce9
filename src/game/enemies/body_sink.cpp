// The sinking body; see body_sink.h.
#include "game/enemies/body_sink.h"

#include "platform/core/engine.h"

#include <algorithm>

namespace game {

void body_sink::update() {
    if (game_object().is_destroyed()) return;
    const float dt = engine().time().delta_time;
    age_ += dt;
    if (age_ <= stay) return;
    if (age_ >= stay + sink_time) {
        engine().destroy(&game_object());
        return;
    }
    const float rate = depth / std::max(sink_time, 0.01f);
    transform().set_position(transform().position() - glm::vec3(0.0f, rate * dt, 0.0f));
}

}  // namespace game
