// Play mode writes and the delay before the player may fire.
#include "game/level/play_mode.h"

#include "platform/core/component.h"

namespace game {

void play_mode::start_permit_to_fire(engine::Component& owner) { owner.start_routine(permit_to_fire()); }

engine::Routine play_mode::permit_to_fire() {
    co_await engine::wait_seconds(0.3f);
    can_fire = true;
}

}  // namespace game
