// The slowed clip; see animation_acc_time.h.
#include "game/scenery/animation_acc_time.h"

#include "platform/anim/animation_component.h"
#include "platform/core/game_object.h"

namespace game {

void animation_acc_time::start() {
    if (auto* a = game_object().get_component<engine::anim::AnimationComponent>()) a->set_speed(animation_name, 0.3f);
}

}  // namespace game
